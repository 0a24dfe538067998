#pragma once
// A tiny sequencer: tracks of notes on a beat grid, each played by an instrument (a function of time
// since the note began), rendered into one stereo clip that loops. Whatever sounds past the loop's end
// (release tails, echoes of the last notes) is folded back onto its start, and track filters run over
// the loop twice so their state at the start is their state at the end: the clip has no seam.

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

struct SequencedNote {
    double beat = 0.0;   // start, in beats from the loop's start
    double beats = 1.0;  // how long the key is held
    double note = 60.0;  // MIDI note number (fractions detune)
    float velocity = 1.0f;
};

struct NoteContext {
    double t;           // seconds since the note began
    double frequency;   // Hz
    double gate;        // seconds the key is held
    float velocity;
    double sampleRate;  // for band-limited oscillators: their phase step is frequency / sampleRate
};

struct Instrument {
    std::function<float(const NoteContext&)> voice;
    // Seconds a note goes on sounding after its gate closes.
    double tail = 0.2;
};

struct Track {
    Instrument instrument;
    std::vector<SequencedNote> notes;
    float gain = 1.0f;
    float pan = 0.0f;         // -1 left .. 1 right
    double lowPassHz = 0.0;   // 0: no filter
    double highPassHz = 0.0;  // 0: no filter
};

class Sequencer {
public:
    Sequencer(double beatsPerMinute, double lengthInBeats, int sampleRate = 48000);

    double secondsPerBeat() const { return 60.0 / bpm_; }
    size_t frames() const;
    void addTrack(Track track) { tracks_.push_back(std::move(track)); }

    AudioClip renderLoop() const;

private:
    std::vector<float> renderTrack(const Track& track) const;

    double bpm_;
    double lengthInBeats_;
    int sampleRate_;
    std::vector<Track> tracks_;
};

}  // namespace engine::synth
