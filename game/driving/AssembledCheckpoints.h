#pragma once
// The checkpoints of an assembled course come with its pieces, each piece's in its own order; only once
// the course stands is it known which piece comes first (a template may even serve twice). This links
// them along the course: each checkpoint removes the one before it (the last of the piece before, for a
// piece's first) and reports to the scene's revive manager.

class LevelGenerator;
namespace engine {
class World;
}

// The number of checkpoints linked.
int linkAssembledCheckpoints(engine::World& world, const LevelGenerator& generator);
