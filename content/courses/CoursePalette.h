#pragma once
// The game's one palette of course colours, hand-built and assembled alike: bright, flat low-poly tones.
// Blocks and containers of a course file name theirs.

#include <optional>
#include <string_view>

#include "engine/core/MathTypes.h"

namespace content::palette {

inline constexpr engine::Vec4 kAsphalt{0.30f, 0.31f, 0.34f, 1.0f};
inline constexpr engine::Vec4 kLaneMark{0.95f, 0.95f, 0.90f, 1.0f};
inline constexpr engine::Vec4 kKerbRed{0.86f, 0.16f, 0.13f, 1.0f};
inline constexpr engine::Vec4 kKerbWhite{0.96f, 0.96f, 0.96f, 1.0f};
inline constexpr engine::Vec4 kConcrete{0.74f, 0.73f, 0.70f, 1.0f};
// A junction pad of the assembled courses, a shade above the road; the pillars under a raised road.
inline constexpr engine::Vec4 kPad{0.36f, 0.37f, 0.40f, 1.0f};
inline constexpr engine::Vec4 kPillar{0.62f, 0.61f, 0.58f, 1.0f};
// The arrows painted at a junction.
inline constexpr engine::Vec4 kChevron{1.0f, 0.84f, 0.2f, 1.0f};
inline constexpr engine::Vec4 kRampYellow{1.0f, 0.80f, 0.10f, 1.0f};
inline constexpr engine::Vec4 kRampOrange{1.0f, 0.50f, 0.08f, 1.0f};
inline constexpr engine::Vec4 kWoodLight{0.78f, 0.56f, 0.32f, 1.0f};
inline constexpr engine::Vec4 kWoodDark{0.58f, 0.38f, 0.20f, 1.0f};
inline constexpr engine::Vec4 kSteel{0.36f, 0.38f, 0.44f, 1.0f};
inline constexpr engine::Vec4 kHazardYellow{1.0f, 0.84f, 0.0f, 1.0f};
inline constexpr engine::Vec4 kHazardBlack{0.12f, 0.12f, 0.14f, 1.0f};
// The sea round every course: deep blue-green.
inline constexpr engine::Vec4 kWater{0.06f, 0.30f, 0.40f, 1.0f};
inline constexpr engine::Vec4 kCheckpointBlue{0.15f, 0.55f, 1.0f, 1.0f};
inline constexpr engine::Vec4 kFinishBlack{0.10f, 0.10f, 0.12f, 1.0f};
inline constexpr engine::Vec4 kFinishWhite{0.98f, 0.98f, 0.98f, 1.0f};
inline constexpr engine::Vec4 kFinishGreen{0.20f, 0.80f, 0.35f, 1.0f};
// What an obstacle turns to while it blinks after a crash.
inline constexpr engine::Vec4 kWarning{1.0f, 0.22f, 0.05f, 1.0f};

// A named colour of a block or a container: red, blue, green, yellow, orange, purple, teal, white,
// concrete, wood, steel, asphalt. Nothing for any other name.
std::optional<engine::Vec4> namedColour(std::string_view name);

}  // namespace content::palette
