#pragma once
// A piece's hazards are placed for its own road. In an assembled course another piece may cross that
// road, or a junction pad, the start pad or the finish may lie beside it: a hazard there would stand in
// a way it was never placed for, so every hazard of a piece that comes near another piece's way, or
// near the start or the finish, is taken away once the course is assembled.

class LevelGenerator;
namespace engine {
class World;
}

// Returns how many hazards went.
int clearCrossedHazards(engine::World& world, const LevelGenerator& generator);

// How close to another piece's way (its centre line) a hazard may stand: half a road with its kerbs,
// the hazard's own reach and a truck's width to spare.
inline constexpr float kCrossingClearance = 12.0f;
