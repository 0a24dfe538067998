#pragma once
// Values that change over a normalised time 0..1 (a particle's life, a tween's progress): a float curve
// and a colour gradient, both piecewise linear between keys. Before the first key the first key's
// value holds, after the last key the last one's; with no keys a curve reads 1 and a gradient white.

#include <initializer_list>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

class FloatCurve {
public:
    struct Key {
        float time;  // 0..1
        float value;
    };

    FloatCurve() = default;
    // Keys in any order; they are kept sorted by time.
    FloatCurve(std::initializer_list<Key> keys);
    static FloatCurve constant(float value) { return FloatCurve{{0.0f, value}}; }
    static FloatCurve linear(float from, float to) { return FloatCurve{{0.0f, from}, {1.0f, to}}; }

    void addKey(float time, float value);
    float evaluate(float t) const;
    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

class ColourGradient {
public:
    struct Key {
        float time;   // 0..1
        Vec4 colour;  // straight RGBA, 0..1
    };

    ColourGradient() = default;
    ColourGradient(std::initializer_list<Key> keys);
    static ColourGradient constant(const Vec4& colour) { return ColourGradient{{0.0f, colour}}; }
    static ColourGradient fade(const Vec4& from, const Vec4& to) { return ColourGradient{{0.0f, from}, {1.0f, to}}; }

    void addKey(float time, const Vec4& colour);
    Vec4 evaluate(float t) const;
    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
