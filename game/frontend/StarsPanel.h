#pragma once
// The rate-the-game prompt: tapping star k (from 0) empties the stars above it, and half a second later
// the prompt's container gives way to the low-rating (1 to 3 stars) or the high-rating follow-up
// panel while the rating goes to the engine's analytics. Stars are never refilled by code.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Image.h"

namespace engine::ui {
class UiImage;
}

class StarsPanel : public engine::Behaviour<StarsPanel> {
public:
    std::vector<engine::Ref<engine::ui::UiImage>> totalStars;  // from the first (lowest) star
    std::shared_ptr<const engine::Image> starEmptyImage;
    engine::Ref<engine::GameObject> valuableFeedBack;  // after 1 to 3 stars
    engine::Ref<engine::GameObject> feedBack;          // after 4 stars or more

    void starClicked(int starsno);

private:
    engine::Routine waitForStars(int starsno);
};
