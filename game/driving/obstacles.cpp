#include "driving/obstacles.h"

#include "VehicleController.h"
#include "driving/CrashSparks.h"
#include "driving/GameManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "profile/SoundManager.h"

std::span<const engine::NamedRoutine<obstacles>> obstacles::namedRoutines() {
    static const engine::NamedRoutine<obstacles> table[] = {{"waitForCollision", &obstacles::waitForCollision}};
    return table;
}

void obstacles::start() {
    material = getComponent<engine::MeshRenderer>();
    if (material) tempMainMaterial = material->sharedMaterial();
    Gm = gameObject().world().findObjectOfType<GameManager>();
    oneTime = false;
}

void obstacles::onCollisionEnter(const engine::ContactEvent& other) {
    engine::Log::info("is " + other.tag);
    if (oneTime) return;
    if (!isLoadedObs) {
        if (other.tag != "Player" || !other.gameObject) return;
        crash(other.gameObject->getComponentInParent<vehicle::VehicleController>(), other);
    } else {
        if (other.tag != "ground") return;
        crash(gameObject().world().findObjectOfType<vehicle::VehicleController>(), other);
    }
}

void obstacles::crash(vehicle::VehicleController* truck, const engine::ContactEvent& contact) {
    // The obstacle's own animator, else its parent's.
    if (auto* animator = getComponent<engine::Animator>())
        animator->setEnabled(false);
    else if (gameObject().parent())
        if (auto* parentAnimator = gameObject().parent()->getComponent<engine::Animator>())
            parentAnimator->setEnabled(false);
    if (truck) truck->setControlEnabled(false);
    startRoutine("waitForCollision");
    if (auto* sounds = gameObject().world().findObjectOfType<SoundManager>()) sounds->carImpactSound();
    if (truck)
        if (auto* sparks = truck->gameObject().getComponentInChildren<CrashSparks>()) {
            // The normal points from the other party toward this obstacle: sparks fly off the obstacle
            // toward the truck, or off the ground that a load struck.
            if (contact.hasContact)
                sparks->playAt(contact.point, isLoadedObs ? contact.normal : -contact.normal);
            else
                sparks->playAt(truck->transform().position(), truck->transform().up());
        }
}

engine::Routine obstacles::waitForCollision() {
    co_await engine::WaitSeconds{0.5};
    if (material && materialCollision) material->setSharedMaterial(materialCollision);
    co_await engine::WaitSeconds{0.5};
    if (material && tempMainMaterial) material->setSharedMaterial(tempMainMaterial);
    if (!oneTime) {
        if (Gm) Gm->LevelFail();
        oneTime = true;
    }
    startRoutine("waitForCollision");
}
