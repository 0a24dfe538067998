/*
 * Passes its object and icon settings to the shared advert service; a call made before that
 * service has started is dropped, not kept for later.
 */
#include "services/IconAdView.h"

#include "ads/AdsService.h"

void IconAdView::ShowIconAd() {
    ads::AdsService* service = ads::AdsService::shared();
    if (service && service->isStarted())
        service->showIconAd(gameObject(), static_cast<ads::IconAnimation>(animationType), isAnimationInfinite,
                            placeholderName);
}

void IconAdView::HideIconAd() {
    ads::AdsService* service = ads::AdsService::shared();
    if (service && service->isStarted()) service->removeIconAd(gameObject());
}
