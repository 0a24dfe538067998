#include "driving/reviveTriggerPoint.h"

#include "driving/reviveManager.h"
#include "profile/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

void reviveTriggerPoint::start() { positionForCar = gameObject().child(0); }

void reviveTriggerPoint::onTriggerEnter(const engine::ContactEvent& other) {
    if (other.tag != "Player" || !other.gameObject) return;
    if (previousPosition) gameObject().world().destroy(*previousPosition);
    if (!Rm) return;
    // The truck's colliders sit two levels below the object a revive moves.
    engine::GameObject* parent = other.gameObject->parent();
    Rm->car = parent ? parent->parent() : nullptr;
    // A checkpoint newly reached chimes; the truck's other parts entering it after change nothing.
    if (Rm->revivePosition.get() != positionForCar.get())
        if (auto* sounds = gameObject().world().findObjectOfType<SoundManager>()) sounds->playCue(SoundCue::Checkpoint);
    Rm->revivePosition = positionForCar;
}
