/*
 * Maps a tween's progress from 0 to 1 onto an easing curve. The curves are built once into a table
 * indexed by the Ease value, and each call seeks the chosen one to the given fraction.
 */
#include "engine/ui/Easing.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <tweeny/tweeny.h>

namespace engine::ui {

namespace {
// tweeny's durations are 16-bit milliseconds per segment; the curve is kept on a fixed span of
// steps and seeked by fraction, so how long a UI tween lasts never meets that limit.
constexpr uint16_t kSpan = 10000;

template <class Easing>
tweeny::tween<float> curve(Easing easing) {
    return tweeny::from(0.0f).to(1.0f).during(kSpan).via(easing);
}

tweeny::tween<float> makeCurve(Ease e) {
    using E = tweeny::easing;
    switch (e) {
        case Ease::Linear: return curve(E::linear);
        case Ease::InQuad: return curve(E::quadraticIn);
        case Ease::OutQuad: return curve(E::quadraticOut);
        case Ease::InOutQuad: return curve(E::quadraticInOut);
        case Ease::InCubic: return curve(E::cubicIn);
        case Ease::OutCubic: return curve(E::cubicOut);
        case Ease::InOutCubic: return curve(E::cubicInOut);
        case Ease::InSine: return curve(E::sinusoidalIn);
        case Ease::OutSine: return curve(E::sinusoidalOut);
        case Ease::InOutSine: return curve(E::sinusoidalInOut);
        case Ease::InExpo: return curve(E::exponentialIn);
        case Ease::OutExpo: return curve(E::exponentialOut);
        case Ease::InOutExpo: return curve(E::exponentialInOut);
        case Ease::InBack: return curve(E::backIn);
        case Ease::OutBack: return curve(E::backOut);
        case Ease::InOutBack: return curve(E::backInOut);
        case Ease::OutElastic: return curve(E::elasticOut);
        case Ease::OutBounce: return curve(E::bounceOut);
    }
    // Reached only by a value that matches no case above.
    return curve(E::linear);
}

// OutBounce has to stay the last enumerator, with values running from 0 without gaps, or the table
// would not hold every curve.
constexpr size_t kCurveCount = static_cast<size_t>(Ease::OutBounce) + 1;
}  // namespace

float ease(Ease e, float progress) {
    // Built on the first call and kept. Seeking moves a curve's own position, so the table cannot
    // be const.
    static std::array<tweeny::tween<float>, kCurveCount> curves = [] {
        std::array<tweeny::tween<float>, kCurveCount> all;
        for (size_t i = 0; i < kCurveCount; ++i) all[i] = makeCurve(static_cast<Ease>(i));
        return all;
    }();
    // The ends bypass the curve, so progress outside the range is held and a finished tween lands
    // on exactly 1.
    if (progress <= 0.0f) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    return curves[static_cast<size_t>(e)].seek(progress, true);
}

}  // namespace engine::ui
