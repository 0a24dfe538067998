#pragma once
// Which course each level number gets: a hand-built one, an assembled one from piece indices, or none.

#include <cstdint>
#include <optional>

#include "profile/PrefKeys.h"

struct PieceRecipe {
    int32_t first;
    int32_t second;
    std::optional<int32_t> third;  // set for a three-piece course
};

enum class CourseKind { HandBuilt, Assembled, None };

inline constexpr int32_t kHandBuiltLevels = 40;  // levels 1 to 40 (40 has a course of its own)
inline constexpr int32_t kLastLevel = PrefKeys::kLevelCount;

// Levels below 1 play level 1's course, so a stored value out of range never leaves an empty world.
int32_t courseLevel(int32_t levelNo);
CourseKind courseKind(int32_t levelNo);
// The pieces of an assembled level (41 to 100).
std::optional<PieceRecipe> pieceRecipe(int32_t levelNo);
