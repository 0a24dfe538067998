/*
 * Builds styled UI objects out of GameObjects and components. The functions stack: createElement
 * makes a child object with a placed RectTransform, createImage and createText add a graphic to
 * one, and panels, dims, buttons and toggles are put together from those. Looks the caller does
 * not pass in come from the one shared uiStyle().
 */
#include "engine/ui/UiBuilder.h"

#include <algorithm>

namespace engine::ui {

// Built on the first call and const from then on, so the reference stays good to keep for the
// length of a builder.
const UiStyle& uiStyle() {
    static const UiStyle style;
    return style;
}

GameObject& createCanvas(World& world, std::string name, int sortOrder) {
    GameObject& canvas = world.createObject(std::move(name));
    canvas.addComponent<Canvas>(sortOrder);
    canvas.addComponent<RectTransform>().stretch();
    return canvas;
}

RectTransform& createElement(GameObject& parent, std::string name, const Place& place) {
    GameObject& object = parent.world().createObject(std::move(name), &parent);
    auto& rt = object.addComponent<RectTransform>();
    rt.setAnchors(place.anchorMin, place.anchorMax);
    rt.setPivot(place.pivot);
    rt.setAnchoredPosition(place.position);
    rt.setSizeDelta(place.size);
    return rt;
}

UiImage& createImage(GameObject& parent, std::string name, const Place& place, const Vec4& color,
                     float cornerRadius) {
    GameObject& object = createElement(parent, std::move(name), place).gameObject();
    auto& image = object.addComponent<UiImage>(color);
    image.setCornerRadius(cornerRadius);
    return image;
}

UiImage& createPanel(GameObject& parent, std::string name, const Place& place) {
    const UiStyle& s = uiStyle();
    UiImage& panel = createImage(parent, std::move(name), place, s.panel, s.panelRadius);
    panel.setShadow({0.0f, -10.0f}, s.panelShadow);
    return panel;
}

UiImage& createDim(GameObject& parent, std::string name) {
    return createImage(parent, std::move(name), Place::fill(), uiStyle().dim);
}

Text& createText(GameObject& parent, std::string name, std::string text, const Place& place, float fontSize,
                 const Vec4& color, FontStyle style) {
    GameObject& object = createElement(parent, std::move(name), place).gameObject();
    auto& label = object.addComponent<Text>(std::move(text), fontSize, style);
    label.setColor(color);
    return label;
}

Button& createButton(GameObject& parent, std::string name, std::string label, const Place& place,
                     const Vec4& face, const Vec4& lip) {
    const UiStyle& s = uiStyle();
    UiImage& image = createImage(parent, std::move(name), place, face, s.buttonRadius);
    // The lip is the image's own shadow in a second colour, moved lipDepth along y, so it needs no
    // object of its own.
    image.setShadow({0.0f, -s.lipDepth}, lip);
    GameObject& object = image.gameObject();
    auto& button = object.addComponent<Button>();
    button.setTargetGraphic(&image);
    if (!label.empty()) {
        // The label takes 42% of the height up to a cap of 44: a height of 80 gives 33.6, and from
        // about 105 on the cap holds. This reads place.size.y as a height, so it suits a place
        // with a fixed height, not one stretched by its anchors.
        const float fontSize = std::min(place.size.y * 0.42f, 44.0f);
        Text& text = createText(object, "Label", std::move(label), Place::fill(6.0f), fontSize, s.label);
        text.setOutline(s.labelOutlineWidth, s.labelOutline);
        text.setWrap(false);
    }
    return button;
}

Toggle& createToggle(GameObject& parent, std::string name, std::string label, const Place& place, bool isOn) {
    const UiStyle& s = uiStyle();
    RectTransform& root = createElement(parent, std::move(name), place);
    GameObject& object = root.gameObject();
    // The whole row takes presses: an invisible image behind the box and the label. A row made tall
    // for a thumb keeps a box of a usual size in its middle.
    object.addComponent<UiImage>(Vec4(0.0f));
    constexpr float kLargestBox = 64.0f;
    // A row 40 high gets a box of 40, a row 100 high one of 64. The corner radii, the checkmark's
    // inset and the label's font size all scale from this number.
    const float box = std::min(place.size.y, kLargestBox);
    UiImage& frame = createImage(object, "Box", Place::at({0.0f, 0.5f}, {0.0f, 0.0f}, {box, box}), s.panel,
                                 box * 0.25f);
    frame.setBorder(4.0f, s.secondary);
    UiImage& check = createImage(frame.gameObject(), "Checkmark", Place::fill(box * 0.2f), s.positive, box * 0.12f);
    auto& toggle = object.addComponent<Toggle>(isOn);
    toggle.setTargetGraphic(&frame);
    toggle.setGraphic(&check);
    if (!label.empty()) {
        Place text = Place::fill();
        text.anchorMin = {0.0f, 0.0f};
        text.anchorMax = {1.0f, 1.0f};
        text.pivot = {0.0f, 0.5f};
        // The anchors span the row, so the size is an amount added to the row's own. Taking box +
        // 16 off the width and moving the left pivot right by as much keeps the right edges
        // together: in a row 300 wide with a box of 64, the label starts at 80 and is 220 wide.
        text.size = {-(box + 16.0f), 0.0f};
        text.position = {box + 16.0f, 0.0f};
        Text& t = createText(object, "Label", std::move(label), text, box * 0.55f, s.ink);
        t.setAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    }
    return toggle;
}

}  // namespace engine::ui
