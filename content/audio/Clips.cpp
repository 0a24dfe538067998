#include "audio/Clips.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <mutex>
#include <vector>

#include "audio/ClipLengths.h"
#include "audio/CueClips.h"
#include "engine/audio/AudioSequencer.h"
#include "engine/core/BackgroundWork.h"
#include "audio/ClipKit.h"
#include "engine/audio/AudioSynth.h"

namespace content::audio {

namespace {
using engine::AudioClip;
using namespace engine::synth;

constexpr int kRate = kClipRate;
}  // namespace

AudioClip makeClick() {
    AudioClip clip = monoClip(kClickSeconds);
    Noise noise(0x51c4u);
    Biquad tick = Biquad::highPass(3000.0, 0.7071, kRate);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Two damped tones a fifth-and-octave apart read as a small plastic key, the noise as its edge.
        const float tone = 0.7f * sine(1750.0 * t) * fall(t, 0.025) + 0.45f * sine(880.0 * t) * fall(t, 0.04);
        const float edge = tick.process(noise.next()) * fall(t, 0.004);
        clip.samples[i] = (tone + 0.6f * edge) * rise(t, 0.0008);
    }
    normalise(clip, 0.5f);
    fadeOut(clip, 0.005);
    return clip;
}

AudioClip makeCrash() {
    AudioClip clip = monoClip(kCrashSeconds);
    Noise noise(0xc7a5u);
    OnePole darken(6000.0, kRate);
    Biquad crunch = Biquad::bandPass(900.0, 1.2, kRate);
    // Inharmonic partials of a struck panel: no common fundamental, so it rings like metal, not a note.
    constexpr std::array<double, 4> kPanel = {317.0, 761.0, 1193.0, 1733.0};
    constexpr std::array<float, 4> kPanelLevel = {0.22f, 0.16f, 0.11f, 0.07f};
    // Debris landing after the impact.
    constexpr std::array<double, 3> kDebrisAt = {0.17, 0.29, 0.46};
    double thumpPhase = 0.0;
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The thump falls in pitch from 110 to 38 Hz, as a heavy body settling.
        const double thumpHz = 38.0 + 72.0 * std::exp(-t / 0.05);
        thumpPhase += thumpHz / kRate;
        const float thump = 0.6f * sine(thumpPhase) * fall(t, 0.45);

        // The burst starts bright and darkens as it dies.
        darken.setCutoff(300.0 + 7000.0 * std::exp(-t / 0.12), kRate);
        const float white = noise.next();
        const float burst = 1.5f * darken.process(white) * fall(t, 1.0);

        float panel = 0.0f;
        for (size_t p = 0; p < kPanel.size(); ++p)
            panel += kPanelLevel[p] * sine(kPanel[p] * t) * fall(t, 0.35 + 0.1 * static_cast<double>(p));

        float debris = 0.0f;
        for (double at : kDebrisAt) debris += fall(t - at, 0.12) * (t >= at ? rise(t - at, 0.002) : 0.0f);
        const float rattle = 1.2f * crunch.process(white) * debris;

        clip.samples[i] = (thump + burst + panel + rattle) * rise(t, 0.001);
    }
    normalise(clip, 0.85f);
    fadeOut(clip, 0.03);
    return clip;
}

