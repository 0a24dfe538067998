#pragma once
// What both scenes' screens are made of beyond the engine's builder: a button that calls an operation
// of its scene's controller (while the controller exists), and a card with a title.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

class StarRow;

namespace content {

template <class Controller>
engine::ui::Button& controllerButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                     const engine::ui::Place& place, Controller& controller, void (Controller::*action)(),
                                     const engine::Vec4& face = engine::ui::uiStyle().primary,
                                     const engine::Vec4& lip = engine::ui::uiStyle().primaryLip) {
    engine::ui::Button& button = engine::ui::createButton(parent, name, label, place, face, lip);
    engine::Ref<Controller> target(controller);
    button.onClick().addListener([target, action] {
        if (target) (target.get()->*action)();
    });
    return button;
}

// The part of a veil above a strip `bottom` canvas units high along its bottom edge (buttons behind,
// an advert's banner), `margin` in from every side: a card centred in it and set to shrink to fit stays
// clear of the strip and shrinks on a screen too low for it.
engine::GameObject& roomAbove(engine::GameObject& veil, float bottom, float margin);

// Three stars side by side filling `place` (each as high as the row), all empty until shown.
StarRow& starRow(engine::GameObject& parent, const std::string& name, const engine::ui::Place& place);

// A panel named "NAME card" under `holder` with its title along the top (`titleSize` units high text,
// `titleDrop` below the card's top edge).
engine::GameObject& titledCard(engine::GameObject& holder, const std::string& name, engine::Vec2 size,
                               const std::string& title, float titleSize, float titleDrop);

}  // namespace content
