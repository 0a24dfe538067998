/*
 * Makes the small pieces the menu's screens are built from. A click on a button from button runs a
 * free listener, while actionButton and secondaryButton pass a controller method on to
 * controllerButton. A popup is three objects deep, veil, popup room and card: modalCard builds
 * that nest and veilOf climbs back up it, so the two must change together.
 */
#include "menu/MenuKit.h"

#include "UiKit.h"
#include "engine/ui/ScaleTween.h"
#include "menu/MenuPictures.h"

namespace content::menu {

const MenuColours& menuColours() {
    static const MenuColours colours;
    return colours;
}

ui::Button& button(GameObject& parent, const std::string& name, const std::string& label, const Place& place,
                   std::function<void()> listener, const Vec4& face, const Vec4& lip) {
    ui::Button& b = ui::createButton(parent, name, label, place, face, lip);
    b.onClick().addListener(std::move(listener));
    return b;
}

ui::Button& actionButton(GameObject& parent, const std::string& name, const std::string& label, const Place& place,
                         MainMenuController& menu, MenuAction action, const Vec4& face, const Vec4& lip) {
    return controllerButton(parent, name, label, place, menu, action, face, lip);
}

ui::Button& secondaryButton(GameObject& parent, const std::string& name, const std::string& label, const Place& place,
                            MainMenuController& menu, MenuAction action) {
    return actionButton(parent, name, label, place, menu, action, ui::uiStyle().secondary, ui::uiStyle().secondaryLip);
}

// The margin comes off the row's top before the call: 212 - 16 = 196 is passed, with the 16 beside
// it.
GameObject& popupRoom(GameObject& veil) { return roomAbove(veil, kBottomRowTop - kPopupRoomMargin, kPopupRoomMargin); }

// Two steps up, from card to room to veil, so the card must be a direct child of its popup room.
GameObject& veilOf(GameObject& card) { return *card.parent()->parent(); }

GameObject& modalCard(GameObject& canvas, const std::string& name, Vec2 size, const std::string& title) {
    ui::UiImage& dim = ui::createDim(canvas, name);
    GameObject& card = titledCard(popupRoom(dim.gameObject()), name, size, title, 50, 24);
    card.getComponent<ui::RectTransform>()->shrinkToFit(0.0f);
    // Hidden last, once the card is in place. The caller gets the card, so showing the popup means
    // activating veilOf(card), not the card itself.
    dim.gameObject().setActive(false);
    return card;
}

ui::Text& coinBadge(GameObject& parent, const Place& place, MainMenuController& menu) {
    ui::UiImage& pill = ui::createImage(parent, "Coins", place, {0.02f, 0.04f, 0.1f, 0.55f}, place.size.y / 2);
    pill.setRaycastTarget(false);
    // Leaves 4 units above and below the coin, matching its inset of 4 from the left end.
    const float icon = place.size.y - 8;
    ui::UiImage& coin = ui::createImage(pill.gameObject(), "Coin", Place::at({0, 0.5f}, {4, 0}, {icon, icon}), Vec4(1));
    coin.setPicture(coinPicture());
    coin.setRaycastTarget(false);
    Place label = Place::fill();
    // Narrows the label and moves it right, to keep the digits off the coin. A badge 60 high has a
    // coin of 52, so the label loses 76 in width and shifts by 30.
    label.size = {-(icon + 24), 0};
    label.position = {(icon + 8) / 2, 0};
    ui::Text& text = ui::createText(pill.gameObject(), "coinText", "0", label, place.size.y * 0.55f, menuColours().gold);
    text.setOutline(2.0f, ui::uiStyle().labelOutline);
    text.setAlignment(ui::HorizontalAlign::Right, ui::VerticalAlign::Middle);
    menu.coinText.emplace_back(&text);
    return text;
}

ui::Text& pageTitle(GameObject& parent, const std::string& text) {
    ui::Text& title = ui::createText(parent, "Title", text, Place::top({0, -14}, {700, 76}), 56, ui::uiStyle().label);
    title.setOutline(3.0f, {0.02f, 0.03f, 0.1f, 0.7f});
    return title;
}

ui::Text& cardText(GameObject& card, const std::string& text, const Place& place, float size) {
    return ui::createText(card, "Message", text, place, size, ui::uiStyle().ink, ui::FontStyle::Regular);
}

}  // namespace content::menu
