/*
 * Parses a rules text into a PlacementRules value, holds the process's current rules behind a
 * mutex, and decides whether given rules refuse an interstitial. Parsing alone changes nothing
 * shared: the result takes effect once passed to setPlacementRules. Readers get a copy, so a later
 * set leaves theirs as it was.
 */
#include "PlacementRules.h"

#include <mutex>
#include <string>

#include "engine/core/Script.h"

namespace ads {

namespace {
std::mutex rulesMutex;
PlacementRules currentRules;

// One item of the list, applied to `rules`; false when it is not one.
bool applyItem(std::string_view item, PlacementRules& rules) {
    const auto equals = item.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view key = item.substr(0, equals);
    std::string_view value = item.substr(equals + 1);
    if (key == "quiet") {
        const std::optional<double> seconds = engine::parseNumber(value);
        if (!seconds || *seconds < 0.0 || *seconds > 86400.0) return false;
        rules.quietAfterLevelStart = *seconds;
        return true;
    }
    if (key != "none") return false;
    // Replaces the default set instead of adding to it: "none=12" lets placement 6 show again.
    rules.noInterstitial.clear();
    while (!value.empty()) {
        const auto plus = value.find('+');
        const std::optional<int32_t> placement = engine::parseInt32(value.substr(0, plus));
        if (!placement || *placement < 0) return false;
        rules.noInterstitial.insert(*placement);
        if (plus == std::string_view::npos) break;
        value.remove_prefix(plus + 1);
        // Without this, "6+" would end the loop and be accepted.
        if (value.empty()) return false;
    }
    return true;
}
}  // namespace

std::string_view PlacementRules::refusal(int placement, std::optional<double> sinceLevelStart) const {
    if (noInterstitial.contains(placement)) return "not-configured";
    // Strictly less: with 30 s of quiet, 29.9 is refused and 30.0 passes.
    if (sinceLevelStart && *sinceLevelStart < quietAfterLevelStart) return "quiet";
    return {};
}

void setPlacementRules(const PlacementRules& rules) {
    std::lock_guard lock(rulesMutex);
    currentRules = rules;
}

PlacementRules placementRules() {
    std::lock_guard lock(rulesMutex);
    return currentRules;
}

std::optional<PlacementRules> parsePlacementRules(std::string_view text) {
    if (text == "default") return PlacementRules{};
    if (text == "open") return PlacementRules::open();
    if (text.empty()) return std::nullopt;
    PlacementRules rules;
    while (true) {
        const auto comma = text.find(',');
        // A failed item may leave `rules` half changed, but that local value is dropped. A
        // trailing comma fails too, its empty item having no '='.
        if (!applyItem(text.substr(0, comma), rules)) return std::nullopt;
        if (comma == std::string_view::npos) return rules;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace ads
