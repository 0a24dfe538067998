#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "engine/compat/BitCast.h"

namespace engine::synth {

namespace {
double fraction(double phase) { return phase - std::floor(phase); }

// The PolyBLEP correction near a jump at phase 0 of a unit step, over one sample each side.
double polyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// ln(1000): an exponential that falls by this many time constants reaches -60 dB.
constexpr double kSixtyDecibels = 6.907755278982137;

// e^-x for x >= 0, to about 1e-5: plenty for envelopes, and much cheaper than std::exp, which the
// start-up synthesis would otherwise call millions of times.
double decayingExp(double x) {
    if (x > 80.0) return 0.0;
    const double y = -x * 1.4426950408889634;  // log2(e)
    const double whole = std::floor(y);
    const double f = y - whole;
    // 2^f by its Taylor series in f*ln2, exact enough on [0, 1).
    const double p =
        1.0 + f * (0.6931471805599453 +
                   f * (0.2402265069591007 +
                        f * (0.05550410866482158 +
                             f * (0.009618129107628477 + f * (0.0013333558146428443 + f * 0.00015403530393381606)))));
    // 2^whole straight into the exponent bits (whole is in -116..0 here, a normal double).
    const auto bits = static_cast<uint64_t>(static_cast<int64_t>(whole) + 1023) << 52;
    return p * compat::bit_cast<double>(bits);
}
}  // namespace

double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

namespace {
// A sine table read with linear interpolation: its error (below -140 dB) is far under what 16-bit
// output can carry, and it is several times cheaper than std::sin for the start-up synthesis.
constexpr int kSineTableSize = 4096;
const std::vector<float>& sineTable() {
    static const std::vector<float> table = [] {
        std::vector<float> t(kSineTableSize + 1);
        for (int i = 0; i <= kSineTableSize; ++i)
            t[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
        return t;
    }();
    return table;
}
}  // namespace

float sine(double phase) {
    static const std::vector<float>& table = sineTable();
    const double at = fraction(phase) * kSineTableSize;
    const auto index = static_cast<size_t>(at);
    const auto frac = static_cast<float>(at - static_cast<double>(index));
    return table[index] + (table[index + 1] - table[index]) * frac;
}

float triangle(double phase) {
    const double t = fraction(phase);
    return static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
}

float saw(double phase, double phaseStep) {
    const double t = fraction(phase);
    return static_cast<float>(2.0 * t - 1.0 - polyBlep(t, phaseStep));
}

float square(double phase, double phaseStep, double duty) {
    const double t = fraction(phase);
    double v = t < duty ? 1.0 : -1.0;
    v += polyBlep(t, phaseStep);
    v -= polyBlep(fraction(t - duty + 1.0), phaseStep);
    // Centred on zero whatever the duty, so narrow pulses add no offset to a mix.
    return static_cast<float>(v - (2.0 * duty - 1.0));
}

float Noise::next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float Envelope::at(double t, double gate) const {
    if (t < 0.0) return 0.0f;
    auto held = [this](double s) {
        if (s < attack) return attack > 0.0 ? s / attack : 1.0;
        const double d = s - attack;
        return sustain + (1.0 - sustain) * (decay > 0.0 ? decayingExp(kSixtyDecibels * d / decay) : 0.0);
    };
    if (t < gate) return static_cast<float>(held(t));
    const double r = t - gate;
    if (release <= 0.0 || r >= release) return 0.0f;
    // The release falls exponentially and is pulled to exactly zero at its end so no tail clicks off.
    const double curve = decayingExp(kSixtyDecibels * r / release);
    const double floorLevel = std::exp(-kSixtyDecibels);
    return static_cast<float>(held(gate) * (curve - floorLevel) / (1.0 - floorLevel));
}

float fall(double t, double seconds) {
    if (t < 0.0) return 0.0f;
    return static_cast<float>(decayingExp(kSixtyDecibels * t / seconds));
}

OnePole::OnePole(double cutoffHz, double sampleRate) { setCutoff(cutoffHz, sampleRate); }

void OnePole::setCutoff(double cutoffHz, double sampleRate) {
    coefficient_ = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate));
}

float OnePole::process(float x) {
    state_ += coefficient_ * (x - state_);
    return state_;
}

Biquad Biquad::make(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    f.b0_ = static_cast<float>(b0 / a0);
    f.b1_ = static_cast<float>(b1 / a0);
    f.b2_ = static_cast<float>(b2 / a0);
    f.a1_ = static_cast<float>(a1 / a0);
    f.a2_ = static_cast<float>(a2 / a0);
    return f;
}

Biquad Biquad::lowPass(double cutoffHz, double q, double sampleRate) {
    const double w = kTwoPi * cutoffHz / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double cw = std::cos(w);
    return make((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::highPass(double cutoffHz, double q, double sampleRate) {
    const double w = kTwoPi * cutoffHz / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double cw = std::cos(w);
    return make((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

Biquad Biquad::bandPass(double centreHz, double q, double sampleRate) {
    const double w = kTwoPi * centreHz / sampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double cw = std::cos(w);
    return make(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
}

float Biquad::process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void filterLoop(std::vector<float>& samples, Biquad filter) {
    for (float s : samples) filter.process(s);
    for (float& s : samples) s = filter.process(s);
}

void normalise(AudioClip& clip, float peak) {
    float loudest = 0.0f;
    for (float s : clip.samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& s : clip.samples) s *= scale;
}

void fadeOut(AudioClip& clip, double seconds) {
    const size_t frames = clip.frames();
    const auto fade = std::min(frames, static_cast<size_t>(seconds * clip.sampleRate));
    const auto channels = static_cast<size_t>(clip.channels);
    for (size_t i = 0; i < fade; ++i) {
        const size_t frame = frames - fade + i;
        // Reaches zero on the last frame itself.
        const float gain = fade > 1 ? 1.0f - static_cast<float>(i) / static_cast<float>(fade - 1) : 0.0f;
        for (size_t c = 0; c < channels; ++c) clip.samples[frame * channels + c] *= gain;
    }
}

}  // namespace engine::synth
