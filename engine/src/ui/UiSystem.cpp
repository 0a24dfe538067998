/*
 * Lays out the canvases of an engine's world, paints them into a draw list and routes fingers to
 * the controls on them. A layout walks the enabled root canvases and fills elements_ with parents
 * before children: read forwards that is the paint order, read backwards the hit order. Drawing
 * and finger routing both lay out anew before they use the list, while hit tests read whatever the
 * last layout left and find nothing if it is empty. pressed_ ties a finger to the control it went
 * down on until release takes the entry out.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "UiAtlas.h"
#include "UiPainter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {
// Built on first use, so it is ready even for a system constructed during static initialisation.
// It holds plain pointers, which is why the destructor has to take its entry out.
std::vector<std::pair<const Engine*, UiSystem*>>& registry() {
    static std::vector<std::pair<const Engine*, UiSystem*>> systems;
    return systems;
}

// The search starts at the parent, so a canvas does not find itself. A nested canvas gets no root
// box of its own: visit reaches it as an ordinary child of the outer one.
bool isRootCanvas(const Canvas& canvas) {
    const GameObject* parent = canvas.gameObject().parent();
    return !parent || !parent->getComponentInParent<Canvas>();
}
}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(&engine) {
    engine.addSystem(*this);
    registry().emplace_back(&engine, this);
}

UiSystem::~UiSystem() {
    std::erase_if(registry(), [this](const auto& entry) { return entry.second == this; });
}

UiSystem* UiSystem::of(const Engine& engine) {
    for (const auto& [e, system] : registry())
        if (e == &engine) return system;
    return nullptr;
}

void UiSystem::layout(int windowWidth, int windowHeight) {
    elements_.clear();
    layoutSize_ = {static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    std::vector<Canvas*> canvases;
    for (Canvas* c : engine_->world().findObjectsOfType<Canvas>())
        if (c->enabled() && isRootCanvas(*c)) canvases.push_back(c);
    // Lower orders come first, so they are painted first and hit last; the stable sort keeps
    // canvases of equal order as they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    // The safe area, never less than a pixel; insets that leave none are ignored.
    const float left = std::max(safeArea_.left, 0.0f), right = std::max(safeArea_.right, 0.0f);
    const float top = std::max(safeArea_.top, 0.0f), bottom = std::max(safeArea_.bottom, 0.0f);
    // Both axes must leave more than a pixel, or all four insets are dropped. In a window 1280
    // wide, insets of 60 and 40 leave 1180; 640 and 640 add up to 1280, which is not below 1279,
    // so the whole window is used.
    const bool inset = left + right < layoutSize_.x - 1.0f && top + bottom < layoutSize_.y - 1.0f;
    const int safeWidth = inset ? static_cast<int>(std::lround(layoutSize_.x - left - right)) : windowWidth;
    const int safeHeight = inset ? static_cast<int>(std::lround(layoutSize_.y - top - bottom)) : windowHeight;
    for (Canvas* canvas : canvases) {
        const float scale = canvas->scaleFactor(safeWidth, safeHeight);
        UiBox root;
        root.layout.max = canvas->sizeFor(safeWidth, safeHeight);
        // The origin is the lower left corner of the area, with window y counted downwards: a
        // height of 720 and a bottom inset of 20 put it at y = 700.
        root.mapping.origin = inset ? Vec2(left, layoutSize_.y - bottom) : Vec2(0.0f, layoutSize_.y);
        root.mapping.scale = Vec2(scale);
        root.rect = root.mapping.apply(root.layout);
        // Marks where this canvas's elements begin, so that coverTheInsets leaves those of earlier
        // canvases alone.
        const size_t first = elements_.size();
        visit(canvas->gameObject(), root, true);
        if (inset) coverTheInsets(canvas->gameObject(), first);
    }
}

// A backdrop or a dim that fills its canvas fills the whole window, under the notch too (drawn and
// taking touches there, so nothing shows or is reached through the edges); what it holds stays laid
// out in the safe area.
void UiSystem::coverTheInsets(const GameObject& canvasRoot, size_t first) {
    const UiRect window{0.0f, 0.0f, layoutSize_.x, layoutSize_.y};
    for (size_t i = first; i < elements_.size(); ++i) {
        Element& e = elements_[i];
        // Only direct children of the canvas can cover the window. Their children already got
        // their boxes in visit, so changing this rect does not move them.
        if (e.object->parent() != &canvasRoot) continue;
        const RectTransform* rt = e.object->getComponent<RectTransform>();
        if (rt && rt->anchorMin() == Vec2(0.0f) && rt->anchorMax() == Vec2(1.0f) && rt->sizeDelta() == Vec2(0.0f) &&
            rt->anchoredPosition() == Vec2(0.0f) && rt->localScale() == Vec2(1.0f))
            e.box.rect = window;
    }
}

// Depth first, each object before its children. An inactive object, or one queued for destruction,
// drops out with its whole subtree, so it is neither painted nor hit. An object without a
// RectTransform passes its parent's box on unchanged, and the canvas root keeps the box layout
// made for it.
void UiSystem::visit(GameObject& object, const UiBox& parent, bool isCanvasRoot) {
    if (!object.activeSelf() || object.destroyQueued()) return;
    UiBox box = parent;
    RectTransform* rt = object.getComponent<RectTransform>();
    if (rt && !isCanvasRoot) {
        box.layout = rt->layoutIn(parent.layout);
        // The pivot is a fraction of the box, turned into a point in layout units: min (100, 50),
        // size (200, 100) and pivot (0.5, 0.5) give (200, 100). The scale goes into the mapping,
        // so children inherit it while box.layout stays unscaled.
        const Vec2 pivot = box.layout.min + box.layout.size() * rt->pivot();
        box.mapping = parent.mapping.scaledAbout(pivot, rt->localScale() * rt->fitScaleIn(parent.layout));
        box.rect = box.mapping.apply(box.layout);
    }
    if (rt) rt->setLayoutResult(box.layout, box.mapping);
    for (const auto& c : object.components())
        if (auto* s = dynamic_cast<Selectable*>(c.get())) s->refreshLook();
    // The id is kept beside the pointer so that raycast can tell whether the object still exists
    // before it follows the pointer.
    elements_.push_back({&object, object.id(), box});
    for (GameObject* child : object.children()) visit(*child, box, false);
}

void UiSystem::buildDrawList(UiDrawList& out, int windowWidth, int windowHeight) {
    layout(windowWidth, windowHeight);
    // Baking a glyph may grow the atlas, which moves the texture coordinates of what was drawn before
    // it in this list: draw again then (the second pass finds every glyph baked).
    for (int attempt = 0; attempt < 3; ++attempt) {
        out.clear();
        // Read before painting: if the number differs afterwards, the coordinates written in this
        // pass may be stale and the list is started afresh.
        const uint64_t generation = UiAtlas::instance().layoutGeneration();
        UiPainter painter(out);
        for (const Element& e : elements_)
            for (const auto& c : e.object->components())
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) g->paint(painter, e.box);
        if (UiAtlas::instance().layoutGeneration() == generation) return;
    }
}

// Walks elements and their components backwards, so what was painted last is hit first. Graphics
// that are disabled or not raycast targets let the point through to what lies beneath.
Graphic* UiSystem::raycast(Vec2 point) const {
    for (auto e = elements_.rbegin(); e != elements_.rend(); ++e) {
        // The id must resolve before e->object is touched, since an object may have been destroyed
        // after the layout.
        if (!e->box.rect.contains(point) || !ObjectTable::resolve(e->id)) continue;
        const auto& components = e->object->components();
        for (auto c = components.rbegin(); c != components.rend(); ++c)
            if (auto* g = dynamic_cast<Graphic*>(c->get()); g && g->enabled() && g->raycastTarget()) return g;
    }
    return nullptr;
}

// Takes the topmost graphic and climbs from it to the nearest enabled Selectable, so a touch on a
// button's label reaches the button. A graphic with no such control above it still blocks whatever
// lies under it. The climb ends with the root canvas, whose own components are looked at too.
Selectable* UiSystem::controlAt(Vec2 point) const {
    Graphic* hit = raycast(point);
    if (!hit) return nullptr;
    for (GameObject* o = &hit->gameObject(); o; o = o->parent()) {
        for (const auto& c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled()) return s;
        if (o->getComponent<Canvas>() && isRootCanvas(*o->getComponent<Canvas>())) break;
    }
    return nullptr;
}

void UiSystem::pointer(int fingerId, Vec2 position, TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: {
            // A press still held under this finger id is dropped without a click before the new
            // one is recorded.
            release(fingerId, position, false);
            Selectable* control = controlAt(position);
            if (control && control->acceptsClicks()) {
                pressed_[fingerId] = control;
                control->setPressed(true);
            }
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Sliding off the control only shows it unpressed; the entry stays, so sliding back
            // presses it again. No other control takes over the finger meanwhile.
            if (auto it = pressed_.find(fingerId); it != pressed_.end())
                if (Selectable* control = it->second.get()) control->setPressed(controlAt(position) == control);
            break;
        case TouchPhase::Ended: release(fingerId, position, true); break;
        case TouchPhase::Canceled: release(fingerId, position, false); break;
    }
}

// Ends a finger's press, if it has one. A click needs the finger to lift over the same control it
// went down on, and the control to accept clicks still. The entry is erased first and click()
// comes last, so a listener that unloads the scene and clears pressed_ does not disturb this
// method.
void UiSystem::release(int fingerId, Vec2 position, bool click) {
    auto it = pressed_.find(fingerId);
    if (it == pressed_.end()) return;
    Selectable* control = it->second.get();
    pressed_.erase(it);
    if (!control) return;
    control->setPressed(false);
    if (click && controlAt(position) == control && control->acceptsClicks()) {
        ++clickCount_;
        lastClicked_ = control->id();
        control->click();
    }
}

void UiSystem::beforeUpdate() {
    const int count = Input::touchCount();
    // Hit testing needs this frame's layout; with no finger down and none held there is nothing to
    // route, and drawing lays the canvases out again anyway (a headless frame skips the work).
    if (count == 0 && pressed_.empty()) return;
    const glm::ivec2 size = Input::windowSize();
    layout(size.x, size.y);
    std::vector<int> down;
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::getTouch(i);
        pointer(touch.fingerId, touch.position, touch.phase);
        down.push_back(touch.fingerId);
    }
    // A finger the input no longer reports was lifted without an end we saw: no click.
    std::vector<int> lost;
    // Collected first because release erases from pressed_, which must not happen while this loop
    // runs over it.
    for (const auto& [finger, control] : pressed_)
        if (std::find(down.begin(), down.end(), finger) == down.end()) lost.push_back(finger);
    for (int finger : lost) release(finger, {}, false);
}

// Forgets presses without a click and empties the hit list, so nothing of the old scene can be hit
// before the next layout.
void UiSystem::sceneUnloading() {
    pressed_.clear();
    elements_.clear();
}

}  // namespace engine::ui
