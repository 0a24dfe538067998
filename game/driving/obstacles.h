#pragma once
// A solid obstacle. The truck touching it (or, for a load obstacle, the load touching the ground) takes
// the truck out of the player's control, stops the obstacle's animation, plays the crash and starts
// the blink sequence, whose first full cycle reports the failure one second after the contact. Once a
// failure is reported no obstacle reacts again until the flag is cleared (scene start, a revive).
// Sparks fly from the point of contact, once the crash has been dealt with.

#include <memory>
#include <span>

#include "engine/Component.h"
#include "engine/Material.h"

class GameManager;
namespace engine {
class MeshRenderer;
}
namespace vehicle {
class VehicleController;
}

class obstacles : public engine::Behaviour<obstacles> {
public:
    static inline bool oneTime = false;

    std::shared_ptr<engine::Material> materialCollision;
    bool isLoadedObs = false;

    void start() override;
    void onCollisionEnter(const engine::ContactEvent& other) override;

    engine::Routine waitForCollision();
    static std::span<const engine::NamedRoutine<obstacles>> namedRoutines();

private:
    void crash(vehicle::VehicleController* truck, const engine::ContactEvent& contact);

    engine::Ref<engine::MeshRenderer> material;
    std::shared_ptr<engine::Material> tempMainMaterial;
    engine::Ref<GameManager> Gm;
};
