#pragma once
// The mixer: voices summed into interleaved stereo float frames. Every call locks, so the main thread
// may start, change and stop voices while the device thread mixes; the device thread touches nothing
// but this object. Volume changes, pauses and stops glide over a few milliseconds so they never click.

#include <mutex>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine::audio {

class Mixer {
public:
    explicit Mixer(int sampleRate);

    // A voice started with `autoRelease` goes by itself when its clip ends (a one-shot sound); any
    // other stays, ended, until stop() so its source can see that it ended.
    AudioVoiceId start(const AudioVoiceParams& params, bool autoRelease = false);
    void change(AudioVoiceId id, const AudioVoiceParams& params);
    // The voice fades out and is gone; its id no longer answers.
    void stop(AudioVoiceId id);
    AudioVoiceStatus status(AudioVoiceId id) const;
    void stopAll();

    // Adds nothing: writes `frames` stereo frames into `out`, advancing every voice.
    void mix(float* out, int frames);
    // Advances every voice by `frames` without producing sound (no device open).
    void advance(int frames);

    void setMasterVolume(float volume);
    float masterVolume() const;
    void setMuted(bool muted);
    bool muted() const;
    int sampleRate() const { return sampleRate_; }
    size_t voiceCount() const;

private:
    struct Voice {
        AudioVoiceId id;
        AudioVoiceParams params;
        double position = 0.0;  // in clip frames
        float gain = 0.0f;      // what is applied now, gliding toward target()
        bool stopping = false;  // released by its source: fades out, then removed
        bool ended = false;
        bool autoRelease = false;
        bool holding() const { return stopping || params.paused; }
        float target() const { return holding() ? 0.0f : params.volume; }
    };
    Voice* find(AudioVoiceId id);
    const Voice* find(AudioVoiceId id) const;
    void mixVoice(Voice& v, float* out, int frames);
    void removeFinished();

    mutable std::mutex mutex_;
    const int sampleRate_;
    const float glide_;  // the most a voice's gain moves in one frame
    std::vector<Voice> voices_;
    AudioVoiceId nextId_ = 1;
    float masterVolume_ = 1.0f;
    bool muted_ = false;
    float masterGain_ = 1.0f;
};

}  // namespace engine::audio
