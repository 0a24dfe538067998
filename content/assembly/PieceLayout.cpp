#include "assembly/PieceLayout.h"

#include "assembly/LevelRecipes.h"

namespace content {

using engine::Vec3;

const std::array<PieceLayout, 4>& pieceLayouts() {
    // With S the start marker and E the exits, the rows that move the third piece to a fixed position
    // give four joints: S + E_left + E_straight, S + E_left - E_uturn, S - E_right - E_straight and
    // S + R(-90) E_uturn + E_right, each equal to its row's position (the midpoint where two rows share
    // a joint). A straight of 83.165 m then fixes the rest, and the winding roads (three turns where
    // one would not reach) keep clear of each other at the jumps in all sixty courses.
    static const std::array<PieceLayout, 4> layouts = {{
        {CheckTrack::left,
         {{0, 0, 0}, {21.49f, 0, 0}, {21.49f, 0, -153.3f}, {4.0925f, 0, -153.3f}, {4.0925f, 0, -120.495f}},
         {{1, 78, 1.6f, 10}, {1, 112, 1.4f, 9}}},
        {CheckTrack::right,
         {{0, 0, 0}, {-34.0f, 0, 0}, {-34.0f, 0, -78.04f}, {-58.1075f, 0, -78.04f}, {-58.1075f, 0, -42.625f}},
         {{1, 53, 1.0f, 8}}},
        {CheckTrack::straight, {{0, 0, 0}, {0, 0, 83.165f}}, {{0, 16, 1.5f, 10}}},
        {CheckTrack::Uturn, {{0, 0, 0}, {0, 0, -95.18f}, {-15.955f, 0, -95.18f}, {-15.955f, 0, -75.575f}}, {}},
    }};
    return layouts;
}

namespace {

// A left that a Uturn follows swings wide. The Uturn runs back beside the left's long stretch and ends
// (the finish, or the next piece's start) 1.4 m from it, so the narrow left's stretch would carry the
// truck straight onto the finish or the next piece before the course was driven. The exits stay as they
// are, so the tables' joints hold; only the corners move.
const PieceLayout& wideLeftLayout() {
    static const PieceLayout layout = [] {
        PieceLayout wide = pieceLayouts()[static_cast<size_t>(CheckTrack::left)];
        for (size_t i : {1u, 2u}) wide.path[i].x = kWideLeftReach;
        return wide;
    }();
    return layout;
}

bool leftThenUturn(int level) {
    const auto recipe = pieceRecipe(level);
    if (!recipe) return false;
    const auto left = static_cast<int32_t>(CheckTrack::left), uturn = static_cast<int32_t>(CheckTrack::Uturn);
    return (recipe->first == left && recipe->second == uturn) ||
           (recipe->second == left && recipe->third == uturn);
}

}  // namespace

const PieceLayout& pieceLayout(int index, int level) {
    if (index == static_cast<int>(CheckTrack::left) && leftThenUturn(level)) return wideLeftLayout();
    return pieceLayouts().at(static_cast<size_t>(index));
}

engine::Vec3 assembledStart() { return {-28.4075f, 0, 54.92f}; }

engine::Vec3 truckSpawnPosition() { return assembledStart() - Vec3(14.0f, 0, 0); }

}  // namespace content
