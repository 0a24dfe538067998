#pragma once
// The eight trucks of the garage: how each looks and how it drives. The first is forgiving, the last
// the strongest. Index = truck index (0-based, the saved "SelectedCar").

#include <array>
#include <string_view>

#include "engine/core/MathTypes.h"

namespace content {

enum class CabShape { Boxy, Rounded, Tall, Low };
enum class BedShape { Flatbed, Box, Tipper, Tanker, Rails };

struct TruckLook {
    engine::Vec3 body;    // paint
    engine::Vec3 cab;     // cab paint
    engine::Vec3 accent;  // stripes, bumpers, rails
    CabShape cab_shape;
    BedShape bed;
    float wheelRadius;    // m
    float wheelWidth;     // m
    float length;         // m, bumper to bumper
    float width;          // m, body
    bool bullBar;
    bool roofLights;
    bool exhaustStacks;
};

struct TruckHandling {
    float mass;           // kg
    float engineForce;    // N at the wheels, at low speed
    float topSpeed;       // m/s
    float brakeForce;     // N per wheel
    float grip;           // tyre friction slip
    float steering;       // maximum wheel angle at rest, degrees
    float suspensionStiffness;
};

struct TruckSpec {
    std::string_view name;
    TruckLook look;
    TruckHandling handling;
};

inline constexpr int kTruckCount = 8;

const std::array<TruckSpec, kTruckCount>& truckCatalog();

}  // namespace content
