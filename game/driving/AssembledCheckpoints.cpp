/*
 * Walks the generator's piece copies in the order they were made and chains their checkpoints into
 * one sequence.
 */
#include "driving/AssembledCheckpoints.h"

#include "assembly/LevelGenerator.h"
#include "driving/reviveManager.h"
#include "driving/reviveTriggerPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

int linkAssembledCheckpoints(engine::World& world, const LevelGenerator& generator) {
    auto* revive = world.findObjectOfType<reviveManager>();
    engine::GameObject* previous = nullptr;
    int linked = 0;
    // `previous` lives outside this loop, so the chain runs on across pieces and past an empty
    // copy; the course's first checkpoint gets null.
    for (const auto& made : generator.madePieces()) {
        if (!made.copy) continue;
        for (reviveTriggerPoint* checkpoint : made.copy->getComponentsInChildren<reviveTriggerPoint>()) {
            checkpoint->previousPosition = previous;
            checkpoint->Rm = revive;
            previous = &checkpoint->gameObject();
            ++linked;
        }
    }
    return linked;
}
