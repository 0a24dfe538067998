#pragma once
// The UI system: lays out every canvas, routes touches (and the mouse, touch 0) to the controls, and
// gives the renderer the frame's UI as a draw list.
//
// Each frame, in beforeUpdate (add it after the InputSystem, which samples input there), it lays out
// for the window size that input uses and routes this frame's touches: a touch that begins goes to
// the topmost raycast target under it, and from there to the nearest control on that object or above
// it; a control that takes a press and is released with the finger still over it is clicked. The
// renderer calls buildDrawList after the scene is drawn; it lays out again (tweens and game code have
// moved things since) and draws canvases by sort order, each in hierarchy order.
//
// Inactive objects, disabled graphics and disabled canvases are neither drawn nor hit.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGeometry.h"

namespace engine::ui {

class Graphic;
class Selectable;

class UiSystem final : public EngineSystem, public UiLayer {
public:
    // Adds itself to the engine's systems; removes itself when destroyed.
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* of(const Engine& engine);

    void beforeUpdate() override;
    void sceneUnloading() override;
    // Replaces the list's contents with the UI for a window of that size.
    void buildDrawList(UiDrawList& out, int windowWidth, int windowHeight) override;

    // Lays out every canvas for a window of that size; hit testing uses the latest layout.
    void layout(int windowWidth, int windowHeight);

    // The edges of the window a phone's notch, rounded corners or home bar may hide, in window pixels:
    // every canvas is laid out in the rest (the safe area), so no control sits under them; the
    // scene still fills the whole window, and so does an element that fills its canvas (a backdrop,
    // a dim), what it holds staying in the safe area. None by default.
    struct SafeArea {
        float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    };
    void setSafeArea(SafeArea insets) { safeArea_ = insets; }
    SafeArea safeArea() const { return safeArea_; }

    // One pointer event in window pixels, routed as beforeUpdate routes touches (for tools and tests
    // that have no input system).
    void pointer(int fingerId, Vec2 position, TouchPhase phase);

    // The topmost raycast target under a window point in the latest layout, or nullptr.
    Graphic* raycast(Vec2 point) const;
    // The control a press at that point goes to (interactable or not), or nullptr.
    Selectable* controlAt(Vec2 point) const;

    struct Element {
        GameObject* object;  // valid while `id` resolves (destruction at the end of a frame)
        ObjectId id;
        UiBox box;
    };
    // Every laid-out element of the latest layout, in drawing order (back to front).
    const std::vector<Element>& elements() const { return elements_; }
    Vec2 layoutWindowSize() const { return layoutSize_; }

    // Clicks delivered so far, and the latest clicked control (for scripts that check a tap landed).
    uint64_t clickCount() const { return clickCount_; }
    ObjectId lastClicked() const { return lastClicked_; }

private:
    void visit(GameObject& object, const UiBox& parent, bool isCanvasRoot);
    void coverTheInsets(const GameObject& canvasRoot, size_t first);
    void release(int fingerId, Vec2 position, bool click);

    Engine* engine_;
    std::vector<Element> elements_;
    Vec2 layoutSize_{0.0f};
    SafeArea safeArea_;
    std::unordered_map<int, Ref<Selectable>> pressed_;
    uint64_t clickCount_ = 0;
    ObjectId lastClicked_;
};

}  // namespace engine::ui
