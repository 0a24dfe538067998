#pragma once
// An engine with input and the UI system at the reference window size, and helpers to read what the
// UI draws.

#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace testing_support {

struct DrawnQuad {
    engine::Vec2 min{0.0f};
    engine::Vec2 max{0.0f};
    engine::Vec4 color{0.0f};
    engine::Vec2 size() const { return max - min; }
};

inline std::vector<DrawnQuad> quadsOf(const engine::UiDrawList& list) {
    std::vector<DrawnQuad> quads;
    for (size_t v = 0; v + 3 < list.vertices.size(); v += 4) {
        DrawnQuad q{list.vertices[v].position, list.vertices[v].position, list.vertices[v].color};
        for (size_t k = 1; k < 4; ++k) {
            q.min = glm::min(q.min, list.vertices[v + k].position);
            q.max = glm::max(q.max, list.vertices[v + k].position);
        }
        quads.push_back(q);
    }
    return quads;
}

// The bounds of every quad drawn in exactly `color`.
inline bool boundsOfColor(const engine::UiDrawList& list, const engine::Vec4& color, DrawnQuad& out) {
    bool any = false;
    for (const DrawnQuad& q : quadsOf(list)) {
        if (q.color != color) continue;
        if (!any) out = q;
        out.min = glm::min(out.min, q.min);
        out.max = glm::max(out.max, q.max);
        out.color = color;
        any = true;
    }
    return any;
}

class UiTest : public EngineTest {
protected:
    engine::InputSystem input{eng()};
    engine::ui::UiSystem ui{eng()};

    engine::GameObject& canvas() {
        if (!canvas_) canvas_ = &engine::ui::createCanvas(world(), "Canvas");
        return *canvas_;
    }
    engine::UiDrawList draw(int width = 1280, int height = 720) {
        engine::UiDrawList list;
        ui.buildDrawList(list, width, height);
        return list;
    }
    // A touch through the input queue, pressed and released at one point, a frame each.
    void tapAt(engine::Vec2 point) {
        engine::Input::injectTouchDown(0, point);
        frames(1);
        engine::Input::injectTouchUp(0, point);
        frames(1);
    }

private:
    engine::GameObject* canvas_ = nullptr;
};

}  // namespace testing_support
