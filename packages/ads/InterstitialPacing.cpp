/*
 * Keeps one interstitial cap for the whole process, guarded by a mutex, and parses its text
 * setting.
 */
#include "InterstitialPacing.h"

#include <mutex>

#include "engine/core/Script.h"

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
    // The outer optional says the text was valid, the inner holds the cap: "off" yields an engaged
    // empty value, "-1" yields nullopt.
    if (text == "off") return std::optional<double>{};
    const std::optional<double> seconds = engine::parseNumber(text);
    if (!seconds || *seconds < 0.0) return std::nullopt;
    return std::optional<double>{*seconds};
}

}  // namespace ads
