#pragma once
// Scales an object (a UI element or any scene object) between two scales (see Tweener for playing):
// a panel that pops open, a pulsing reward icon.

#include "engine/ui/Tweener.h"

namespace engine::ui {

class ScaleTween : public Behaviour<ScaleTween, Tweener> {
public:
    ScaleTween() = default;
    ScaleTween(Vec3 from, Vec3 to, double seconds, Ease ease = Ease::OutBack) : from_(from), to_(to) {
        setDuration(seconds);
        setEasing(ease);
    }
    // Uniform scales.
    ScaleTween(float from, float to, double seconds, Ease ease = Ease::OutBack)
        : ScaleTween(Vec3(from), Vec3(to), seconds, ease) {}

    Vec3 from() const { return from_; }
    Vec3 to() const { return to_; }
    void setFrom(Vec3 from) { from_ = from; }
    void setTo(Vec3 to) { to_ = to; }

protected:
    void apply(float eased) override;

private:
    Vec3 from_{1.0f};
    Vec3 to_{1.0f};
};

}  // namespace engine::ui
