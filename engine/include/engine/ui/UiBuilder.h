#pragma once
// Short calls that build the game's UI in its house style: rounded, bold, bright, with a darker lip
// under every button and outlined labels that read over the 3D world.
//
//     GameObject& canvas = ui::createCanvas(world, "Canvas");
//     ui::UiImage& panel = ui::createPanel(canvas, "pausePanel", ui::Place::centered({560, 420}));
//     ui::createText(panel.gameObject(), "Title", "PAUSED", ui::Place::top({0, -30}, {500, 70}), 56);
//     ui::Button& resume = ui::createButton(panel.gameObject(), "Resume", "RESUME",
//                                           ui::Place::centered({320, 96}, {0, 10}));
//     resume.onClick().addListener([&] { ... });
//
// Everything returned is an ordinary component on an ordinary scene object: change colours, sizes and
// listeners afterwards as needed.

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace engine::ui {

// Where an element goes in its parent (canvas units, y up).
struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0.0f};
    Vec2 size{100.0f, 100.0f};

    // Pinned to a point of the parent (0,0 bottom-left .. 1,1 top-right) by the same point of itself,
    // so Place::at({1, 1}, {-20, -20}, ...) keeps a 20-unit margin from the top-right corner.
    static Place at(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }
    static Place centered(Vec2 size, Vec2 offset = Vec2(0.0f)) { return at({0.5f, 0.5f}, offset, size); }
    static Place top(Vec2 offset, Vec2 size) { return at({0.5f, 1.0f}, offset, size); }
    static Place bottom(Vec2 offset, Vec2 size) { return at({0.5f, 0.0f}, offset, size); }
    // The whole parent, less `inset` on every side.
    static Place fill(float inset = 0.0f) {
        return {Vec2(0.0f), Vec2(1.0f), Vec2(0.5f), Vec2(0.0f), Vec2(-2.0f * inset)};
    }
};

struct UiStyle {
    Vec4 panel{0.97f, 0.97f, 1.0f, 1.0f};
    Vec4 panelShadow{0.0f, 0.0f, 0.05f, 0.28f};
    Vec4 dim{0.02f, 0.03f, 0.08f, 0.6f};           // behind modal panels
    Vec4 primary{1.0f, 0.62f, 0.1f, 1.0f};         // orange: play, next, claim
    Vec4 primaryLip{0.78f, 0.36f, 0.04f, 1.0f};
    Vec4 secondary{0.17f, 0.56f, 0.96f, 1.0f};     // blue: menus, settings
    Vec4 secondaryLip{0.08f, 0.32f, 0.66f, 1.0f};
    Vec4 positive{0.33f, 0.8f, 0.3f, 1.0f};        // green: on, success
    Vec4 ink{0.13f, 0.15f, 0.24f, 1.0f};           // text on light panels
    Vec4 label{1.0f, 1.0f, 1.0f, 1.0f};            // text on buttons
    Vec4 labelOutline{0.05f, 0.05f, 0.12f, 0.45f};
    float panelRadius = 30.0f;
    float buttonRadius = 24.0f;
    float lipDepth = 8.0f;
    float labelOutlineWidth = 2.0f;
};
const UiStyle& uiStyle();

// A canvas object (with a RectTransform covering the window).
GameObject& createCanvas(World& world, std::string name, int sortOrder = 0);
// An empty element: a group to place and move children together.
RectTransform& createElement(GameObject& parent, std::string name, const Place& place);
// A light rounded card with a soft shadow.
UiImage& createPanel(GameObject& parent, std::string name, const Place& place);
// A full-parent dimming veil that also blocks every press to what is behind it.
UiImage& createDim(GameObject& parent, std::string name);
UiImage& createImage(GameObject& parent, std::string name, const Place& place, const Vec4& color,
                     float cornerRadius = 0.0f);
Text& createText(GameObject& parent, std::string name, std::string text, const Place& place, float fontSize = 36.0f,
                 const Vec4& color = uiStyle().ink, FontStyle style = FontStyle::Bold);
// A rounded button with a lip and a bold outlined label (a child named "Label"); face and lip colours
// default to the primary ones.
Button& createButton(GameObject& parent, std::string name, std::string label, const Place& place,
                     const Vec4& face = uiStyle().primary, const Vec4& lip = uiStyle().primaryLip);
// A rounded check box with a label at its right; its check mark is a child named "Checkmark".
Toggle& createToggle(GameObject& parent, std::string name, std::string label, const Place& place, bool isOn);

}  // namespace engine::ui
