#include "services/AdsManager.h"

// The advertising service is not part of the game yet, and no scene creates a facade, so these are
// never reached: every caller finds no instance and skips its request.
void AdsManager::CallInterstitialAd(int) {}
void AdsManager::CallBannerAd(int) {}
void AdsManager::HIDE_BANNER() {}
