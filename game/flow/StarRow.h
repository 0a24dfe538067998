#pragma once
// A row of a level's three stars: the first `n` drawn filled, the rest empty (the complete card, the
// level select's buttons).

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Image.h"

namespace engine::ui {
class UiImage;
}

class StarRow : public engine::Behaviour<StarRow> {
public:
    std::array<engine::Ref<engine::ui::UiImage>, 3> stars;
    std::shared_ptr<const engine::Image> filled;
    std::shared_ptr<const engine::Image> empty;

    // 0 to 3 (clamped).
    void show(int n);
    int shown() const { return shown_; }

private:
    int shown_ = 0;
};
