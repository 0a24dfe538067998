#pragma once
// The scene object that owns the level's run (the level controller). The screens and hazards find it
// by type and read or report to the run through it, so none of them needs the controller itself.

#include "driving/LevelRun.h"
#include "engine/core/Component.h"

class LevelRunOwner : public engine::Component {
public:
    virtual LevelRun& run() = 0;
    virtual const LevelRun& run() const = 0;
};
