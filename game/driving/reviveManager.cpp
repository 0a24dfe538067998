/*
 * Moves the truck to the revive point, tells the watchers, gives control back and holds the body
 * kinematic until a delayed routine lets it go. The field held_ carries the body from Revive to
 * that routine.
 */
#include "driving/reviveManager.h"

#include "vehicle/VehicleController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"

std::span<const engine::NamedRoutine<reviveManager>> reviveManager::namedRoutines() {
    static const engine::NamedRoutine<reviveManager> table[] = {{"WaitForRevive", &reviveManager::WaitForRevive}};
    return table;
}

void reviveManager::Revive() {
    if (!car || !revivePosition) return;
    engine::Transform& truck = car->transform();
    truck.setLocalPosition(revivePosition->transform().position());
    truck.setLocalRotation(revivePosition->transform().rotation());
    for (ReviveWatcher* screen : gameObject().world().findObjectsOfType<ReviveWatcher>()) screen->revived();
    if (auto* controller = car->getComponentInParent<vehicle::VehicleController>()) controller->setControlEnabled(true);
    held_ = car->getComponentInParent<engine::RigidBody>();
    if (held_) {
        // From rest: nothing of the fall or the crash carries over to the road.
        held_->setVelocity(engine::Vec3(0.0f));
        held_->setAngularVelocity(engine::Vec3(0.0f));
        // While kinematic the body is not moved by gravity or contacts, so it stays where it was
        // put.
        held_->setKinematic(true);
    }
    startRoutine("WaitForRevive");
}

engine::Routine reviveManager::WaitForRevive() {
    co_await engine::WaitSeconds{0.1};
    // Empty when Revive found no rigid body at or above the car object.
    if (!held_) co_return;
    held_->setKinematic(false);
    // Cleared again after the release, so the truck starts driving from rest.
    held_->setVelocity(engine::Vec3(0.0f));
    held_->setAngularVelocity(engine::Vec3(0.0f));
}
