#pragma once
// Shows one of a row of objects by the last claimed day ("LastReward"): entry v for the value v, the
// first entry for a value outside the row (nothing claimed yet reads 0).

#include <vector>

#include "engine/core/Component.h"

class RewardChild : public engine::Behaviour<RewardChild> {
public:
    std::vector<engine::Ref<engine::GameObject>> arr;

    void start() override;
    // Shows the entry for the saved value now (a claim changes it while the menu is up).
    void refresh();
};
