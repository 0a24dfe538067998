#pragma once
// The audio system: an SDL audio device (float 32, 48 kHz, stereo) fed by the mixer from SDL's audio
// thread. The application creates one, calls open() when it wants sound, and adds it to the engine:
//
//   engine::AudioSystem audio;
//   if (!headless) audio.open();   // false: no device; the game goes on silently
//   engine.addSystem(audio);
//
// Without an open device (headless runs, CI, no sound card) the voices still advance in real time,
// once a frame, so sources report the same playing state and time as they would with sound.
// AudioSource components find the newest living audio system through current().

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Engine.h"

namespace engine {

namespace audio {
class Mixer;
}

class AudioSystem final : public EngineSystem {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The newest audio system still alive, or nullptr.
    static AudioSystem* current();

    // Opens the default device and starts it. Returns false, with one ordinary log line, when there is
    // no audio (no driver, no device); that is not an error.
    bool open();
    // The same, on a thread of its own: finding no device can take a tenth of a second (the sound
    // server is asked, then each driver), which the first screen should not wait for. Until the device
    // is ready the voices advance as without one; the first frame after, it takes over. Without
    // threads (the web build) it opens at once: the browser's audio is there without a search.
    void openInBackground();
    void close();
    bool isOpen() const { return device_ != 0; }

    // Applied on top of every source's volume, gliding so a change never clicks.
    void setMasterVolume(float volume);
    float masterVolume() const;
    void setMuted(bool muted);
    bool muted() const;

    // Mixes the next `frames` stereo frames (interleaved left, right) as the device would be fed, for
    // tests and tools. Not for use while the device is open: the device thread takes its frames too.
    void mix(float* out, int frames);

    // Voices, for AudioSource.
    AudioVoiceId startVoice(const AudioVoiceParams& params);
    // A sound that plays to its end and is then forgotten.
    void playOneShot(const AudioVoiceParams& params);
    void changeVoice(AudioVoiceId id, const AudioVoiceParams& params);
    void stopVoice(AudioVoiceId id);
    AudioVoiceStatus voiceStatus(AudioVoiceId id) const;
    size_t voiceCount() const;
    // Tells one audio system's voices from another's (a source may outlive the system it played on).
    uint64_t serial() const { return serial_; }

    // Advances the voices by the frame's real time when no device is open.
    void beforeUpdate() override;

private:
    static void deviceCallback(void* self, uint8_t* stream, int bytes);
    // Starts the subsystem and opens the device paused; 0 when there is none (logged).
    uint32_t openDevice(bool& initialisedSubsystem);
    // Starts the device the background opening found, once it is done.
    void takeOverFromOpener();

    std::unique_ptr<audio::Mixer> mixer_;
    uint32_t device_ = 0;
    bool initialisedSubsystem_ = false;
    std::thread opener_;
    std::atomic<bool> openerDone_{false};
    uint32_t openedDevice_ = 0;          // written by the opener before openerDone_
    bool openerInitialisedSubsystem_ = false;
    double pendingFrames_ = 0.0;
    uint64_t serial_;
    AudioSystem* previous_ = nullptr;
};

}  // namespace engine
