/*
 * Looks a colour word up in a small fixed table and returns its colour, or nothing when the word
 * is not listed.
 */
#include "courses/CoursePalette.h"

#include <utility>

namespace content::palette {

std::optional<engine::Vec4> namedColour(std::string_view name) {
    static const std::pair<std::string_view, engine::Vec4> table[] = {
        {"red", {0.90f, 0.22f, 0.18f, 1.0f}},   {"blue", {0.18f, 0.45f, 0.90f, 1.0f}},
        {"green", {0.22f, 0.72f, 0.32f, 1.0f}}, {"yellow", {1.0f, 0.82f, 0.15f, 1.0f}},
        {"orange", {1.0f, 0.55f, 0.12f, 1.0f}}, {"purple", {0.58f, 0.32f, 0.82f, 1.0f}},
        {"teal", {0.10f, 0.70f, 0.70f, 1.0f}},  {"white", {0.95f, 0.95f, 0.95f, 1.0f}},
        {"concrete", kConcrete},                {"wood", kWoodLight},
        {"steel", kSteel},                      {"asphalt", kAsphalt},
    };
    // Matching is exact and case-sensitive, so "Red" finds nothing.
    for (const auto& [key, colour] : table)
        if (key == name) return colour;
    // The scenery's block() falls back to concrete on this.
    return std::nullopt;
}

}  // namespace content::palette
