#pragma once
// Lifts the service's interstitial cap for one test, for the cases that need an interstitial at once.

#include "ads/InterstitialPacing.h"

namespace testing_support {

struct UncappedInterstitials {
    UncappedInterstitials() { ads::setInterstitialCap(std::nullopt); }
    ~UncappedInterstitials() { ads::setInterstitialCap(ads::kDefaultInterstitialCap); }
    UncappedInterstitials(const UncappedInterstitials&) = delete;
    UncappedInterstitials& operator=(const UncappedInterstitials&) = delete;
};

}  // namespace testing_support
