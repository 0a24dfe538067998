#pragma once
// A scene's forwarder to the advertising facade: its operations are bound to on-screen controls, and
// it answers the facade's callbacks. Every operation does nothing while there is no facade.

#include "engine/core/Component.h"
#include "services/IOnAdsInitialise.h"
#include "services/IRewardedVideoListener.h"

namespace engine::ui {
class Text;
}

class CallAds : public engine::Behaviour<CallAds>, public IRewardedVideoListener, public IOnAdsInitialise {
public:
    engine::Ref<engine::ui::Text> rewardText;

    static constexpr const char* kRewardGiven = "Reward Given via Listener";

    void CallIntAd();
    void CallRewardedAd();
    void CallBannerAd();
    void CallBigBannerAd();
    void RewardedVideoComplete() override;
    void OnAdsInitialise() override;
};
