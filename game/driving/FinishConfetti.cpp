#include "driving/FinishConfetti.h"

#include "driving/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"

void FinishConfetti::start() { Gm = gameObject().world().findObjectOfType<GameManager>(); }

void FinishConfetti::onTriggerEnter(const engine::ContactEvent& other) {
    if (other.tag != "Player" || played_ || !effect) return;
    // Whichever of this and FinishLine hears the truck first, only a failure already decided holds it back.
    if (Gm && Gm->outcome() == GameManager::Outcome::Failed) return;
    played_ = true;
    for (engine::ParticleSystem* system : effect->getComponentsInChildren<engine::ParticleSystem>())
        system->restart(false);
}
