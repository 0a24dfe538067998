#include "InterstitialPacing.h"

#include <charconv>
#include <cmath>
#include <mutex>
#include <string>

namespace ads {

namespace {
std::mutex capMutex;
std::optional<double> currentCap = kDefaultInterstitialCap;
}  // namespace

void setInterstitialCap(std::optional<double> interval) {
    std::lock_guard lock(capMutex);
    currentCap = interval;
}

std::optional<double> interstitialCap() {
    std::lock_guard lock(capMutex);
    return currentCap;
}

std::optional<std::optional<double>> parseInterstitialCap(std::string_view text) {
    if (text == "off") return std::optional<double>{};
    double seconds = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(seconds) || seconds < 0.0)
        return std::nullopt;
    return std::optional<double>{seconds};
}

}  // namespace ads
