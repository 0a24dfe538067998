#pragma once
// Easing curves for UI tweens: progress 0..1 in, eased progress out (0 at 0, 1 at 1; Back and Elastic
// overshoot in between). The curves are tweeny's.

namespace engine::ui {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    OutElastic,
    OutBounce,
};

float ease(Ease curve, float progress);

}  // namespace engine::ui
