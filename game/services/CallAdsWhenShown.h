#pragma once
// Binds one of a CallAds forwarder's operations to a panel coming up, where no control asks for it:
// the garage asks for the selection banner, the fail panel for the big banner, each time it shows.
//
// The request is made the frame after the panel shows: the code that opens a panel makes its own
// advert requests in that frame (a result panel's ad block ends by hiding the banner), and this banner
// is meant to stay up while the panel does. The buttons that leave the panel hide it.

#include "engine/core/Component.h"
#include "services/CallAds.h"

class CallAdsWhenShown : public engine::Behaviour<CallAdsWhenShown> {
public:
    using Request = void (CallAds::*)();

    engine::Ref<CallAds> callAds;
    Request request = &CallAds::CallBannerAd;

    void onEnable() override;

private:
    engine::Routine askNextFrame();
};