namespace {
// Instruments of the music loop.
Instrument bassVoice() {
    Envelope env{0.004, 0.18, 0.55, 0.05};
    return {[env](const NoteContext& n) {
                const double phase = n.frequency * n.t;
                const float body = 0.75f * triangle(phase) + 0.25f * square(phase, n.frequency / n.sampleRate, 0.5);
                return body * env.at(n.t, n.gate) * n.velocity;
            },
            env.release};
}

Instrument stabVoice() {
    Envelope env{0.003, 0.12, 0.15, 0.06};
    return {[env](const NoteContext& n) {
                // A square softened by a third of triangle: an organ-like stab that stays out of the lead's way.
                const double phase = n.frequency * n.t;
                const float tone = 0.65f * square(phase, n.frequency / n.sampleRate, 0.5) + 0.35f * triangle(phase);
                return tone * env.at(n.t, n.gate) * n.velocity;
            },
            env.release};
}

Instrument leadVoice() {
    Envelope env{0.01, 0.25, 0.6, 0.12};
    return {[env](const NoteContext& n) {
                // Vibrato fades in after the note settles, as a player would add it.
                const double depth = 0.004 * std::min(1.0, n.t / 0.25);
                const double phase = n.frequency * n.t + depth * n.frequency * sine(5.5 * n.t) / (kTwoPi * 5.5);
                const float tone = 0.6f * square(phase, n.frequency / n.sampleRate, 0.25) + 0.4f * triangle(phase);
                return tone * env.at(n.t, n.gate) * n.velocity;
            },
            env.release};
}

Instrument sparkleVoice() {
    Envelope env{0.002, 0.09, 0.0, 0.05};
    return {[env](const NoteContext& n) { return sine(n.frequency * n.t) * env.at(n.t, n.gate) * n.velocity; },
            env.release};
}

Instrument kickVoice() {
    return {[](const NoteContext& n) {
                // Pitch falls 160 -> 48 Hz; the phase is the integral of that sweep.
                const double phase = 48.0 * n.t + 112.0 * 0.03 * (1.0 - std::exp(-n.t / 0.03));
                return sine(phase) * fall(n.t, 0.32) * rise(n.t, 0.0008) * n.velocity;
            },
            0.35};
}

Instrument snareVoice() {
    auto noise = std::make_shared<Noise>(0x5a4eu);
    return {[noise](const NoteContext& n) {
                const float rattle = noise->next() * fall(n.t, 0.16);
                const float body = sine(190.0 * n.t) * fall(n.t, 0.08);
                return (0.7f * rattle + 0.5f * body) * rise(n.t, 0.0008) * n.velocity;
            },
            0.2};
}

Instrument hatVoice() {
    auto noise = std::make_shared<Noise>(0x4a7eu);
    return {[noise](const NoteContext& n) { return noise->next() * fall(n.t, 0.035) * rise(n.t, 0.0005) * n.velocity; },
            0.05};
}

// I - V - vi - IV in C major, a bar each.
constexpr std::array<int, 4> kBassRoots = {36, 43, 45, 41};
constexpr std::array<std::array<int, 3>, 4> kChords = {{{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69}}};

std::vector<SequencedNote> bassLine() {
    std::vector<SequencedNote> notes;
    // Root, root, octave, root on the eighths of every beat pair: a bouncing bass.
    constexpr std::array<int, 8> kOffsets = {0, 0, 12, 0, 7, 0, 12, 7};
    for (int bar = 0; bar < 4; ++bar)
        for (int e = 0; e < 8; ++e)
            notes.push_back({bar * 4 + e * 0.5, 0.4, static_cast<double>(kBassRoots[bar] + kOffsets[e]),
                             e % 2 == 0 ? 1.0f : 0.75f});
    return notes;
}

std::vector<SequencedNote> chordStabs() {
    std::vector<SequencedNote> notes;
    // On the off-beats, the bounce of the style.
    for (int bar = 0; bar < 4; ++bar)
        for (int beat = 0; beat < 4; ++beat)
            for (int pitch : kChords[bar])
                notes.push_back({bar * 4 + beat + 0.5, 0.3, static_cast<double>(pitch), 0.8f});
    return notes;
}

std::vector<SequencedNote> melody() {
    // beat, length, note
    constexpr std::array<std::array<double, 3>, 26> kLine = {{
        {0.0, 0.5, 76}, {0.5, 0.5, 79}, {1.0, 1.0, 84}, {2.0, 0.5, 83}, {2.5, 0.5, 79}, {3.0, 1.0, 76},
        {4.0, 0.5, 74}, {4.5, 0.5, 79}, {5.0, 1.0, 83}, {6.0, 0.5, 81}, {6.5, 0.5, 79}, {7.0, 1.0, 74},
        {8.0, 0.5, 72}, {8.5, 0.5, 76}, {9.0, 1.0, 81}, {10.0, 0.5, 79}, {10.5, 0.5, 76}, {11.0, 1.0, 72},
        {12.0, 0.5, 77}, {12.5, 0.5, 81}, {13.0, 0.5, 84}, {13.5, 0.5, 81}, {14.0, 1.0, 79}, {15.0, 0.5, 74},
        {15.5, 0.25, 76}, {15.75, 0.25, 74},
    }};
    std::vector<SequencedNote> notes;
    for (const auto& n : kLine) notes.push_back({n[0], n[1] * 0.9, n[2], 1.0f});
    return notes;
}

std::vector<SequencedNote> sparkles() {
    std::vector<SequencedNote> notes;
    // Chord tones climbing in sixteenths, two octaves up, quietly filling the gaps.
    constexpr std::array<int, 4> kPattern = {0, 1, 2, 1};
    for (int bar = 0; bar < 4; ++bar)
        for (int s = 0; s < 16; ++s)
            notes.push_back({bar * 4 + s * 0.25, 0.2, static_cast<double>(kChords[bar][kPattern[s % 4]] + 12),
                             s % 4 == 0 ? 1.0f : 0.6f});
    return notes;
}

std::vector<SequencedNote> onBeats(std::initializer_list<double> beatsInBar, float velocity) {
    std::vector<SequencedNote> notes;
    for (int bar = 0; bar < 4; ++bar)
        for (double b : beatsInBar) notes.push_back({bar * 4 + b, 0.1, 60.0, velocity});
    return notes;
}
}  // namespace

