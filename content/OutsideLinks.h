#pragma once
// The outside addresses the game opens: ours, placeholders until the store pages exist (the privacy
// policy is the consent dialog's address). The menu shows all four promotions, the driving scene's
// result panel the first three.

namespace content::outside_links {

inline constexpr const char* More = "https://stunthaul.example.com/more-games";
inline constexpr const char* Rate = "https://stunthaul.example.com/rate";
inline constexpr const char* Promotions[4] = {
    "https://stunthaul.example.com/games/bus-rush",
    "https://stunthaul.example.com/games/crane-pro",
    "https://stunthaul.example.com/games/tow-dash",
    "https://stunthaul.example.com/games/dirt-kings",
};
// Their names on the promotion buttons, in the same order.
inline constexpr const char* PromotionNames[4] = {"BUS RUSH", "CRANE PRO", "TOW DASH", "DIRT KINGS"};

}  // namespace content::outside_links
