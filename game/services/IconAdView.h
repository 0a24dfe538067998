#pragma once
// Shows an icon advert over its own object's area while the object is active.

#include "engine/core/Component.h"
#include "services/AdPlacements.h"

class IconAdView : public engine::Behaviour<IconAdView> {
public:
    int placeholderName = AdPlacement::Default;
    // The service's icon animation kind: none 0, shake 1, pulse 2.
    int animationType = 0;
    bool isAnimationInfinite = false;

    void onEnable() override { ShowIconAd(); }
    void onDisable() override { HideIconAd(); }

    void ShowIconAd();
    void HideIconAd();
};
