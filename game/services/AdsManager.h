#pragma once
// The facade every advert request goes through. The first facade created claims the shared instance
// and survives scene changes; callers skip their request while there is none.

#include "engine/Component.h"

class AdsManager : public engine::Behaviour<AdsManager> {
public:
    // Empty until a facade exists, and again once it is gone.
    static inline engine::Ref<AdsManager> Instance;

    void CallInterstitialAd(int placeHolder);
    void CallBannerAd(int placeHolder);
    void HIDE_BANNER();
};
