#pragma once
// A UI quad that hides everything under it: fully opaque (plain colour, or one opaque texel of its
// picture stretched over it) and covering the whole window (a splash or a loading screen). Nothing drawn before the last such quad can be seen, so the
// renderer skips the scene and the UI beneath it.

#include <cstddef>

#include "engine/ui/UiDrawList.h"

namespace engine {

// The index of the last quad that covers a window of that size, or kNoCover.
inline constexpr size_t kNoCover = static_cast<size_t>(-1);
size_t lastCoveringQuad(const UiDrawList& list, int windowWidth, int windowHeight);

// Drops the quads before `first`, so the list draws from that quad on.
void dropQuadsBefore(UiDrawList& list, size_t first);

}  // namespace engine
