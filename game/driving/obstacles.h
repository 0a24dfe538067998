#pragma once
// A solid hazard. The truck touching it, any of its parts, wheels included (or, for a load obstacle,
// the load touching the ground) takes the truck out of the player's control, stops the obstacle's
// animation, plays the crash and starts the blink sequence, whose first full cycle reports the failure
// one second after the contact. Once a hazard has reported the crash no hazard reacts again until a
// revive starts the run's next attempt; a blink left over from an earlier attempt never reports, and
// the animation it stopped moves on again, so the revived truck finds the way as it was.
// Sparks fly from the point of contact, once the crash has been dealt with.

#include <memory>
#include <span>

#include "driving/BedLoad.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

class GameManager;

// The tag of what a load must never touch: the course's surfaces and the sea, not the truck that
// carries it nor the hazards.
inline constexpr const char* kGroundTag = "ground";

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine
namespace vehicle {
class VehicleController;
}

class obstacles : public engine::Behaviour<obstacles, BedLoad> {
public:
    std::shared_ptr<engine::Material> materialCollision;
    bool isLoadedObs = false;
    bool ridesOnTheBed() const override { return isLoadedObs; }

    // Whether a hazard has reported this attempt's crash: one value for all of them, the run's.
    bool oneTime() const;

    void start() override;
    void update() override;
    void onCollisionEnter(const engine::ContactEvent& other) override;
    void onTriggerEnter(const engine::ContactEvent& other) override;

    engine::Routine waitForCollision();
    static std::span<const engine::NamedRoutine<obstacles>> namedRoutines();

private:
    void touched(const engine::ContactEvent& other);
    engine::Routine blinkFor(int attempt);
    void crash(vehicle::VehicleController* truck, const engine::ContactEvent& contact);
    int currentAttempt() const;

    engine::Ref<engine::MeshRenderer> material;
    std::shared_ptr<engine::Material> tempMainMaterial;
    engine::Ref<GameManager> Gm;
    // The attempt of the last crash this hazard dealt with, and the animator that crash stopped.
    int crashAttempt_ = 0;
    engine::Ref<engine::Animator> stopped_;
    // The newest blink sequence and the attempt it belongs to.
    engine::RoutineHandle blink_;
    int blinkAttempt_ = 0;
};
