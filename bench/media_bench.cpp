// Audio and particle benchmarks: the device callback's work for one buffer with the game's usual
// voices (music, engine hum, a crash and clicks), and a frame of a large particle effect.
//   cmake --preset release && cmake --build --preset release && ./build/release/bench/media_bench

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"

namespace {

engine::EngineConfig fixedStep() {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    return config;
}

std::shared_ptr<const engine::AudioClip> tone(int channels, double seconds, int rate) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->channels = channels;
    clip->sampleRate = rate;
    clip->samples.assign(static_cast<size_t>(seconds * rate) * static_cast<size_t>(channels), 0.1f);
    return clip;
}

// Six voices, one of them resampled (an engine hum at a raised pitch), mixed into a 512-frame buffer.
void BM_MixDeviceBuffer(benchmark::State& state) {
    engine::Engine eng(fixedStep());
    engine::AudioSystem audio;
    eng.addSystem(audio);
    auto add = [&](std::shared_ptr<const engine::AudioClip> clip, float pitch) {
        auto& s = eng.world().createObject("voice").addComponent<engine::AudioSource>(std::move(clip));
        s.setLoop(true);
        s.setPitch(pitch);
        s.play();
    };
    add(tone(2, 8.0, 48000), 1.0f);
    add(tone(1, 1.0, 48000), 1.7f);
    for (int i = 0; i < 4; ++i) add(tone(1, 0.9, 48000), 1.0f);
    std::vector<float> buffer(512 * 2);
    for (auto _ : state) {
        audio.mix(buffer.data(), 512);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixDeviceBuffer);

// A frame of an effect holding about a thousand particles, and the renderer's read of them.
void BM_ParticleFrame(benchmark::State& state) {
    engine::Engine eng(fixedStep());
    engine::ParticleSettings settings;
    settings.rateOverTime = 500.0f;
    settings.startLifetime = 2.0f;
    settings.gravityModifier = 0.5f;
    settings.sizeOverLifetime = engine::FloatCurve::linear(1.0f, 0.2f);
    settings.colourOverLifetime = engine::ColourGradient::fade({1, 1, 1, 1}, {1, 0.5f, 0, 0});
    settings.maxParticles = 2000;
    auto& ps = eng.world().createObject("smoke").addComponent<engine::ParticleSystem>(settings);
    eng.runFrames(150);
    for (auto _ : state) {
        eng.runFrame();
        benchmark::DoNotOptimize(ps.particles().data());
    }
    state.counters["particles"] = static_cast<double>(ps.particleCount());
}
BENCHMARK(BM_ParticleFrame);

}  // namespace
