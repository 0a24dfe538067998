#pragma once
// Building blocks for synthesising the game's sounds at start-up: oscillators, noise, envelopes and
// filters. Oscillators take a phase in cycles (only its fractional part matters) so a sound can be
// written as a function of time; the saw and square take the phase step per sample as well and smooth
// their jumps over it (PolyBLEP), so high notes do not alias into a harsh buzz.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

inline constexpr double kTwoPi = 6.283185307179586;

// Frequency of a MIDI note number (69 is A4, 440 Hz; 60 is middle C).
double midiToHz(double note);

float sine(double phase);
float triangle(double phase);
// `phaseStep` is frequency / sample rate; 0 gives the plain, unsmoothed shape. The square is a pulse of
// `duty` high time, shifted so it averages zero.
float saw(double phase, double phaseStep = 0.0);
float square(double phase, double phaseStep = 0.0, double duty = 0.5);

// White noise in -1..1 from a seed: the same seed gives the same sound.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9e3779b9u) : state_(seed ? seed : 1u) {}
    float next();

private:
    uint32_t state_;
};

// Attack, decay to sustain, and release after the gate closes, in seconds; linear attack, exponential
// decay and release (reaching about -60 dB at their ends) so notes fade like struck strings.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
    // Level at `t` seconds after the note began, for a gate held `gate` seconds.
    float at(double t, double gate) const;
    // How long a note of gate `gate` sounds, release included.
    double length(double gate) const { return gate + release; }
};

// exp-shaped fall from 1 to about 0.001 over `seconds`.
float fall(double t, double seconds);

// One-pole low-pass: smoothing, gentle darkening.
class OnePole {
public:
    OnePole(double cutoffHz, double sampleRate);
    float process(float x);
    void setCutoff(double cutoffHz, double sampleRate);

private:
    float coefficient_ = 0.0f;
    float state_ = 0.0f;
};

// A second-order filter (RBJ cookbook): low-pass, high-pass and band-pass with a resonance Q.
class Biquad {
public:
    static Biquad lowPass(double cutoffHz, double q, double sampleRate);
    static Biquad highPass(double cutoffHz, double q, double sampleRate);
    static Biquad bandPass(double centreHz, double q, double sampleRate);
    float process(float x);
    void reset() { x1_ = x2_ = y1_ = y2_ = 0.0f; }

private:
    static Biquad make(double b0, double b1, double b2, double a0, double a1, double a2);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Filters a buffer that loops: a first pass settles the filter's state on the loop's end, the second
// writes, so the filtered start follows on from the filtered end without a seam.
void filterLoop(std::vector<float>& samples, Biquad filter);

// Scales the clip so its loudest sample reaches `peak`.
void normalise(AudioClip& clip, float peak);
// Fades the last `seconds` to exactly zero, so a sound that does not loop ends without a click.
void fadeOut(AudioClip& clip, double seconds);

}  // namespace engine::synth
