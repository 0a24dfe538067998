/*
 * Connects the mixer to an SDL output device and keeps voices moving when there is none. The
 * device is opened either directly or on a helper thread, whose result is adopted by the next
 * open() or beforeUpdate() that finds it ready. Once the device runs, its callback pulls frames
 * from the mixer; until then beforeUpdate() advances the voices by the engine clock. Voice and
 * volume calls pass straight to the mixer, which locks internally because the device thread shares
 * it.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "Mixer.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
AudioSystem* g_current = nullptr;
uint64_t g_nextSerial = 1;
// About 10 ms at 48 kHz: short enough for a crash to sound with its impact, long enough not to starve.
constexpr Uint16 kDeviceBufferFrames = 512;
}  // namespace

AudioSystem::AudioSystem()
    : mixer_(std::make_unique<audio::Mixer>(kSampleRate)), serial_(g_nextSerial++), previous_(g_current) {
    g_current = this;
}

AudioSystem::~AudioSystem() {
    // The device callback mixes through mixer_, so the device must be closed before the members
    // are destroyed.
    close();
    // Systems are made and dropped in nested order (an application's, a test's).
    if (g_current == this) g_current = previous_;
}

AudioSystem* AudioSystem::current() { return g_current; }

uint32_t AudioSystem::openDevice(bool& initialisedSubsystem) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::info(std::string("no audio: ") + SDL_GetError());
            return 0;
        }
        // Set only when this call started the subsystem, so close() doesn't quit one that other
        // code had already initialised.
        initialisedSubsystem = true;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kDeviceBufferFrames;
    want.callback = [](void* self, Uint8* stream, int bytes) { deviceCallback(self, stream, bytes); };
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts if the device differs, so the mixer always makes this format.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) Log::info(std::string("no audio device: ") + SDL_GetError());
    return device;
}

bool AudioSystem::open() {
    if (isOpen()) return true;
    // A background open still in progress is waited for, so a second device isn't opened beside
    // it.
    if (opener_.joinable()) {
        opener_.join();
        takeOverFromOpener();
        return isOpen();
    }
    device_ = openDevice(initialisedSubsystem_);
    if (device_ == 0) {
        // The subsystem may have started even though no device opened; close() shuts it down
        // again.
        close();
        return false;
    }
    // SDL opens devices paused, so the callback begins only here.
    SDL_PauseAudioDevice(device_, 0);
    Log::debug(std::string("audio: ") + SDL_GetCurrentAudioDriver() + " at " + std::to_string(kSampleRate) + " Hz");
    return true;
}

void AudioSystem::openInBackground() {
    if (isOpen() || opener_.joinable()) return;
    if constexpr (!kHasThreads) {
        open();
        return;
    }
    openerDone_ = false;
    opener_ = std::thread([this] {
        // Results go into fields of their own, which the other methods read only after join(), so
        // device_ isn't touched from this thread.
        openedDevice_ = openDevice(openerInitialisedSubsystem_);
        // Without a device the subsystem goes here, not on the game's thread: quitting it waits for
        // SDL's device-watching thread, which may be asleep for a tenth of a second.
        if (openedDevice_ == 0 && openerInitialisedSubsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            openerInitialisedSubsystem_ = false;
        }
        // Set last, so that when beforeUpdate() sees it the join has next to nothing left to wait
        // for.
        openerDone_ = true;
    });
}

void AudioSystem::takeOverFromOpener() {
    device_ = openedDevice_;
    // Keeps a flag already set by an earlier open, since the matching quit is still owed.
    initialisedSubsystem_ = initialisedSubsystem_ || openerInitialisedSubsystem_;
    openedDevice_ = 0;
    openerInitialisedSubsystem_ = false;
    if (device_ == 0) {
        // Callers have already joined opener_, so close() skips its opener branch and only
        // releases the subsystem.
        close();
        return;
    }
    // The voices advanced without the device until now; from here its thread takes their frames.
    SDL_PauseAudioDevice(device_, 0);
    Log::debug(std::string("audio: ") + SDL_GetCurrentAudioDriver() + " at " + std::to_string(kSampleRate) + " Hz");
}

void AudioSystem::close() {
    if (opener_.joinable()) {
        opener_.join();
        // This device was never handed over to device_, so the block below would miss it.
        if (openedDevice_ != 0) SDL_CloseAudioDevice(openedDevice_);
        openedDevice_ = 0;
        initialisedSubsystem_ = initialisedSubsystem_ || openerInitialisedSubsystem_;
        openerInitialisedSubsystem_ = false;
    }
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (initialisedSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initialisedSubsystem_ = false;
    }
}

void AudioSystem::deviceCallback(void* self, uint8_t* stream, int bytes) {
    auto* system = static_cast<AudioSystem*>(self);
    // SDL counts bytes and the mixer counts frames: with two float channels, 4096 bytes / 8 = 512
    // frames.
    system->mixer_->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * kChannels));
}

void AudioSystem::mix(float* out, int frames) { mixer_->mix(out, frames); }

void AudioSystem::beforeUpdate() {
    if (opener_.joinable() && openerDone_) {
        opener_.join();
        takeOverFromOpener();
    }
    // With a device open its callback moves the voices; advancing them here too would run them at
    // double speed.
    if (isOpen() || !Engine::running()) return;
    pendingFrames_ += Engine::current().clock().unscaledDeltaTime() * kSampleRate;
    // Only whole frames are passed on and the remainder is carried over: 800.4 pending frames
    // advance 800 and leave 0.4, so rounding doesn't make voices drift.
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    if (whole > 0.0) mixer_->advance(static_cast<int>(whole));
}

void AudioSystem::setMasterVolume(float volume) { mixer_->setMasterVolume(volume); }
float AudioSystem::masterVolume() const { return mixer_->masterVolume(); }
void AudioSystem::setMuted(bool muted) { mixer_->setMuted(muted); }
bool AudioSystem::muted() const { return mixer_->muted(); }

AudioVoiceId AudioSystem::startVoice(const AudioVoiceParams& params) { return mixer_->start(params); }
// The true flag lets the mixer drop the voice once it ends; one from startVoice() stays in the
// list until stopVoice().
void AudioSystem::playOneShot(const AudioVoiceParams& params) { mixer_->start(params, true); }
void AudioSystem::changeVoice(AudioVoiceId id, const AudioVoiceParams& params) { mixer_->change(id, params); }
void AudioSystem::stopVoice(AudioVoiceId id) { mixer_->stop(id); }
AudioVoiceStatus AudioSystem::voiceStatus(AudioVoiceId id) const { return mixer_->status(id); }
size_t AudioSystem::voiceCount() const { return mixer_->voiceCount(); }

}  // namespace engine
