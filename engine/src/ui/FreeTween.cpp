/*
 * Runs one-off tweens of an object's position or scale as a component that lives on the object
 * while the tween runs. The tween functions read the current value as the start and pass it to
 * start(), which cancels a running tween of the same property before adding the new one. After
 * that update() moves the value, and at the end it destroys the component and calls the completion
 * callback. A TweenHandle looks the component up again on each use, so it reports inactive once
 * the tween has ended.
 */
#include "engine/ui/FreeTween.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

enum class Property { AnchoredPosition, Scale };

// A running free tween, as a component of the object it animates.
class FreeTween : public Behaviour<FreeTween> {
public:
    FreeTween(Property property, Vec3 from, Vec3 to, double seconds, Ease ease, std::function<void()> onComplete)
        : property_(property), from_(from), to_(to), duration_(seconds), ease_(ease),
          onComplete_(std::move(onComplete)) {}

    Property property() const { return property_; }
    bool running() const { return !done_; }

    // Leaves the value where it is: the end value is not applied and onComplete_ is not called.
    // Through done_, a call after the end or a second call does nothing.
    void cancel() {
        if (done_) return;
        done_ = true;
        gameObject().world().destroy(*this);
    }

    void update() override {
        if (done_) return;
        elapsed_ += Time::unscaledDeltaTime();
        // Clamped so that a late frame lands exactly on the end value. A duration of zero finishes
        // on the first update; 0.1 s into 0.4 s gives t = 0.25.
        const float t = duration_ > 0.0 ? static_cast<float>(std::min(1.0, elapsed_ / duration_)) : 1.0f;
        apply(from_ + (to_ - from_) * ease(ease_, t));
        if (t < 1.0f) return;
        // Done before the callback runs, so a callback that starts another tween of this property
        // finds this one finished and its cancel() returns at once.
        done_ = true;
        gameObject().world().destroy(*this);
        if (onComplete_) onComplete_();
    }

private:
    void apply(Vec3 value) {
        if (property_ == Property::Scale) {
            transform().setLocalScale(value);
        } else if (RectTransform* rt = getComponent<RectTransform>()) {
            rt->setAnchoredPosition({value.x, value.y});
        }
    }

    Property property_;
    Vec3 from_;
    Vec3 to_;
    double duration_;
    Ease ease_;
    std::function<void()> onComplete_;
    double elapsed_ = 0.0;
    bool done_ = false;
};

TweenHandle start(GameObject& object, Property property, Vec3 from, Vec3 to, double seconds, Ease ease,
                  std::function<void()> onComplete) {
    for (FreeTween* running : object.getComponents<FreeTween>())
        if (running->property() == property) running->cancel();
    auto& tween = object.addComponent<FreeTween>(property, from, to, seconds, ease, std::move(onComplete));
    return TweenHandle(&tween);
}

}  // namespace

bool TweenHandle::active() const {
    auto* tween = dynamic_cast<FreeTween*>(tween_.get());
    return tween && tween->running();
}

void TweenHandle::cancel() {
    if (auto* tween = dynamic_cast<FreeTween*>(tween_.get())) tween->cancel();
}

TweenHandle tweenAnchoredPosition(RectTransform& target, Vec2 to, double seconds, Ease ease,
                                  std::function<void()> onComplete) {
    const Vec2 from = target.anchoredPosition();
    return start(target.gameObject(), Property::AnchoredPosition, {from, 0.0f}, {to, 0.0f}, seconds, ease,
                 std::move(onComplete));
}

TweenHandle tweenScale(GameObject& target, Vec3 to, double seconds, Ease ease, std::function<void()> onComplete) {
    return start(target, Property::Scale, target.transform().localScale(), to, seconds, ease, std::move(onComplete));
}

TweenHandle tweenScale(RectTransform& target, Vec3 to, double seconds, Ease ease, std::function<void()> onComplete) {
    return tweenScale(target.gameObject(), to, seconds, ease, std::move(onComplete));
}

}  // namespace engine::ui
