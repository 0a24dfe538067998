/*
 * Each maker fills a mono clip sample by sample: it turns the index into a time in seconds and
 * sums tones and filtered noise under curves that die away. The bells and brass notes are
 * functions of the time since their own start, so one loop can overlap several notes. Filters and
 * noise carry state from one sample to the next, so samples have to be made in order.
 */
#include "audio/CueClips.h"

#include <array>
#include <cmath>
#include <vector>

#include "audio/ClipKit.h"
#include "audio/ClipLengths.h"
#include "engine/audio/AudioSynth.h"

namespace content::audio {

namespace {
using engine::AudioClip;
using namespace engine::synth;

constexpr int kRate = kClipRate;

// A struck bell: a fundamental with its slightly stretched partials, each dying at its own pace.
float bell(double hz, double t) {
    // Time before the note is silence, which lets a caller delay a bell by subtracting from t:
    // with t - 0.12 the second chime adds nothing for the first 0.12 s.
    if (t < 0.0) return 0.0f;
    return (0.6f * sine(hz * t) * fall(t, 0.9) + 0.25f * sine(hz * 2.76 * t) * fall(t, 0.35) +
            0.12f * sine(hz * 5.4 * t) * fall(t, 0.15)) *
           rise(t, 0.002);
}

// A brassy note: a saw softened by its own harmonics, swelling in and held.
float brass(double hz, double t, double length) {
    // The 0.3 s past the length is room for the release. The fanfare's held chord starts at 0.6
    // and lasts 1.2, so it is cut at 2.1 s, inside the 2.2 s clip.
    if (t < 0.0 || t > length + 0.3) return 0.0f;
    const float body = 0.5f * saw(hz * t) + 0.3f * sine(hz * t) + 0.15f * sine(2.0 * hz * t);
    const float release = t > length ? fall(t - length, 0.12) : 1.0f;
    return body * rise(t, 0.03) * release;
}

AudioClip finished(AudioClip clip, float peak) {
    normalise(clip, peak);
    fadeOut(clip, 0.01);
    return clip;
}
}  // namespace

AudioClip makeCheckpointChime() {
    AudioClip clip = monoClip(kCheckpointSeconds);
    const double low = midiToHz(79), high = midiToHz(84);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        clip.samples[i] = bell(low, t) + bell(high, t - 0.12);
    }
    return finished(std::move(clip), 0.45f);
}

AudioClip makeFinishFanfare() {
    AudioClip clip = monoClip(kFinishSeconds);
    // Up the major chord, then the chord held with the octave on top.
    constexpr std::array<int, 4> kRun = {60, 64, 67, 72};
    OnePole soften(3500.0, kRate);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        float s = 0.0f;
        // Starts are 0, 0.14, 0.28 and 0.42 s. Each note holds for 0.12 s, so its release begins
        // just before the next one enters.
        for (size_t n = 0; n < kRun.size(); ++n) s += brass(midiToHz(kRun[n]), t - 0.14 * static_cast<double>(n), 0.12);
        for (int note : {60, 64, 67, 72}) s += 0.5f * brass(midiToHz(note), t - 0.6, 1.2);
        clip.samples[i] = soften.process(s);
    }
    return finished(std::move(clip), 0.5f);
}

AudioClip makeCoinTick() {
    AudioClip clip = monoClip(kCoinSeconds);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        clip.samples[i] = (0.6f * sine(2637.0 * t) + 0.35f * sine(3951.0 * t)) * fall(t, 0.035) * rise(t, 0.0005);
    }
    return finished(std::move(clip), 0.35f);
}

AudioClip makeLandingThump() {
    AudioClip clip = monoClip(kLandingSeconds);
    Noise noise(0x7b1du);
    OnePole dull(500.0, kRate);
    // The phase is summed step by step because the pitch changes: multiplying the current pitch by
    // t would bend the sweep.
    double phase = 0.0;
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Falling from 90 to 45 Hz as the springs take the weight.
        phase += (45.0 + 45.0 * std::exp(-t / 0.06)) / kRate;
        const float body = 0.8f * sine(phase) * fall(t, 0.18);
        const float scuff = 0.6f * dull.process(noise.next()) * fall(t, 0.08);
        clip.samples[i] = (body + scuff) * rise(t, 0.002);
    }
    return finished(std::move(clip), 0.55f);
}

AudioClip makePurchaseRing() {
    AudioClip clip = monoClip(kPurchaseSeconds);
    Noise noise(0x2c9au);
    Biquad drawer = Biquad::bandPass(2400.0, 2.0, kRate);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float rattle = 0.5f * drawer.process(noise.next()) * fall(t, 0.06) * rise(t, 0.001);
        // The rattle starts at once, the bells at 0.05 and 0.1 s, so the drawer is heard before
        // the ring.
        clip.samples[i] = bell(midiToHz(88), t - 0.05) + 0.7f * bell(midiToHz(93), t - 0.1) + rattle;
    }
    return finished(std::move(clip), 0.45f);
}

AudioClip makeSkidLoop() {
    // Whole-hertz parts loop clean over its length; the noise is filtered round the loop.
    AudioClip clip = monoClip(kSkidSeconds);
    Noise noise(0x5b1du);
    std::vector<float> hiss(clip.samples.size());
    for (float& h : hiss) h = noise.next();
    filterLoop(hiss, Biquad::bandPass(1800.0, 3.0, kRate));
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The rubber's squeal wavers round 1.1 kHz.
        const float squeal = 0.25f * sine(1100.0 * t + 0.08 * sine(7.0 * t)) + 0.12f * sine(2200.0 * t);
        // The squeal's level swings between 0.4 and 1.0 five times a second, a whole number of
        // swings per loop.
        clip.samples[i] = hiss[i] * 1.4f + squeal * (0.7f + 0.3f * sine(5.0 * t));
    }
    // Only the level is set here: the fade in finished() would leave a dip at every turn of the
    // loop.
    normalise(clip, 0.4f);
    return clip;
}

}  // namespace content::audio
