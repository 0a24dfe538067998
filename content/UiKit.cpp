/*
 * Builds pieces of screen layout as children of an object the caller passes in, working out sizes
 * and gaps from the arguments once, at creation.
 */
#include "UiKit.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/StarRow.h"
#include "menu/MenuPictures.h"

namespace content {

engine::GameObject& roomAbove(engine::GameObject& veil, float bottom, float margin) {
    namespace ui = engine::ui;
    ui::RectTransform& room = ui::createElement(veil, "Popup room", ui::Place::fill());
    // With bottom 100 and margin 20 the room is 40 narrower and 140 shorter than the veil; the
    // shift up by 50 then leaves 120 free below it and 20 above.
    room.setSizeDelta({-2.0f * margin, -(bottom + 2.0f * margin)});
    room.setAnchoredPosition({0.0f, bottom / 2.0f});
    return room.gameObject();
}

StarRow& starRow(engine::GameObject& parent, const std::string& name, const engine::ui::Place& place) {
    namespace ui = engine::ui;
    ui::RectTransform& row = ui::createElement(parent, name, place);
    auto& stars = row.gameObject().addComponent<StarRow>();
    stars.filled = menu::starFilledPicture();
    stars.empty = menu::starEmptyPicture();
    const float side = place.size.y;
    // The width left over by three square stars is split in two: a 200 by 60 row gets gaps of 10
    // and stars at 0, 70 and 140. In a row narrower than three times its height the gap is
    // negative and the stars overlap.
    const float gap = (place.size.x - 3.0f * side) / 2.0f;
    for (int i = 0; i < 3; ++i) {
        ui::UiImage& star = ui::createImage(row.gameObject(), "Star " + std::to_string(i + 1),
                                            ui::Place::at({0, 0.5f}, {static_cast<float>(i) * (side + gap), 0}, {side, side}),
                                            engine::Vec4(1));
        star.setRaycastTarget(false);
        stars.stars[static_cast<std::size_t>(i)] = &star;
    }
    // Comes after both pictures and the three slots are set, so the row has them when it first
    // shows its empty state.
    stars.show(0);
    return stars;
}

engine::GameObject& titledCard(engine::GameObject& holder, const std::string& name, engine::Vec2 size,
                               const std::string& title, float titleSize, float titleDrop) {
    namespace ui = engine::ui;
    ui::UiImage& card = ui::createPanel(holder, name + " card", ui::Place::centered(size));
    const float height = titleSize * 1.5f;
    ui::createText(card.gameObject(), "Title", title, ui::Place::top({0, -titleDrop}, {size.x - 40, height}), titleSize);
    return card.gameObject();
}

}  // namespace content
