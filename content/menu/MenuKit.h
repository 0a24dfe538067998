#pragma once
// Shared pieces of the menu's screens: buttons wired to the menu controller, modal cards, the coin
// badge, and the house colours of the menu.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiBuilder.h"
#include "frontend/MainMenuController.h"

namespace content::menu {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using ui::Place;

using MenuAction = void (MainMenuController::*)();

struct MenuColours {
    Vec4 backdrop{0.05f, 0.07f, 0.14f, 0.82f};  // behind full-screen menu pages
    Vec4 bar{0.06f, 0.09f, 0.2f, 0.72f};        // top bars
    Vec4 gold{1.0f, 0.8f, 0.2f, 1.0f};
    Vec4 danger{0.9f, 0.28f, 0.25f, 1.0f};
    Vec4 dangerLip{0.62f, 0.14f, 0.12f, 1.0f};
    Vec4 green{0.3f, 0.76f, 0.32f, 1.0f};
    Vec4 greenLip{0.14f, 0.5f, 0.18f, 1.0f};
    Vec4 purple{0.58f, 0.36f, 0.9f, 1.0f};
    Vec4 purpleLip{0.36f, 0.2f, 0.62f, 1.0f};
};
const MenuColours& menuColours();

// Runs `listener` on a click, then nothing more.
ui::Button& button(GameObject& parent, const std::string& name, const std::string& label, const Place& place,
                   std::function<void()> listener, const Vec4& face = ui::uiStyle().primary,
                   const Vec4& lip = ui::uiStyle().primaryLip);
// A button that calls `action` on the controller (while it exists).
ui::Button& actionButton(GameObject& parent, const std::string& name, const std::string& label, const Place& place,
                         MainMenuController& menu, MenuAction action, const Vec4& face = ui::uiStyle().primary,
                         const Vec4& lip = ui::uiStyle().primaryLip);
// The blue secondary look.
ui::Button& secondaryButton(GameObject& parent, const std::string& name, const std::string& label, const Place& place,
                            MainMenuController& menu, MenuAction action);

// The bottom strip of the menu's screens: the banner's room, and above it the bottom row of buttons
// (the main menu's row, the garage's BUY and DRIVE). Popups stay above it.
inline constexpr float kBannerRoom = 104.0f;
inline constexpr float kBottomRowTop = 212.0f;
// A popup room's margin from the screen's other sides, and how far its centre sits above the screen's.
inline constexpr float kPopupRoomMargin = 16.0f;
inline constexpr float kPopupRoomLift = (kBottomRowTop - kPopupRoomMargin) / 2.0f;

// A dimming veil named `name` (hidden) holding a titled card in its popup room; returns the card.
GameObject& modalCard(GameObject& canvas, const std::string& name, Vec2 size, const std::string& title);
// The part of a popup's veil above the bottom row: a card centred in it (and set to shrink to fit) stays
// clear of the buttons behind and shrinks on a screen too low for it.
GameObject& popupRoom(GameObject& veil);
// The veil of a card made in a popup room.
GameObject& veilOf(GameObject& card);
// The coin balance badge: a coin picture and a label named "coinText", added to the controller's list.
ui::Text& coinBadge(GameObject& parent, const Place& place, MainMenuController& menu);
// A title for a top bar.
ui::Text& pageTitle(GameObject& parent, const std::string& text);
// A short text on a card, in ink, wrapped.
ui::Text& cardText(GameObject& card, const std::string& text, const Place& place, float size = 32.0f);

}  // namespace content::menu
