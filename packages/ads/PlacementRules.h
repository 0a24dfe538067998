#pragma once
// The service's configuration of where an interstitial may show, as a real network is set up for a
// game in its own console: placements that show none, and a quiet spell after a level starts, so a
// player is never sent out of a run they just began (a crash 10 s in, a pause) to an advert. The game
// still asks at every placement; a request the rules turn down is answered "no" and recorded with the
// outcome "not-configured" (the placement) or "quiet" (too soon after a level's start).
//
// `--ad-rules` sets them for the whole run: "default" (below), "open" (no rule: every placement may
// show one at once), or a list such as "none=6+12,quiet=30".

#include <optional>
#include <set>
#include <string_view>

namespace ads {

struct PlacementRules {
    static constexpr int kOnPause = 6;
    static constexpr double kDefaultQuietSeconds = 30.0;

    std::set<int> noInterstitial{kOnPause};
    double quietAfterLevelStart = kDefaultQuietSeconds;  // seconds of real time

    static PlacementRules open() { return {{}, 0.0}; }
    // Why an interstitial at `placement` may not show `sinceLevelStart` seconds after the latest level
    // began (no value: no level yet): "not-configured", "quiet", or empty when it may.
    std::string_view refusal(int placement, std::optional<double> sinceLevelStart) const;
};

// Read by each service when it starts; the default rules unless set.
void setPlacementRules(const PlacementRules& rules);
PlacementRules placementRules();

// "default", "open", or items "none=P[+P...]" (P a placement number, none= alone for no placement)
// and "quiet=SECONDS", joined by commas; an item left out keeps its default. Anything else: no value.
std::optional<PlacementRules> parsePlacementRules(std::string_view text);

}  // namespace ads
