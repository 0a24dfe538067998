#pragma once
// A piece's dressing is placed for its own road. In an assembled course another piece's road may cross
// it, or a junction pad, the start pad or the finish may lie on or beside it: a hazard there would stand
// in a way it was never placed for, and a kerb there would run across the other road's lanes. So once
// the course is assembled, every hazard of a piece that comes near another piece's road (or the start
// pad), and every kerb run that touches one, is taken away.
//
// A piece marks what may go by its direct children's names: a hazard with whatever carries it (its
// frame) under one child named kPieceHazardName followed by a number, a run of kerb under one named
// kPieceKerbName followed by a number. The roads are the pieces' Track ways with their width and pads.

class LevelGenerator;
namespace engine {
class World;
}

inline constexpr const char* kPieceHazardName = "Hazard ";
inline constexpr const char* kPieceKerbName = "Kerbs ";

// How near another road a hazard's drawn shape may come (metres past the road's edge): the reach of its
// motion beyond its rest pose and a truck's width to spare.
inline constexpr float kHazardClearance = 5.0f;
// A kerb keeps off another road altogether, with a hand's width to spare.
inline constexpr float kKerbClearance = 0.3f;

struct ClearedDressing {
    int hazards = 0;
    int kerbs = 0;
};

ClearedDressing clearCrossedDressing(engine::World& world, const LevelGenerator& generator);
