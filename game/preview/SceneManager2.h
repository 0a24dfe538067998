#pragma once
// The effects preview's controller. `Parent`'s direct children are the effects, one object each with
// one or more particle systems, in the order they are shown. One of them is current at a time: the
// controls step forward and back through them (wrapping at both ends), restart, pause and stop it,
// toggle the background grid and toggle slow motion; the label shows the current effect's name.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

// An effect's name as the label shows it: everything before the first "[" ("Fire [loop]" reads
// "Fire "); a name without "[", or starting with one, is shown whole.
std::string effectDisplayName(std::string_view objectName);

class SceneManager2 : public engine::Behaviour<SceneManager2> {
public:
    engine::Ref<engine::GameObject> Parent;
    engine::Ref<engine::GameObject> GridGO;
    bool Bgrid = true;
    bool BslowDown = false;
    std::vector<std::string> childname;
    engine::Ref<engine::GameObject> PSTextname;
    int currentPSGO = 0;
    engine::Ref<engine::GameObject> PrePSGO;
    engine::Ref<engine::GameObject> NexPSGO;

    void PSPlay();
    void PSPause();
    void PSStop();
    void NextPSGO();
    void PrevPSGO();
    void ShowGrid();
    void SlowDown();

    // Each works on the particle systems on the effect object itself, their child systems with them.
    void PlayParticle(engine::GameObject* effect);
    void PauseParticle(engine::GameObject* effect);
    void StopParticle(engine::GameObject* effect);

    void start() override;
    void update() override;

private:
    void step(int by);
};
