#pragma once
// Puts the truck back at the last checkpoint's revive point after a crash: gives the controls back,
// hides the fail panel, and holds the truck still for a tenth of a second so physics can settle it.

#include <span>

#include "engine/core/Component.h"

namespace engine {
class RigidBody;
}

// What a revive takes back to driving (the in-level flow controller: its controls shown, its fail
// panel hidden; the level controller: the truck's load back on its bed), told of every revive once the
// truck stands at its revive point, so the revive needs to know none of them.
class ReviveWatcher {
public:
    virtual void revived() = 0;

protected:
    ~ReviveWatcher() = default;
};

class reviveManager : public engine::Behaviour<reviveManager> {
public:
    // The revive point (a checkpoint's first child) and the truck object that a revive moves.
    engine::Ref<engine::GameObject> revivePosition;
    engine::Ref<engine::GameObject> car;

    void Revive();

    engine::Routine WaitForRevive();
    static std::span<const engine::NamedRoutine<reviveManager>> namedRoutines();

private:
    engine::Ref<engine::RigidBody> held_;
};
