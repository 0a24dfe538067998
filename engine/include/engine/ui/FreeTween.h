#pragma once
// One-off tweens started from code: move a UI element's anchored position, or scale an object, from
// where it is now to a value over some seconds of real time (so they run while the game is paused).
//
//     auto handle = ui::tweenAnchoredPosition(coinIcon, {0, 40}, 0.25, ui::Ease::OutBack,
//                                             [] { Log::info("arrived"); });
//     handle.cancel();   // stops it where it is
//
// A tween lives on its object: it pauses while the object is inactive and ends with it. A new tween of
// the same kind on the same object replaces the one running, so two never fight over one value.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Easing.h"

namespace engine::ui {

class RectTransform;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Component* tween) : tween_(tween) {}

    // Still running: not finished, not cancelled, its object not destroyed.
    bool active() const;
    // Stops it where it is; its completion callback does not run.
    void cancel();

private:
    Ref<Component> tween_;
};

TweenHandle tweenAnchoredPosition(RectTransform& target, Vec2 to, double seconds, Ease ease = Ease::OutCubic,
                                  std::function<void()> onComplete = {});
TweenHandle tweenScale(GameObject& target, Vec3 to, double seconds, Ease ease = Ease::OutCubic,
                       std::function<void()> onComplete = {});
TweenHandle tweenScale(RectTransform& target, Vec3 to, double seconds, Ease ease = Ease::OutCubic,
                       std::function<void()> onComplete = {});

}  // namespace engine::ui
