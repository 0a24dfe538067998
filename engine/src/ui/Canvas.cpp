/*
 * Works out how many window pixels one canvas unit spans, and the canvas size that follows.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Canvas::scaleFactor(int windowWidth, int windowHeight) const {
    if (windowWidth <= 0 || windowHeight <= 0 || reference_.x <= 0.0f || reference_.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(static_cast<float>(windowWidth) / reference_.x);
    const float logHeight = std::log2(static_cast<float>(windowHeight) / reference_.y);
    const float match = std::clamp(match_, 0.0f, 1.0f);
    // Mixing logarithms balances opposite ratios: twice the width and half the height at match 0.5
    // give exp2(0) = 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vec2 Canvas::sizeFor(int windowWidth, int windowHeight) const {
    const float s = scaleFactor(windowWidth, windowHeight);
    return {static_cast<float>(windowWidth) / s, static_cast<float>(windowHeight) / s};
}

}  // namespace engine::ui
