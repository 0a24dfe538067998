/*
 * Shows a parent's child effects one at a time. start() must run first: it copies the names
 * update() puts on the label and plays child 0. After that step() moves currentPSGO and sets
 * PrePSGO and NexPSGO, and PSPlay() switches the one off and the other on; pause and stop act on
 * NexPSGO.
 */
#include "preview/SceneManager2.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"

std::string effectDisplayName(std::string_view objectName) {
    const size_t bracket = objectName.find('[');
    if (bracket == std::string_view::npos || bracket == 0) return std::string(objectName);
    return std::string(objectName.substr(0, bracket));
}

void SceneManager2::start() {
    assert(Parent && Parent->childCount() > 0 && "SceneManager2 needs a Parent with at least one effect below it");
    for (engine::GameObject* effect : Parent->children()) childname.push_back(effect->name());
    NexPSGO = Parent->child(0);
    PSPlay();
}

void SceneManager2::update() {
    // The index is checked against the names copied in start(), so before start() has run, or for
    // a child added later, the label keeps its text.
    if (currentPSGO < 0 || currentPSGO >= static_cast<int>(childname.size())) return;
    if (!PSTextname) return;
    if (auto* label = PSTextname->getComponent<engine::ui::Text>())
        label->setText(effectDisplayName(childname[static_cast<size_t>(currentPSGO)]));
}

void SceneManager2::PSPlay() {
    // The old effect goes off before the new one comes on. With a single child both are the same
    // object, and the reverse order would leave it inactive.
    if (PrePSGO) {
        PrePSGO->setActive(false);
        StopParticle(PrePSGO.get());
    }
    if (!NexPSGO) return;
    NexPSGO->setActive(true);
    PlayParticle(NexPSGO.get());
}

void SceneManager2::PSPause() { PauseParticle(NexPSGO.get()); }

void SceneManager2::PSStop() { StopParticle(NexPSGO.get()); }

void SceneManager2::NextPSGO() { step(+1); }

void SceneManager2::PrevPSGO() { step(-1); }

void SceneManager2::step(int by) {
    const int count = Parent ? static_cast<int>(Parent->childCount()) : 0;
    if (count == 0) return;
    // Taken before the index moves, since PSPlay() has to switch off the effect being left.
    PrePSGO = Parent->child(static_cast<size_t>(currentPSGO));
    currentPSGO += by;
    // With 4 effects, 3 + 1 = 4 becomes 0, and 0 - 1 = -1 becomes 3.
    if (currentPSGO > count - 1) currentPSGO = 0;
    if (currentPSGO < 0) currentPSGO = count - 1;
    NexPSGO = Parent->child(static_cast<size_t>(currentPSGO));
    PSPlay();
}

void SceneManager2::ShowGrid() {
    Bgrid = !Bgrid;
    if (GridGO) GridGO->setActive(Bgrid);
}

void SceneManager2::SlowDown() {
    BslowDown = !BslowDown;
    engine::Time::setTimeScale(BslowDown ? 0.5 : 1.0);
}

void SceneManager2::PlayParticle(engine::GameObject* effect) {
    if (!effect) return;
    for (engine::ParticleSystem* system : effect->getComponents<engine::ParticleSystem>()) system->restart(true);
}

void SceneManager2::PauseParticle(engine::GameObject* effect) {
    if (!effect) return;
    for (engine::ParticleSystem* system : effect->getComponents<engine::ParticleSystem>()) system->pause(true);
}

void SceneManager2::StopParticle(engine::GameObject* effect) {
    if (!effect) return;
    for (engine::ParticleSystem* system : effect->getComponents<engine::ParticleSystem>()) {
        system->clear(true);
        system->stop(true);
    }
}
