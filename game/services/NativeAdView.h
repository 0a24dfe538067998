#pragma once
// Shows a native advert over its own object's area while the object is active.

#include "engine/core/Component.h"
#include "services/AdPlacements.h"

class NativeAdView : public engine::Behaviour<NativeAdView> {
public:
    int placeholderName = AdPlacement::Default;

    void onEnable() override;
    void onDisable() override;
};
