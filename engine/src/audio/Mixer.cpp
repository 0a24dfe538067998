#include "Mixer.h"

#include <algorithm>
#include <cmath>

#include "Playhead.h"

namespace engine::audio {

namespace {
// Gains glide linearly, a full-scale change taking this long: fast enough to feel immediate, slow
// enough that a stop or a volume jump makes no click, and a fade reaches exactly zero.
constexpr double kGlideSeconds = 0.005;

bool playable(const AudioVoiceParams& p) { return p.clip && p.clip->frames() > 0 && p.clip->sampleRate > 0; }
}  // namespace

Mixer::Mixer(int sampleRate)
    : sampleRate_(sampleRate), glide_(static_cast<float>(1.0 / (kGlideSeconds * sampleRate))) {}

AudioVoiceId Mixer::start(const AudioVoiceParams& params, bool autoRelease) {
    std::lock_guard lock(mutex_);
    Voice v;
    v.id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    v.params = params;
    v.autoRelease = autoRelease;
    v.ended = !playable(params);
    // A clip starts at full gain: its own attack is part of the sound.
    v.gain = v.target();
    voices_.push_back(v);
    return v.id;
}

Mixer::Voice* Mixer::find(AudioVoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id && !v.stopping) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::find(AudioVoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id && !v.stopping) return &v;
    return nullptr;
}

void Mixer::change(AudioVoiceId id, const AudioVoiceParams& params) {
    std::lock_guard lock(mutex_);
    Voice* v = find(id);
    if (!v) return;
    // The clip is fixed for a voice's life; a new clip is a new voice.
    const auto clip = v->params.clip;
    v->params = params;
    v->params.clip = clip;
}

void Mixer::stop(AudioVoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->stopping = true;
    removeFinished();
}

void Mixer::stopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.stopping = true;
}

AudioVoiceStatus Mixer::status(AudioVoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = find(id);
    if (!v || v->ended) return {};
    return {true, v->position / v->params.clip->sampleRate};
}

void Mixer::mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    for (Voice& v : voices_) mixVoice(v, out, frames);
    // The master gain glides across the block, which lasts a few milliseconds.
    const float from = masterGain_;
    const float to = muted_ ? 0.0f : masterVolume_;
    masterGain_ = to;
    const float perFrame = frames > 0 ? (to - from) / static_cast<float>(frames) : 0.0f;
    for (int i = 0; i < frames; ++i) {
        const float gain = from + perFrame * static_cast<float>(i);
        out[i * 2] = std::clamp(out[i * 2] * gain, -1.0f, 1.0f);
        out[i * 2 + 1] = std::clamp(out[i * 2 + 1] * gain, -1.0f, 1.0f);
    }
    removeFinished();
}

void Mixer::mixVoice(Voice& v, float* out, int frames) {
    if (v.ended) return;
    const AudioClip& clip = *v.params.clip;
    const size_t count = clip.frames();
    const auto length = static_cast<double>(count);
    const double step = static_cast<double>(clip.sampleRate) / sampleRate_ * std::max(v.params.pitch, 0.0f);
    const float target = v.target();
    for (int i = 0; i < frames; ++i) {
        // A paused or stopped voice holds its place once it has faded out.
        if (v.holding() && v.gain == 0.0f) return;
        const auto index = std::min(static_cast<size_t>(v.position), count - 1);
        const auto frac = static_cast<float>(v.position - static_cast<double>(index));
        const bool last = index + 1 >= count;
        for (int c = 0; c < 2; ++c) {
            const float a = clip.at(index, c);
            // A looping clip interpolates into its own start; one that ends, into silence.
            const float b = last ? (v.params.loop ? clip.at(0, c) : 0.0f) : clip.at(index + 1, c);
            out[i * 2 + c] += (a + (b - a) * frac) * v.gain;
        }
        v.gain = target > v.gain ? std::min(target, v.gain + glide_) : std::max(target, v.gain - glide_);
        if (!advancePlayhead(v.position, step, length, v.params.loop)) {
            v.ended = true;
            return;
        }
    }
}

void Mixer::advance(int frames) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        v.gain = v.target();
        if (v.ended || v.holding()) continue;
        const double step =
            static_cast<double>(v.params.clip->sampleRate) / sampleRate_ * std::max(v.params.pitch, 0.0f);
        if (!advancePlayhead(v.position, step * frames, static_cast<double>(v.params.clip->frames()), v.params.loop))
            v.ended = true;
    }
    masterGain_ = muted_ ? 0.0f : masterVolume_;
    removeFinished();
}

void Mixer::removeFinished() {
    std::erase_if(voices_, [](const Voice& v) {
        return (v.stopping && (v.ended || v.gain == 0.0f)) || (v.autoRelease && v.ended);
    });
}

void Mixer::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void Mixer::setMuted(bool muted) {
    std::lock_guard lock(mutex_);
    muted_ = muted;
}

bool Mixer::muted() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

size_t Mixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

}  // namespace engine::audio
