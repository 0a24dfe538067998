#include "services/NativeAdView.h"

#include "ads/AdsService.h"

// Unlike the icon view, these do not wait for the service to have started.
void NativeAdView::onEnable() {
    if (ads::AdsService* service = ads::AdsService::shared()) service->showNativeAd(gameObject(), placeholderName);
}

void NativeAdView::onDisable() {
    if (ads::AdsService* service = ads::AdsService::shared()) service->hideNativeAd();
}
