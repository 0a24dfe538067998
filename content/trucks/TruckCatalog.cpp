/*
 * Holds the fixed table of trucks that the model and physics builders read. A row's look gives the
 * sizes from which the body blocks, bed walls, wheels and colliders are computed, so one changed
 * number moves the drawn mesh and the collision boxes together. Its handling is copied into the
 * vehicle's tuning when a template is built, with the wheel radius taken from the look. The table
 * is made on the first call and never changes after that, so callers share one array and may keep
 * references into it.
 */
#include "trucks/TruckCatalog.h"

namespace content {

namespace {
// Turns 0-255 channels into the 0-1 floats of a Vec3: rgb(255, 196, 40) gives about {1.0, 0.77,
// 0.16}. The divisor must stay a float, since whole-number division would turn every channel below
// 255 into 0. Nothing is clamped, so a channel above 255 comes out above 1.
constexpr engine::Vec3 rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
}  // namespace

// The function-local static is initialised once even if the mesh worker and the main thread make
// the first call together. Designated initialisers must follow the order in which the structs
// declare their fields. A row too many does not compile, but a row too few does, leaving a last
// truck with an empty name and zero sizes, so change kTruckCount along with the rows.
const std::array<TruckSpec, kTruckCount>& truckCatalog() {
    // Each row names its fields: a tuning read by position is a tuning misread.
    static const std::array<TruckSpec, kTruckCount> trucks = {{
        {.name = "Sunny Pickup",
         .look = {.body = rgb(255, 196, 40), .cab = rgb(255, 214, 90), .accent = rgb(60, 60, 70),
                  .cab_shape = CabShape::Rounded, .bed = BedShape::Flatbed,
                  .wheelRadius = 0.45f, .wheelWidth = 0.36f, .length = 4.4f, .width = 1.9f, .bullBar = false,
                  .roofLights = false, .exhaustStacks = false},
         .handling = {.mass = 1400, .engineForce = 9000, .topSpeed = 19, .brakeForce = 4650,
                      .grip = 2.2f, .steering = 32, .suspensionStiffness = 30}},
        {.name = "Red Hauler",
         .look = {.body = rgb(220, 50, 47), .cab = rgb(235, 80, 70), .accent = rgb(240, 240, 240),
                  .cab_shape = CabShape::Boxy, .bed = BedShape::Box,
                  .wheelRadius = 0.47f, .wheelWidth = 0.38f, .length = 4.6f, .width = 1.95f, .bullBar = true,
                  .roofLights = false, .exhaustStacks = false},
         .handling = {.mass = 1550, .engineForce = 10500, .topSpeed = 20, .brakeForce = 6950,
                      .grip = 2.3f, .steering = 31, .suspensionStiffness = 32}},
        {.name = "Lime Dumper",
         .look = {.body = rgb(120, 200, 60), .cab = rgb(150, 220, 90), .accent = rgb(50, 50, 50),
                  .cab_shape = CabShape::Tall, .bed = BedShape::Tipper,
                  .wheelRadius = 0.5f, .wheelWidth = 0.4f, .length = 4.7f, .width = 2.0f, .bullBar = false,
                  .roofLights = true, .exhaustStacks = false},
         .handling = {.mass = 1700, .engineForce = 12000, .topSpeed = 21, .brakeForce = 6350,
                      .grip = 2.4f, .steering = 30, .suspensionStiffness = 34}},
        {.name = "Sky Tanker",
         .look = {.body = rgb(70, 160, 230), .cab = rgb(110, 190, 245), .accent = rgb(230, 230, 235),
                  .cab_shape = CabShape::Rounded, .bed = BedShape::Tanker,
                  .wheelRadius = 0.5f, .wheelWidth = 0.4f, .length = 4.8f, .width = 2.0f, .bullBar = false,
                  .roofLights = false, .exhaustStacks = true},
         .handling = {.mass = 1800, .engineForce = 13500, .topSpeed = 22, .brakeForce = 7650,
                      .grip = 2.45f, .steering = 30, .suspensionStiffness = 35}},
        {.name = "Tangerine Rig",
         .look = {.body = rgb(250, 130, 30), .cab = rgb(255, 160, 70), .accent = rgb(40, 40, 45),
                  .cab_shape = CabShape::Boxy, .bed = BedShape::Rails,
                  .wheelRadius = 0.52f, .wheelWidth = 0.42f, .length = 4.8f, .width = 2.05f, .bullBar = true,
                  .roofLights = true, .exhaustStacks = false},
         .handling = {.mass = 1900, .engineForce = 15000, .topSpeed = 23, .brakeForce = 9050,
                      .grip = 2.5f, .steering = 29, .suspensionStiffness = 36}},
        {.name = "Violet Crawler",
         .look = {.body = rgb(140, 80, 200), .cab = rgb(170, 115, 225), .accent = rgb(250, 210, 60),
                  .cab_shape = CabShape::Low, .bed = BedShape::Flatbed,
                  .wheelRadius = 0.56f, .wheelWidth = 0.46f, .length = 4.6f, .width = 2.1f, .bullBar = true,
                  .roofLights = false, .exhaustStacks = true},
         .handling = {.mass = 2000, .engineForce = 16500, .topSpeed = 24, .brakeForce = 8750,
                      .grip = 2.6f, .steering = 30, .suspensionStiffness = 38}},
        {.name = "Midnight Brute",
         .look = {.body = rgb(40, 48, 70), .cab = rgb(60, 70, 100), .accent = rgb(0, 200, 220),
                  .cab_shape = CabShape::Tall, .bed = BedShape::Box,
                  .wheelRadius = 0.58f, .wheelWidth = 0.48f, .length = 5.0f, .width = 2.15f, .bullBar = true,
                  .roofLights = true, .exhaustStacks = true},
         .handling = {.mass = 2200, .engineForce = 19000, .topSpeed = 25, .brakeForce = 11000,
                      .grip = 2.7f, .steering = 29, .suspensionStiffness = 40}},
        {.name = "Gold Titan",
         .look = {.body = rgb(230, 180, 50), .cab = rgb(245, 205, 90), .accent = rgb(30, 30, 30),
                  .cab_shape = CabShape::Boxy, .bed = BedShape::Tipper,
                  .wheelRadius = 0.62f, .wheelWidth = 0.5f, .length = 5.2f, .width = 2.2f, .bullBar = true,
                  .roofLights = true, .exhaustStacks = true},
         .handling = {.mass = 2400, .engineForce = 22500, .topSpeed = 27, .brakeForce = 12600,
                      .grip = 2.8f, .steering = 28, .suspensionStiffness = 42}},
    }};
    // Returned by reference because addresses matter: meshesOf takes a spec that lies inside this
    // array as a catalog truck and uses its offset as the mesh index, so the third row gives 2. A
    // copied spec lies outside the array and gets meshes built for it alone.
    return trucks;
}

}  // namespace content
