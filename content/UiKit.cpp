#include "UiKit.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace content {

engine::GameObject& roomAbove(engine::GameObject& veil, float bottom, float margin) {
    namespace ui = engine::ui;
    ui::RectTransform& room = ui::createElement(veil, "Popup room", ui::Place::fill());
    room.setSizeDelta({-2.0f * margin, -(bottom + 2.0f * margin)});
    room.setAnchoredPosition({0.0f, bottom / 2.0f});
    return room.gameObject();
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
