#pragma once
// Confetti over the finish line: on the finish line object beside FinishLine, it plays the effect it
// names when the truck enters, once per level run. A finish after a failure has been reported
// celebrates nothing, so it stays still then.

#include "engine/core/Component.h"

class GameManager;

class FinishConfetti : public engine::Behaviour<FinishConfetti> {
public:
    // Every particle system on this object and below it plays, each from its start.
    engine::Ref<engine::GameObject> effect;

    void start() override;
    void onTriggerEnter(const engine::ContactEvent& other) override;

private:
    engine::Ref<GameManager> Gm;
    bool played_ = false;
};
