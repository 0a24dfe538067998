#pragma once
// A component that plays a clip through the audio system. A source plays while its object is active:
// with playOnAwake it starts each time it is enabled (the music object), and it stops when it is
// disabled or its object goes inactive. Its playing state and time are the same with or without a
// sound device; with no audio system at all it keeps them itself, in real time.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Behaviour<AudioSource> {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}
    // A copy has the same clip and settings and is not playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the old one.
    void setClip(std::shared_ptr<const AudioClip> clip);
    bool loop() const { return params_.loop; }
    void setLoop(bool loop);
    float volume() const { return params_.volume; }
    void setVolume(float volume);
    // Playback rate: 2 is an octave up and twice as fast (the engine hum follows the revs with it).
    float pitch() const { return params_.pitch; }
    void setPitch(float pitch);
    // Plays each time the source is enabled on an active object. Set before the source's first update
    // it still counts for that first enable, unless something played or stopped the source meanwhile.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // From the start; a paused source resumes where it was instead.
    void play();
    void stop();
    void pause();
    // Plays a clip over whatever this source plays, to its end (a click, a crash); stop() leaves it.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // Playing and not paused; false once a clip that does not loop has played to its end.
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip.
    double time() const;

    void onEnable() override;
    void start() override;
    void onDisable() override;
    void update() override;

private:
    AudioSystem* system() const;
    void push();
    void releaseVoice();

    std::shared_ptr<const AudioClip> clip_;
    AudioVoiceParams params_;
    bool playOnAwake_ = false;
    bool awaitingFirstPlay_ = false;  // enabled, and neither played nor stopped since

    // Playing through an audio system: the voice and which system it lives on.
    AudioVoiceId voice_ = 0;
    uint64_t systemSerial_ = 0;
    // Playing with no audio system: the playhead kept here.
    bool playingAlone_ = false;
    double timeAlone_ = 0.0;
};

}  // namespace engine
