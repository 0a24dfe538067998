#pragma once
// The common part of the tween components (SlideTween, ScaleTween): a progress from 0 (the start
// value) to 1 (the end value) that moves at 1/duration per second of real time, eased on the way, so
// menus animate while the game is paused (time scale 0).
//
// playForward() heads for the end value and playBackward() for the start value, each from wherever
// the progress is now (a panel closed halfway through opening slides back from where it is). When
// playOnEnable is set (the default), the tween starts again from its start value each time it is
// enabled, which includes its object becoming active: showing a panel plays its entrance. The
// onFinished listeners run when it arrives, with true after playing forward.

#include "engine/core/Component.h"
#include "engine/ui/Easing.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Tweener : public Component {
public:
    double duration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    double delay() const { return delay_; }
    // Real seconds to wait each time it starts playing.
    void setDelay(double seconds) { delay_ = seconds; }
    Ease easing() const { return ease_; }
    void setEasing(Ease ease) { ease_ = ease; }
    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool play) { playOnEnable_ = play; }

    // Enables the component if needed (without starting over from the start value).
    void playForward() { play(true); }
    void playBackward() { play(false); }
    // Jumps to the start or end value and stops.
    void resetToStart() { jumpTo(0.0f); }
    void resetToEnd() { jumpTo(1.0f); }

    bool playing() const { return playing_; }
    bool playingForward() const { return forward_; }
    // 0 at the start value, 1 at the end value.
    float progress() const { return progress_; }

    UiEvent<bool>& onFinished() { return onFinished_; }

    void onEnable() override;
    void update() override;

protected:
    Tweener() = default;
    Tweener(const Tweener&) = default;
    // Sets the animated value for an eased progress.
    virtual void apply(float eased) = 0;

private:
    void play(bool forward);
    void jumpTo(float progress);

    double duration_ = 0.35;
    double delay_ = 0.0;
    Ease ease_ = Ease::OutCubic;
    bool playOnEnable_ = true;
    float progress_ = 0.0f;
    bool forward_ = true;
    bool playing_ = false;
    double delayLeft_ = 0.0;
    bool enablingToPlay_ = false;
    UiEvent<bool> onFinished_;
};

}  // namespace engine::ui
