/*
 * Evaluates piecewise-linear curves of floats and colours. Both types add keys through
 * insertSorted(), so interpolate() can find the span around t by binary search. Outside the keys
 * the nearest end key's value holds, and with no keys the result is all ones.
 */
#include "engine/particles/Curves.h"

#include <algorithm>

namespace engine {

namespace {
// Keys sorted by time: the index of the first key later than t, so keys[i-1]..keys[i] span it.
template <class Key>
size_t spanEnd(const std::vector<Key>& keys, float t) {
    return static_cast<size_t>(
        std::upper_bound(keys.begin(), keys.end(), t, [](float value, const Key& k) { return value < k.time; }) -
        keys.begin());
}

template <class Key, class Value>
Value interpolate(const std::vector<Key>& keys, float t, Value Key::*field, const Value& fallback) {
    if (keys.empty()) return fallback;
    const size_t end = spanEnd(keys, t);
    if (end == 0) return keys.front().*field;
    if (end == keys.size()) return keys.back().*field;
    const Key& a = keys[end - 1];
    const Key& b = keys[end];
    const float span = b.time - a.time;
    // spanEnd() looks for a key strictly later than t, so t on a key gives f = 0 there. Keys at 0
    // and 2 with t = 0.5 give f = 0.25.
    const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    return a.*field + (b.*field - a.*field) * f;
}

template <class Key>
void insertSorted(std::vector<Key>& keys, const Key& key) {
    // A key with an already used time goes after the existing ones, so two keys at one time make a
    // step, and from that time on the one added last counts.
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(spanEnd(keys, key.time)), key);
}
}  // namespace

FloatCurve::FloatCurve(std::initializer_list<Key> keys) {
    for (const Key& k : keys) insertSorted(keys_, k);
}

void FloatCurve::addKey(float time, float value) { insertSorted(keys_, Key{time, value}); }

float FloatCurve::evaluate(float t) const { return interpolate(keys_, t, &Key::value, 1.0f); }

ColourGradient::ColourGradient(std::initializer_list<Key> keys) {
    for (const Key& k : keys) insertSorted(keys_, k);
}

void ColourGradient::addKey(float time, const Vec4& colour) { insertSorted(keys_, Key{time, colour}); }

Vec4 ColourGradient::evaluate(float t) const { return interpolate(keys_, t, &Key::colour, Vec4(1.0f)); }

}  // namespace engine
