#pragma once
// A splash where something falls into the water: on the water's object, it plays its effect (particle
// systems that burst once) on the surface above the point of contact, at most once a second.

#include "engine/core/Component.h"

class WaterSplash : public engine::Behaviour<WaterSplash> {
public:
    engine::Ref<engine::GameObject> effect;
    // The height of the water's surface in the world (its solid floor lies deeper).
    float surface = 0.0f;

    void onCollisionEnter(const engine::ContactEvent& other) override;
    void onTriggerEnter(const engine::ContactEvent& other) override;

private:
    void splash(const engine::ContactEvent& other);
    double last_ = -1e9;
};
