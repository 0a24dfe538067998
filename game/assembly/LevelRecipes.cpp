/*
 * Sorts level numbers into hand-built, assembled and courseless levels, and looks up the template
 * indices of an assembled one in a fixed table. The kind lookup first raises numbers below 1 to
 * level 1, while the recipe lookup takes the number as it stands.
 */
#include "assembly/LevelRecipes.h"

#include <array>

namespace {
// Levels 41 to 100; a third index of -1 marks a two-piece course.
constexpr std::array<std::array<int8_t, 3>, 60> kRecipes = {{
    {0, 2, -1}, {2, 0, -1}, {2, 0, -1}, {1, 2, -1}, {2, 0, 2},  {2, 0, -1}, {0, 1, 0},  {0, 1, 0},  {3, 0, -1}, {0, 2, -1},
    {1, 3, 0},  {1, 3, 1},  {1, 3, 2},  {2, 0, 1},  {2, 0, 2},  {0, 1, 0},  {0, 1, 2},  {0, 1, 3},  {0, 1, 0},  {0, 1, 2},
    {0, 1, 3},  {0, 2, -1}, {0, 2, 1},  {0, 2, 3},  {1, 0, 1},  {1, 0, 2},  {1, 0, 3},  {0, 1, 0},  {1, 2, -1}, {0, 2, -1},
    {1, 3, 0},  {1, 3, 1},  {1, 3, 2},  {2, 0, 1},  {2, 0, 2},  {2, 0, 3},  {2, 1, 0},  {2, 1, 2},  {2, 1, 3},  {2, 3, 0},
    {2, 3, 1},  {2, 3, 2},  {3, 0, 1},  {3, 0, 2},  {3, 0, 3},  {3, 1, 0},  {3, 1, 2},  {3, 1, 3},  {3, 0, -1}, {3, 1, 0},
    {3, 0, 3},  {2, 3, 2},  {0, 2, 0},  {0, 2, 1},  {0, 2, 3},  {0, 3, 0},  {0, 3, 1},  {3, 1, 3},  {1, 0, 1},  {0, 2, 3},
}};
}  // namespace

int32_t courseLevel(int32_t levelNo) { return levelNo < 1 ? 1 : levelNo; }

CourseKind courseKind(int32_t levelNo) {
    const int32_t level = courseLevel(levelNo);
    if (level <= kHandBuiltLevels) return CourseKind::HandBuilt;
    if (level <= kLastLevel) return CourseKind::Assembled;
    return CourseKind::None;
}

// Row 0 belongs to level 41, so level 45 reads row 45 - 40 - 1 = 4, which is {2, 0, 2}. The range
// test is the only guard on the index, so the table needs a row for every level up to kLastLevel.
std::optional<PieceRecipe> pieceRecipe(int32_t levelNo) {
    if (levelNo <= kHandBuiltLevels || levelNo > kLastLevel) return std::nullopt;
    const auto& r = kRecipes[static_cast<size_t>(levelNo - kHandBuiltLevels - 1)];
    PieceRecipe recipe{r[0], r[1], std::nullopt};
    if (r[2] >= 0) recipe.third = r[2];
    return recipe;
}
