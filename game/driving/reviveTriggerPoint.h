#pragma once
// A checkpoint: the truck driving through it records its revive point (the checkpoint's first child)
// with the revive manager and removes the checkpoint passed before it, so the revive point only moves
// forward along the course.

#include "engine/core/Component.h"

class reviveManager;
namespace engine {
class Transform;
}

class reviveTriggerPoint : public engine::Behaviour<reviveTriggerPoint> {
public:
    engine::Ref<engine::GameObject> previousPosition;
    engine::Ref<reviveManager> Rm;

    void start() override;
    void onTriggerEnter(const engine::ContactEvent& other) override;

private:
    engine::Ref<engine::GameObject> positionForCar;
};
