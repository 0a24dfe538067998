#pragma once
// The sparks of a crash: on an effect object (one or more particle systems emitting in world space,
// bursts that do not loop), carried by the truck. A crash moves it to the point of contact, turns it
// so the sparks fly off the struck surface, and plays it from its start.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

class CrashSparks : public engine::Behaviour<CrashSparks> {
public:
    // `away` points from the struck surface toward the truck; sparks leave mostly along it and upward.
    void playAt(const engine::Vec3& point, const engine::Vec3& away);
};
