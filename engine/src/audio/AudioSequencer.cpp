#include "engine/audio/AudioSequencer.h"

#include <cmath>

#include "engine/audio/AudioSynth.h"

namespace engine::synth {

Sequencer::Sequencer(double beatsPerMinute, double lengthInBeats, int sampleRate)
    : bpm_(beatsPerMinute), lengthInBeats_(lengthInBeats), sampleRate_(sampleRate) {}

size_t Sequencer::frames() const {
    return static_cast<size_t>(std::llround(lengthInBeats_ * secondsPerBeat() * sampleRate_));
}

std::vector<float> Sequencer::renderTrack(const Track& track) const {
    const size_t length = frames();
    std::vector<float> out(length, 0.0f);
    if (length == 0 || !track.instrument.voice) return out;
    const double rate = sampleRate_;
    for (const SequencedNote& n : track.notes) {
        NoteContext context{0.0, midiToHz(n.note), n.beats * secondsPerBeat(), n.velocity, rate};
        const auto first = static_cast<size_t>(std::llround(n.beat * secondsPerBeat() * rate));
        const auto count = static_cast<size_t>(std::ceil((context.gate + track.instrument.tail) * rate));
        for (size_t i = 0; i < count; ++i) {
            context.t = static_cast<double>(i) / rate;
            out[(first + i) % length] += track.instrument.voice(context);
        }
    }
    if (track.lowPassHz > 0.0) filterLoop(out, Biquad::lowPass(track.lowPassHz, 0.7071, rate));
    if (track.highPassHz > 0.0) filterLoop(out, Biquad::highPass(track.highPassHz, 0.7071, rate));
    return out;
}

AudioClip Sequencer::renderLoop() const {
    AudioClip clip;
    clip.sampleRate = sampleRate_;
    clip.channels = 2;
    const size_t length = frames();
    clip.samples.assign(length * 2, 0.0f);
    // One track at a time, each mixed in and let go before the next is made: the loop is made off
    // the start's path, on a thread of low priority, so what counts is the memory it holds at once
    // (a track's samples, not every track's), not how soon it is done.
    for (const Track& track : tracks_) {
        const std::vector<float> mono = renderTrack(track);
        // Equal-power pan: the centre is 3 dB down on each side, so a sound keeps its loudness as it moves.
        const double angle = (static_cast<double>(track.pan) + 1.0) * 0.25 * 3.14159265358979;
        const auto left = static_cast<float>(std::cos(angle) * track.gain);
        const auto right = static_cast<float>(std::sin(angle) * track.gain);
        for (size_t i = 0; i < length; ++i) {
            clip.samples[i * 2] += mono[i] * left;
            clip.samples[i * 2 + 1] += mono[i] * right;
        }
    }
    return clip;
}

}  // namespace engine::synth
