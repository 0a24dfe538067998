/*
 * Moves a progress value between 0 and 1 in either direction and passes its eased value to
 * apply(). play() and onEnable() start it, update() advances it once the delay is over, and
 * jumpTo() sets it and stops without notifying.
 */
#include "engine/ui/Tweener.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine::ui {

void Tweener::play(bool forward) {
    forward_ = forward;
    playing_ = true;
    delayLeft_ = delay_;
    if (!enabled()) {
        // Keeps onEnable() from rewinding progress_ and forcing the direction forward when it runs
        // because of this call.
        enablingToPlay_ = true;
        setEnabled(true);
        enablingToPlay_ = false;
    }
}

void Tweener::jumpTo(float progress) {
    progress_ = progress;
    playing_ = false;
    apply(ease(ease_, progress_));
}

void Tweener::onEnable() {
    if (enablingToPlay_ || !playOnEnable_) return;
    progress_ = 0.0f;
    forward_ = true;
    playing_ = true;
    delayLeft_ = delay_;
    // At the start value at once, so a panel never shows a frame at its resting place first.
    apply(ease(ease_, 0.0f));
}

void Tweener::update() {
    if (!playing_) return;
    double dt = Time::unscaledDeltaTime();
    if (delayLeft_ > 0.0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0) return;
        // Time beyond the delay counts for the tween: 0.010 s left and a frame of 0.016 s leave
        // 0.006 s.
        dt = -delayLeft_;
        delayLeft_ = 0.0;
    }
    const float step = duration_ > 0.0 ? static_cast<float>(dt / duration_) : 1.0f;
    progress_ = std::clamp(progress_ + (forward_ ? step : -step), 0.0f, 1.0f);
    apply(ease(ease_, progress_));
    if (progress_ == (forward_ ? 1.0f : 0.0f)) {
        // Cleared before the listeners run, so a play() from one of them stays in effect.
        playing_ = false;
        onFinished_.invoke(forward_);
    }
}

}  // namespace engine::ui