AudioClip makeMusicLoop() {
    Sequencer seq(kMusicBeatsPerMinute, kMusicBeats, kRate);
    seq.addTrack({bassVoice(), bassLine(), 0.55f, 0.0f, 1400.0, 0.0});
    seq.addTrack({stabVoice(), chordStabs(), 0.12f, -0.35f, 0.0, 0.0});
    seq.addTrack({leadVoice(), melody(), 0.32f, 0.25f, 0.0, 0.0});
    seq.addTrack({sparkleVoice(), sparkles(), 0.08f, 0.5f, 0.0, 0.0});
    seq.addTrack({kickVoice(), onBeats({0.0, 2.0, 2.5}, 1.0f), 0.8f, 0.0f, 0.0, 0.0});
    seq.addTrack({snareVoice(), onBeats({1.0, 3.0}, 1.0f), 0.35f, 0.05f, 0.0, 180.0});
    seq.addTrack({hatVoice(), onBeats({0.5, 1.5, 2.5, 3.5}, 1.0f), 0.22f, -0.15f, 0.0, 7000.0});
    AudioClip clip = seq.renderLoop();
    normalise(clip, 0.7f);
    return clip;
}

AudioClip makeEngineHum() {
    // Its length holds a whole number of cycles of every part (all are whole hertz), so it loops clean.
    AudioClip clip = monoClip(kEngineHumSeconds);
    constexpr double kFire = kEngineHumIdleHz;
    // Firing note and its harmonics; the strong upper ones keep it audible on small speakers.
    constexpr std::array<float, 8> kHarmonics = {1.0f, 0.7f, 0.55f, 0.45f, 0.3f, 0.22f, 0.15f, 0.1f};
    constexpr std::array<double, 8> kPhase = {0.0, 0.31, 0.17, 0.62, 0.44, 0.09, 0.83, 0.27};
    std::vector<float> rumble(clip.samples.size());
    Noise noise(0xe61eu);
    for (size_t i = 0; i < rumble.size(); ++i) rumble[i] = noise.next();
    filterLoop(rumble, Biquad::lowPass(320.0, 0.9, kRate));
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        float tone = 0.0f;
        for (size_t h = 0; h < kHarmonics.size(); ++h)
            tone += kHarmonics[h] * sine(kFire * static_cast<double>(h + 1) * t + kPhase[h]);
        // Half-order rumble: a four-stroke fires each cylinder every other turn.
        const float sub = 0.35f * sine(kFire * 0.5 * t + 0.1);
        // Combustion noise pulses with each firing; a slow 3 Hz wobble keeps it alive.
        const float pulse = 0.5f + 0.5f * sine(kFire * t);
        const float wobble = 1.0f + 0.06f * sine(3.0 * t);
        clip.samples[i] = (tone + sub + 1.6f * rumble[i] * pulse) * wobble;
    }
    filterLoop(clip.samples, Biquad::lowPass(1500.0, 0.7071, kRate));
    normalise(clip, 0.6f);
    return clip;
}

