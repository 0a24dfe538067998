#pragma once
// The service's frequency cap for interstitials, as a real network sets it in its own configuration
// (the game cannot ask past it): at most one interstitial per `interval` seconds of real time, the
// first no sooner than `interval` after the service started, so a new player meets none in their first
// levels. The game still asks at every placement it has; a capped request is answered "no" and
// recorded as capped. Rewarded videos, which the player asks for, are never capped.
//
// `--ad-cap SECONDS|off` sets it for the whole run; tests that need an advert at once lift it.

#include <optional>
#include <string_view>

namespace ads {

inline constexpr double kDefaultInterstitialCap = 120.0;

class InterstitialPacing {
public:
    // No interval: no cap.
    explicit InterstitialPacing(std::optional<double> interval = std::nullopt) : interval_(interval) {}

    void started(double now) { last_ = now; }
    void shown(double now) { last_ = now; }
    bool allows(double now) const { return !interval_ || !last_ || now - *last_ >= *interval_; }
    std::optional<double> interval() const { return interval_; }

private:
    std::optional<double> interval_;
    std::optional<double> last_;
};

// Read by each service when it starts; kDefaultInterstitialCap unless set.
void setInterstitialCap(std::optional<double> interval);
std::optional<double> interstitialCap();

// "off" lifts the cap; a number of seconds >= 0 sets it. Anything else: no value.
std::optional<std::optional<double>> parseInterstitialCap(std::string_view text);

}  // namespace ads
