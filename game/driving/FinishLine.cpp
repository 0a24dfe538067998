#include "driving/FinishLine.h"

#include "vehicle/VehicleController.h"
#include "driving/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

void FinishLine::start() { Gm = gameObject().world().findObjectOfType<GameManager>(); }

void FinishLine::onTriggerEnter(const engine::ContactEvent& other) {
    if (other.tag != "Player" || !other.gameObject) return;
    if (auto* truck = other.gameObject->getComponentInParent<vehicle::VehicleController>())
        truck->setControlEnabled(false);
    // The truck coasts to a stop; the drag stays for the rest of the run.
    if (auto* body = other.gameObject->getComponentInParent<engine::RigidBody>()) body->setDrag(2.0f);
    if (Gm) Gm->LevelComplete();
}