namespace {
GameClips makeAll() {
    // The music is by far the longest to make: the short clips are made meanwhile.
    auto music = engine::startWork([] { return std::make_shared<const AudioClip>(makeMusicLoop()); });
    GameClips clips;
    clips.click = std::make_shared<const AudioClip>(makeClick());
    clips.crash = std::make_shared<const AudioClip>(makeCrash());
    clips.engineHum = std::make_shared<const AudioClip>(makeEngineHum());
    clips.checkpoint = std::make_shared<const AudioClip>(makeCheckpointChime());
    clips.finish = std::make_shared<const AudioClip>(makeFinishFanfare());
    clips.coin = std::make_shared<const AudioClip>(makeCoinTick());
    clips.landing = std::make_shared<const AudioClip>(makeLandingThump());
    clips.purchase = std::make_shared<const AudioClip>(makePurchaseRing());
    clips.skid = std::make_shared<const AudioClip>(makeSkidLoop());
    clips.music = music.get();
    return clips;
}

std::mutex g_clipsMutex;
std::shared_future<GameClips> g_clips;
std::atomic<bool> g_soundHeard{false};

// Silence of `seconds` in `channels`; empty where sound is heard (the real clip soon replaces it).
std::shared_ptr<const AudioClip> silence(double seconds, int channels) {
    AudioClip clip;
    clip.sampleRate = kRate;
    clip.channels = channels;
    if (!soundHeard()) clip.samples.assign(static_cast<size_t>(seconds * kRate) * static_cast<size_t>(channels), 0.0f);
    return std::make_shared<const AudioClip>(std::move(clip));
}

GameClips makeStandIns() {
    const double musicSeconds = static_cast<double>(Sequencer(kMusicBeatsPerMinute, kMusicBeats, kRate).frames()) / kRate;
    return {.click = silence(kClickSeconds, 1),
            .crash = silence(kCrashSeconds, 1),
            .music = silence(musicSeconds, 2),
            .engineHum = silence(kEngineHumSeconds, 1),
            .checkpoint = silence(kCheckpointSeconds, 1),
            .finish = silence(kFinishSeconds, 1),
            .coin = silence(kCoinSeconds, 1),
            .landing = silence(kLandingSeconds, 1),
            .purchase = silence(kPurchaseSeconds, 1),
            .skid = silence(kSkidSeconds, 1)};
}
}  // namespace

void setSoundHeard(bool heard) { g_soundHeard = heard; }
bool soundHeard() { return g_soundHeard; }

const GameClips& sceneClips() {
    if (const GameClips* made = madeClips()) return *made;
    // Made once, for the first scenes of a run that made none of its own.
    static const GameClips standIns = makeStandIns();
    return standIns;
}

const GameClips* madeClips() {
    std::shared_future<GameClips> clips;
    {
        std::lock_guard lock(g_clipsMutex);
        clips = g_clips;
    }
    if (!clips.valid()) return nullptr;
    if (engine::kHasThreads && clips.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    return &clips.get();
}

void startMakingClips() {
    std::lock_guard lock(g_clipsMutex);
    if (!g_clips.valid()) g_clips = engine::startIdleWork(makeAll).share();
}

const GameClips& gameClips() {
    {
        std::lock_guard lock(g_clipsMutex);
        if (!g_clips.valid()) g_clips = std::async(std::launch::deferred, makeAll).share();
    }
    return g_clips.get();
}

void finishMakingClips() {
    std::lock_guard lock(g_clipsMutex);
    if (g_clips.valid()) g_clips.wait();
}

bool makingClips() {
    std::lock_guard lock(g_clipsMutex);
    return engine::kHasThreads && g_clips.valid() &&
           g_clips.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace content::audio
