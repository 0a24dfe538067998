#pragma once
// The finish line's trigger: the truck entering it is taken out of the player's control, braked by
// drag, and the level is reported complete.

#include "engine/core/Component.h"

class GameManager;

class FinishLine : public engine::Behaviour<FinishLine> {
public:
    void start() override;
    void onTriggerEnter(const engine::ContactEvent& other) override;

private:
    engine::Ref<GameManager> Gm;
};
