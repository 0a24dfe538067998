/*
 * Keeps the play settings of one sound and the id of at most one mixer voice. Setters change the
 * settings and push() them to the live voice, while play(), stop() and releaseVoice() begin and
 * end it. When there is no audio system, play() falls back to a playhead of its own that update()
 * advances, so isPlaying() and time() still give sensible answers.
 */
#include "engine/audio/AudioSource.h"

#include "Playhead.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

// The voice id is not copied, since two sources sharing one would each stop or change the other's
// sound. A copy of a paused source starts out unpaused.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip_(other.clip_), params_(other.params_), playOnAwake_(other.playOnAwake_) {
    params_.paused = false;
}

AudioSource::~AudioSource() { releaseVoice(); }

// Each mixer numbers its own voices, so an id may match an unrelated voice in another system. The
// serial ties voice_ to the system that issued it, and a mismatch gives null.
AudioSystem* AudioSource::system() const {
    AudioSystem* s = AudioSystem::current();
    return s && s->serial() == systemSerial_ ? s : nullptr;
}

void AudioSource::releaseVoice() {
    if (AudioSystem* s = system(); s && voice_ != 0) s->stopVoice(voice_);
    voice_ = 0;
    systemSerial_ = 0;
    playingAlone_ = false;
    timeAlone_ = 0.0;
}

void AudioSource::push() {
    if (AudioSystem* s = system(); s && voice_ != 0) {
        AudioVoiceParams p = params_;
        p.clip = clip_;
        s->changeVoice(voice_, p);
    }
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves playback running; a different one stops it and waits for
    // the next play().
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    params_.loop = loop;
    push();
}

void AudioSource::setVolume(float volume) {
    params_.volume = volume < 0.0f ? 0.0f : volume;
    push();
}

void AudioSource::setPitch(float pitch) {
    params_.pitch = pitch < 0.0f ? 0.0f : pitch;
    push();
}

void AudioSource::play() {
    awaitingFirstPlay_ = false;
    // Resumes from the held position only if something is paused; otherwise the code below
    // restarts the clip from its beginning.
    if (params_.paused && (voice_ != 0 || playingAlone_)) {
        params_.paused = false;
        push();
        return;
    }
    releaseVoice();
    params_.paused = false;
    if (!clip_) return;
    if (AudioSystem* s = AudioSystem::current()) {
        AudioVoiceParams p = params_;
        p.clip = clip_;
        voice_ = s->startVoice(p);
        systemSerial_ = s->serial();
    } else {
        playingAlone_ = true;
    }
}

void AudioSource::stop() {
    awaitingFirstPlay_ = false;
    releaseVoice();
    params_.paused = false;
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    params_.paused = true;
    push();
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    AudioSystem* s = AudioSystem::current();
    if (!s || !clip || !isActiveAndEnabled()) return;
    AudioVoiceParams p = params_;
    p.clip = std::move(clip);
    p.volume *= volumeScale;
    // A one-shot is released when it ends, and a looping one would never end. No id is kept, so
    // stop() and later setter calls do not reach it.
    p.loop = false;
    p.paused = false;
    s->playOneShot(p);
}

bool AudioSource::isPlaying() const {
    if (params_.paused) return false;
    if (playingAlone_) return true;
    const AudioSystem* s = system();
    return s && voice_ != 0 && s->voiceStatus(voice_).alive;
}

bool AudioSource::isPaused() const { return params_.paused && (playingAlone_ || (system() && voice_ != 0)); }

double AudioSource::time() const {
    if (playingAlone_) return timeAlone_;
    const AudioSystem* s = system();
    return s && voice_ != 0 ? s->voiceStatus(voice_).seconds : 0.0;
}

void AudioSource::onEnable() {
    awaitingFirstPlay_ = true;
    if (playOnAwake_) play();
}

void AudioSource::start() {
    // Catches playOnAwake_ being switched on between onEnable() and start(). An explicit play() or
    // stop() in that gap clears the flag, so the sound is neither restarted nor started against
    // the caller's wish.
    if (awaitingFirstPlay_ && playOnAwake_) play();
    awaitingFirstPlay_ = false;
}

void AudioSource::onDisable() { stop(); }

void AudioSource::update() {
    if (playingAlone_ && !params_.paused && clip_) {
        // Unscaled time keeps this playhead independent of the game's time scale, and pitch scales
        // it: at pitch 2, 0.5 seconds move it by 1.
        if (!audio::advancePlayhead(timeAlone_, Time::unscaledDeltaTime() * params_.pitch, clip_->duration(),
                                    params_.loop)) {
            playingAlone_ = false;
            timeAlone_ = 0.0;
        }
    }
    // A voice that played to its end is let go, so the mixer does not keep it.
    if (voice_ != 0 && !params_.paused) {
        const AudioSystem* s = system();
        if (!s || !s->voiceStatus(voice_).alive) releaseVoice();
    }
}

}  // namespace engine
