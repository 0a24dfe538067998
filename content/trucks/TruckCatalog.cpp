/*
 * Holds the fixed table of truck looks and handling, built on first use and handed out by
 * reference. Row order is the truck index, so moving a row changes which truck an index selects.
 */
#include "trucks/TruckCatalog.h"

namespace content {

namespace {
// Turns 0-255 channels into fractions, so 196 becomes about 0.77. Nothing is clamped: a channel
// above 255 gives a value above 1.
constexpr engine::Vec3 rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
}  // namespace

// Callers should keep the reference and not copy a row: the truck model code recognises a catalog
// truck by its address within this array, and a copy would get meshes of its own.
const std::array<TruckSpec, kTruckCount>& truckCatalog() {
    // Values are matched to fields by position. A row too many fails to compile, but a missing one
    // is silently filled with an empty name and zeros.
    static const std::array<TruckSpec, kTruckCount> trucks = {{
        {"Sunny Pickup",
         {rgb(255, 196, 40), rgb(255, 214, 90), rgb(60, 60, 70), CabShape::Rounded, BedShape::Flatbed, 0.45f, 0.36f,
          4.4f, 1.9f, false, false, false},
         {1400, 9000, 19, 4650, 2.2f, 32, 30}},
        {"Red Hauler",
         {rgb(220, 50, 47), rgb(235, 80, 70), rgb(240, 240, 240), CabShape::Boxy, BedShape::Box, 0.47f, 0.38f, 4.6f,
          1.95f, true, false, false},
         {1550, 10500, 20, 6950, 2.3f, 31, 32}},
        {"Lime Dumper",
         {rgb(120, 200, 60), rgb(150, 220, 90), rgb(50, 50, 50), CabShape::Tall, BedShape::Tipper, 0.5f, 0.4f, 4.7f,
          2.0f, false, true, false},
         {1700, 12000, 21, 6350, 2.4f, 30, 34}},
        {"Sky Tanker",
         {rgb(70, 160, 230), rgb(110, 190, 245), rgb(230, 230, 235), CabShape::Rounded, BedShape::Tanker, 0.5f, 0.4f,
          4.8f, 2.0f, false, false, true},
         {1800, 13500, 22, 7650, 2.45f, 30, 35}},
        {"Tangerine Rig",
         {rgb(250, 130, 30), rgb(255, 160, 70), rgb(40, 40, 45), CabShape::Boxy, BedShape::Rails, 0.52f, 0.42f, 4.8f,
          2.05f, true, true, false},
         {1900, 15000, 23, 9050, 2.5f, 29, 36}},
        {"Violet Crawler",
         {rgb(140, 80, 200), rgb(170, 115, 225), rgb(250, 210, 60), CabShape::Low, BedShape::Flatbed, 0.56f, 0.46f,
          4.6f, 2.1f, true, false, true},
         {2000, 16500, 24, 8750, 2.6f, 30, 38}},
        {"Midnight Brute",
         {rgb(40, 48, 70), rgb(60, 70, 100), rgb(0, 200, 220), CabShape::Tall, BedShape::Box, 0.58f, 0.48f, 5.0f, 2.15f,
          true, true, true},
         {2200, 19000, 25, 11000, 2.7f, 29, 40}},
        {"Gold Titan",
         {rgb(230, 180, 50), rgb(245, 205, 90), rgb(30, 30, 30), CabShape::Boxy, BedShape::Tipper, 0.62f, 0.5f, 5.2f,
          2.2f, true, true, true},
         {2400, 22500, 27, 12600, 2.8f, 28, 42}},
    }};
    return trucks;
}

}  // namespace content
