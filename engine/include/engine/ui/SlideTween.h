#pragma once
// Slides a UI element's anchored position between two points (see Tweener for playing).

#include "engine/ui/Tweener.h"

namespace engine::ui {

class SlideTween : public Behaviour<SlideTween, Tweener> {
public:
    SlideTween() = default;
    SlideTween(Vec2 from, Vec2 to, double seconds, Ease ease = Ease::OutCubic) : from_(from), to_(to) {
        setDuration(seconds);
        setEasing(ease);
    }

    Vec2 from() const { return from_; }
    Vec2 to() const { return to_; }
    void setFrom(Vec2 from) { from_ = from; }
    void setTo(Vec2 to) { to_ = to; }

protected:
    void apply(float eased) override;

private:
    Vec2 from_{0.0f};
    Vec2 to_{0.0f};
};

}  // namespace engine::ui
