#include "driving/obstacles.h"

#include "vehicle/VehicleController.h"
#include "driving/CrashSparks.h"
#include "driving/GameManager.h"
#include "driving/WaterSplash.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "profile/SoundManager.h"

std::span<const engine::NamedRoutine<obstacles>> obstacles::namedRoutines() {
    static const engine::NamedRoutine<obstacles> table[] = {{"waitForCollision", &obstacles::waitForCollision}};
    return table;
}

bool obstacles::oneTime() const { return Gm && Gm->run().crashReported(); }

int obstacles::currentAttempt() const { return Gm ? Gm->run().attempt() : 0; }

void obstacles::start() {
    material = getComponent<engine::MeshRenderer>();
    if (material) tempMainMaterial = material->sharedMaterial();
    Gm = gameObject().world().findObjectOfType<GameManager>();
}

void obstacles::update() {
    // A revive continues the run: what this hazard stopped at the crash moves on.
    if (!stopped_ || crashAttempt_ == currentAttempt()) return;
    stopped_->setEnabled(true);
    stopped_ = nullptr;
}

void obstacles::onCollisionEnter(const engine::ContactEvent& other) { touched(other); }

// The truck's wheels touch through their contact volumes, which are triggers riding on the truck.
void obstacles::onTriggerEnter(const engine::ContactEvent& other) { touched(other); }

void obstacles::touched(const engine::ContactEvent& other) {
    engine::Log::debug("is " + other.tag);
    if (oneTime()) return;
    if (!isLoadedObs) {
        if (other.tag != "Player" || !other.gameObject) return;
        crash(other.gameObject->getComponentInParent<vehicle::VehicleController>(), other);
    } else {
        if (other.tag != kGroundTag) return;
        crash(gameObject().world().findObjectOfType<vehicle::VehicleController>(), other);
    }
}

void obstacles::crash(vehicle::VehicleController* truck, const engine::ContactEvent& contact) {
    crashAttempt_ = currentAttempt();
    // The obstacle's own animator, else its parent's.
    engine::Animator* animator = getComponent<engine::Animator>();
    if (!animator && gameObject().parent()) animator = gameObject().parent()->getComponent<engine::Animator>();
    if (animator && animator->enabled()) {
        animator->setEnabled(false);
        stopped_ = animator;
    }
    if (truck) truck->setControlEnabled(false);
    // A blink from an attempt before the last revive ends: this crash starts the one that counts.
    if (!blink_.empty() && blinkAttempt_ != crashAttempt_) {
        stopRoutine(blink_);
        if (material && tempMainMaterial) material->setSharedMaterial(tempMainMaterial);
    }
    blink_ = startRoutine("waitForCollision");
    blinkAttempt_ = crashAttempt_;
    if (auto* sounds = gameObject().world().findObjectOfType<SoundManager>()) sounds->carImpactSound();
    // Water splashes (its own component) instead of sparking.
    if (truck && !getComponent<WaterSplash>())
        if (auto* sparks = truck->gameObject().getComponentInChildren<CrashSparks>()) {
            // The normal points from the other party toward this obstacle: sparks fly off the obstacle
            // toward the truck, or off the ground that a load struck.
            if (contact.hasContact)
                sparks->playAt(contact.point, isLoadedObs ? contact.normal : -contact.normal);
            else
                sparks->playAt(truck->transform().position(), truck->transform().up());
        }
}

engine::Routine obstacles::waitForCollision() { return blinkFor(crashAttempt_); }

// A blink that a revive has left behind goes on blinking but decides nothing.
engine::Routine obstacles::blinkFor(int attempt) {
    co_await engine::WaitSeconds{0.5};
    if (material && materialCollision) material->setSharedMaterial(materialCollision);
    co_await engine::WaitSeconds{0.5};
    if (material && tempMainMaterial) material->setSharedMaterial(tempMainMaterial);
    if (Gm && !oneTime() && attempt == currentAttempt()) {
        Gm->LevelFail();
        Gm->run().reportCrash();
    }
    blink_ = startRoutine(blinkFor(attempt));
    blinkAttempt_ = attempt;
}
