/*
 * Turns parameterless calls into requests on the advertising facade, each with its own placement,
 * and writes the reward text when a video completes. The facade is looked up afresh on each call.
 */
#include "services/CallAds.h"

#include "engine/ui/Text.h"
#include "services/AdPlacements.h"
#include "services/AdsManager.h"

namespace {
AdsManager* facade() { return AdsManager::Instance.get(); }
}  // namespace

void CallAds::CallIntAd() {
    if (AdsManager* ads = facade()) ads->SHOW_INTERTITIAL(AdPlacement::MainMenu);
}

void CallAds::CallRewardedAd() {
    // Passes itself as the listener, so the completion callback comes to this object.
    if (AdsManager* ads = facade()) ads->CallRewardedAd(this);
}

void CallAds::CallBannerAd() {
    if (AdsManager* ads = facade()) ads->SHOW_BANNER(AdPlacement::SelectionScene);
}

void CallAds::CallBigBannerAd() {
    if (AdsManager* ads = facade()) ads->SHOW_BANNER(AdPlacement::OnFailure);
}

void CallAds::RewardedVideoComplete() {
    if (rewardText) rewardText->setText(kRewardGiven);
}

void CallAds::OnAdsInitialise() {
    if (AdsManager* ads = facade()) ads->SHOW_BANNER(AdPlacement::MainMenu);
}
