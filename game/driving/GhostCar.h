#pragma once
// The level's best run driven again beside the player: a see-through truck on the poses of the saved
// ghost, in step with the run's clock (it waits at the start until the player moves, and stops when
// the player crashes, as the clock does), so it crosses the finish at the best time. It touches
// nothing: it has no body and no collider.

#include <optional>

#include "driving/GhostTrack.h"
#include "engine/core/Component.h"

class LevelRunOwner;

class GhostCar : public engine::Behaviour<GhostCar> {
public:
    GhostTrack track;

    void start() override;
    void update() override;

    // The saved best run of `level`, while ghosts are on in the settings; none when there is none, or
    // when the record is damaged or not this level's (said in the log).
    static std::optional<GhostTrack> saved(int level);

private:
    void follow();
    engine::Ref<LevelRunOwner> runOwner_;
};
