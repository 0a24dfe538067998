// The game's effects as data: each preset's root pose, its parts, and the particle systems and motions
// on them. Settings list only what differs from a ParticleSettings' defaults (a 5 s looping cycle,
// playing on awake, local space, a 25 degree cone of radius 1, a soft circle drawn alpha-blended).

#include <cstdint>

#include "effects/EffectPresets.h"

namespace content {

namespace {

using engine::ColourGradient;
using engine::EmitterShape;
using engine::FloatCurve;
using engine::FloatRange;
using engine::ParticleBlend;
using engine::ParticleSettings;
using engine::ParticleTexture;
using engine::ProceduralClip;
using engine::SimulationSpace;
using engine::Vec3;
using engine::Vec4;

// Rises from nothing, holds its colour, and fades out: how most soft particles live.
ColourGradient fadeInOut(const Vec4& colour, float peakAlpha, float holdUntil = 0.4f) {
    return {{0.0f, Vec4(Vec3(colour), 0.0f)},
            {0.12f, Vec4(Vec3(colour), peakAlpha)},
            {holdUntil, Vec4(Vec3(colour), peakAlpha * 0.8f)},
            {1.0f, Vec4(Vec3(colour), 0.0f)}};
}

// Full colour for most of a life, gone at the very end: paper and debris.
ColourGradient solidThenGone(float fadeFrom) {
    return {{0.0f, Vec4(1.0f)}, {fadeFrom, Vec4(1.0f)}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
}

// A wheel's dust: world space, so it trails behind the truck.
ParticleSettings wheelDust(float rate, uint32_t seed, FloatRange size) {
    return {.simulationSpace = SimulationSpace::World, .maxParticles = 160, .randomSeed = seed,
            .startLifetime = {1.0f, 1.8f}, .startSpeed = {0.5f, 1.5f}, .startSize = size,
            .startRotation = {0.0f, 360.0f}, .angularVelocity = {-40.0f, 40.0f}, .gravityModifier = -0.02f,
            .rateOverTime = rate, .coneAngle = 35.0f, .radius = 0.25f,
            .sizeOverLifetime = FloatCurve::linear(0.6f, 2.4f),
            .colourOverLifetime = fadeInOut({0.74f, 0.64f, 0.48f, 1.0f}, 0.5f, 0.25f)};
}

// One colour of the confetti: a system has one start colour, so each colour is a system with its
// own seed, and the colours mix.
ParticleSettings confettiPaper(uint32_t seed, const Vec4& colour) {
    return {.duration = 4.0f, .looping = false, .playOnAwake = false, .simulationSpace = SimulationSpace::World,
            .randomSeed = seed, .startLifetime = {2.8f, 3.8f}, .startSpeed = {4.0f, 7.5f},
            .startSize = {0.12f, 0.2f}, .startRotation = {0.0f, 360.0f}, .angularVelocity = {-400.0f, 400.0f},
            .startColour = colour, .gravityModifier = 0.3f, .rateOverTime = 0.0f,
            .bursts = {{0.0f, 26}, {0.25f, 12}}, .coneAngle = 28.0f, .radius = 0.25f,
            .colourOverLifetime = solidThenGone(0.8f), .texture = ParticleTexture::Square};
}

// A trail wound off an arm of the swirl's turning orbit.
ParticleSettings swirlTrail(uint32_t seed, const Vec4& tint) {
    return {.simulationSpace = SimulationSpace::World, .randomSeed = seed, .startLifetime = {2.8f, 3.0f},
            .startSpeed = {1.3f, 1.4f}, .startSize = {0.3f, 0.4f}, .rateOverTime = 70.0f, .coneAngle = 4.0f,
            .radius = 0.0f, .sizeOverLifetime = FloatCurve::linear(1.0f, 0.1f),
            .colourOverLifetime = {{0.0f, tint}, {0.6f, {0.55f, 0.3f, 1.0f, 0.8f}}, {1.0f, {0.4f, 0.2f, 1.0f, 0.0f}}},
            .blend = ParticleBlend::Additive};
}

// A firework shell bursting `at` seconds into each 2.4 s cycle: white, then its colour, dimming.
ParticleSettings fireworkShell(uint32_t seed, float at, const Vec4& colour) {
    return {.duration = 2.4f, .randomSeed = seed, .startLifetime = {1.1f, 1.5f}, .startSpeed = {2.2f, 2.6f},
            .startSize = {0.2f, 0.3f}, .gravityModifier = 0.2f, .rateOverTime = 0.0f, .bursts = {{at, 140}},
            .shape = EmitterShape::Sphere, .radius = 0.1f,
            .colourOverLifetime = {{0.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
                                   {0.15f, colour},
                                   {0.8f, Vec4(Vec3(colour) * 0.8f, 0.8f)},
                                   {1.0f, Vec4(Vec3(colour) * 0.5f, 0.0f)}},
            .blend = ParticleBlend::Additive, .texture = ParticleTexture::Spark};
}

// The splash's water, from the crown's white tops to clear blue.
const ColourGradient kSplashWater = {{0.0f, {0.75f, 0.9f, 1.0f, 0.95f}},
                                     {0.7f, {0.5f, 0.75f, 1.0f, 0.8f}},
                                     {1.0f, {0.45f, 0.7f, 1.0f, 0.0f}}};

// A flake fades in at once, stays nearly white all the way down, and melts away at the end.
const ColourGradient kFlakeLife = {{0.0f, {1.0f, 1.0f, 1.0f, 0.0f}},
                                   {0.06f, {1.0f, 1.0f, 1.0f, 0.95f}},
                                   {0.9f, {1.0f, 1.0f, 1.0f, 0.9f}},
                                   {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};

const Vec3 kGoldShellAt{0.0f, 3.8f, 0.0f};

const std::vector<EffectPreset>& presets() {
    static const std::vector<EffectPreset> table = {
        // A flickering additive core, embers carried up, thin smoke above.
        {.name = "Fire [loop]",
         .parts = {{"Embers", "", {0, 0.3f, 0}}, {"Smoke", "", {0, 1.6f, 0}}},
         .pieces = {EffectEmitter{"", {.randomSeed = 11, .startLifetime = {0.6f, 1.0f}, .startSpeed = {2.4f, 3.8f},
                                       .startSize = {1.1f, 1.7f}, .startRotation = {0.0f, 360.0f},
                                       .angularVelocity = {-90.0f, 90.0f}, .gravityModifier = -0.05f,
                                       .rateOverTime = 65.0f, .coneAngle = 6.0f, .radius = 0.6f,
                                       // Wide at the base, licking to a point as the flame rises.
                                       .sizeOverLifetime = {{0.0f, 0.6f}, {0.2f, 1.0f}, {1.0f, 0.15f}},
                                       .colourOverLifetime = {{0.0f, {1.0f, 0.75f, 0.35f, 0.0f}},
                                                              {0.1f, {1.0f, 0.62f, 0.2f, 0.5f}},
                                                              {0.5f, {1.0f, 0.32f, 0.05f, 0.45f}},
                                                              {1.0f, {0.5f, 0.05f, 0.0f, 0.0f}}},
                                       .blend = ParticleBlend::Additive}},
                    EffectEmitter{"Embers", {.randomSeed = 12, .startLifetime = {1.0f, 2.0f},
                                             .startSpeed = {1.5f, 3.2f}, .startSize = {0.05f, 0.09f},
                                             .gravityModifier = -0.08f, .rateOverTime = 10.0f, .radius = 0.3f,
                                             .colourOverLifetime = ColourGradient::fade({1.0f, 0.75f, 0.3f, 1.0f},
                                                                                        {1.0f, 0.25f, 0.0f, 0.0f}),
                                             .blend = ParticleBlend::Additive, .texture = ParticleTexture::Spark}},
                    EffectEmitter{"Smoke", {.randomSeed = 13, .startLifetime = {2.0f, 3.0f},
                                            .startSpeed = {0.8f, 1.3f}, .startSize = {0.8f, 1.2f},
                                            .startRotation = {0.0f, 360.0f}, .angularVelocity = {-25.0f, 25.0f},
                                            .rateOverTime = 7.0f, .coneAngle = 12.0f, .radius = 0.3f,
                                            .sizeOverLifetime = FloatCurve::linear(0.8f, 2.6f),
                                            .colourOverLifetime = fadeInOut({0.16f, 0.15f, 0.15f, 1.0f}, 0.4f)}}}},
        // A slow grey column that spreads and thins as it rises.
        {.name = "Smoke [loop]",
         .pieces = {EffectEmitter{"", {.randomSeed = 21, .startLifetime = {3.0f, 4.5f}, .startSpeed = {0.8f, 1.4f},
                                       .startSize = {0.8f, 1.2f}, .startRotation = {0.0f, 360.0f},
                                       .angularVelocity = {-20.0f, 20.0f}, .gravityModifier = -0.02f,
                                       .rateOverTime = 14.0f, .coneAngle = 14.0f, .radius = 0.4f,
                                       .sizeOverLifetime = FloatCurve::linear(0.6f, 3.2f),
                                       .colourOverLifetime = fadeInOut({0.62f, 0.62f, 0.66f, 1.0f}, 0.55f, 0.3f)}}}},
        // A hot shower of streaks off a point, with a flash; world space, so it stays where it was
        // struck while the truck rolls on. A streak is an eighth of its size across: hot wire, not dust.
        {.name = kSparksEffect,
         .parts = {{"Flash"}},
         .pieces = {EffectEmitter{"", {.duration = 1.0f, .looping = false, .playOnAwake = false,
                                       .simulationSpace = SimulationSpace::World, .randomSeed = 31,
                                       .startLifetime = {0.5f, 1.0f}, .startSpeed = {4.0f, 11.0f},
                                       .startSize = {0.2f, 0.32f}, .gravityModifier = 1.0f, .rateOverTime = 0.0f,
                                       .bursts = {{0.0f, 90}, {0.08f, 40}}, .coneAngle = 45.0f, .radius = 0.05f,
                                       .colourOverLifetime = {{0.0f, {1.0f, 0.97f, 0.75f, 1.0f}},
                                                              {0.5f, {1.0f, 0.6f, 0.15f, 1.0f}},
                                                              {1.0f, {0.8f, 0.2f, 0.0f, 0.0f}}},
                                       .blend = ParticleBlend::Additive, .texture = ParticleTexture::Spark}},
                    EffectEmitter{"Flash", {.duration = 0.3f, .looping = false, .playOnAwake = false,
                                            .simulationSpace = SimulationSpace::World, .randomSeed = 32,
                                            .startLifetime = {0.12f, 0.2f}, .startSpeed = 0.0f,
                                            .startSize = {1.6f, 2.2f}, .rateOverTime = 0.0f, .bursts = {{0.0f, 2}},
                                            .radius = 0.0f, .sizeOverLifetime = FloatCurve::linear(0.6f, 1.2f),
                                            .colourOverLifetime = ColourGradient::fade({1.0f, 0.85f, 0.5f, 0.9f},
                                                                                       {1.0f, 0.5f, 0.1f, 0.0f}),
                                            .blend = ParticleBlend::Additive}}}},
        // The wheels' dust, drawn along a back-and-forth run so it trails as it does on a course; a
        // second, finer emitter a wheel-width away: two wheels, two plumes.
        {.name = "Dust [wheels]",
         .parts = {{"Second wheel", "", {0.0f, 0.0f, 1.6f}}},
         .pieces = {EffectEmitter{"", wheelDust(30.0f, 41, {0.45f, 0.8f})},
                    EffectEmitter{"Second wheel", wheelDust(18.0f, 42, {0.3f, 0.5f})},
                    EffectMotion{"", "Run", ProceduralClip::slide({1, 0, 0}, 3.0f, 4.0f)}}},
        // A fireball, black smoke rolling out of it, debris and sparks thrown wide; in the air, so the
        // fireball is round rather than cut by the ground.
        {.name = "Explosion",
         .rootAt = {0, 1.8f, 0},
         .parts = {{"Smoke"}, {"Debris"}, {"Sparks"}},
         .pieces = {EffectEmitter{"", {.duration = 3.0f, .looping = false, .playOnAwake = false, .randomSeed = 51,
                                       .startLifetime = {0.5f, 0.9f}, .startSpeed = {1.5f, 4.5f},
                                       .startSize = {1.2f, 2.0f}, .startRotation = {0.0f, 360.0f},
                                       .rateOverTime = 0.0f, .bursts = {{0.0f, 45}}, .shape = EmitterShape::Sphere,
                                       .radius = 0.4f,
                                       .sizeOverLifetime = {{0.0f, 0.4f}, {0.3f, 1.3f}, {1.0f, 1.7f}},
                                       // Additive and overlapping: modest alphas keep the core orange
                                       // rather than burnt white.
                                       .colourOverLifetime = {{0.0f, {1.0f, 0.85f, 0.5f, 0.65f}},
                                                              {0.3f, {1.0f, 0.42f, 0.08f, 0.5f}},
                                                              {1.0f, {0.35f, 0.06f, 0.0f, 0.0f}}},
                                       .blend = ParticleBlend::Additive}},
                    EffectEmitter{"Smoke", {.duration = 3.0f, .looping = false, .playOnAwake = false,
                                            .randomSeed = 52, .startLifetime = {2.0f, 3.2f},
                                            .startSpeed = {0.6f, 2.0f}, .startSize = {1.4f, 2.2f},
                                            .startRotation = {0.0f, 360.0f}, .angularVelocity = {-30.0f, 30.0f},
                                            .gravityModifier = -0.05f, .rateOverTime = 0.0f,
                                            .bursts = {{0.1f, 28}}, .shape = EmitterShape::Sphere, .radius = 0.7f,
                                            .sizeOverLifetime = FloatCurve::linear(0.7f, 2.0f),
                                            .colourOverLifetime =
                                                fadeInOut({0.13f, 0.12f, 0.12f, 1.0f}, 0.75f, 0.35f)}},
                    EffectEmitter{"Debris", {.duration = 3.0f, .looping = false, .playOnAwake = false,
                                             .randomSeed = 53, .startLifetime = {1.2f, 1.8f},
                                             .startSpeed = {5.0f, 10.0f}, .startSize = {0.1f, 0.22f},
                                             .startRotation = {0.0f, 360.0f}, .angularVelocity = {-540.0f, 540.0f},
                                             .startColour = {0.2f, 0.17f, 0.15f, 1.0f}, .gravityModifier = 1.0f,
                                             .rateOverTime = 0.0f, .bursts = {{0.0f, 30}}, .coneAngle = 65.0f,
                                             .radius = 0.2f, .colourOverLifetime = solidThenGone(0.85f),
                                             .texture = ParticleTexture::Square}},
                    EffectEmitter{"Sparks", {.duration = 3.0f, .looping = false, .playOnAwake = false,
                                             .randomSeed = 54, .startLifetime = {0.4f, 0.8f},
                                             .startSpeed = {7.0f, 14.0f}, .startSize = {0.18f, 0.28f},
                                             .gravityModifier = 0.6f, .rateOverTime = 0.0f, .bursts = {{0.0f, 50}},
                                             .shape = EmitterShape::Sphere, .radius = 0.3f,
                                             .colourOverLifetime = ColourGradient::fade({1.0f, 0.9f, 0.6f, 1.0f},
                                                                                        {1.0f, 0.35f, 0.05f, 0.0f}),
                                             .blend = ParticleBlend::Additive, .texture = ParticleTexture::Spark}}}},
        // Paper squares of five colours shot up, tumbling as they fall.
        {.name = kConfettiEffect,
         .parts = {{"Colour 2"}, {"Colour 3"}, {"Colour 4"}, {"Colour 5"}},
         .pieces = {EffectEmitter{"", confettiPaper(61, {0.95f, 0.2f, 0.25f, 1.0f})},
                    EffectEmitter{"Colour 2", confettiPaper(68, {1.0f, 0.82f, 0.15f, 1.0f})},
                    EffectEmitter{"Colour 3", confettiPaper(75, {0.2f, 0.55f, 1.0f, 1.0f})},
                    EffectEmitter{"Colour 4", confettiPaper(82, {0.3f, 0.85f, 0.35f, 1.0f})},
                    EffectEmitter{"Colour 5", confettiPaper(89, {0.95f, 0.4f, 0.85f, 1.0f})}}},
        // Streaks falling from a wide box overhead (turned over, so its local +Y emission points down),
        // with droplets bouncing off the ground. The root carries the splashes at the ground, so playing
        // the root plays the cloud with it.
        {.name = "Rain [loop]",
         .parts = {{"Cloud", "", {0, 8.0f, 0}, {180, 0, 0}}},
         .pieces = {EffectEmitter{"", {.simulationSpace = SimulationSpace::World, .randomSeed = 72,
                                       .startLifetime = {0.18f, 0.3f}, .startSpeed = {0.8f, 1.6f},
                                       .startSize = {0.12f, 0.16f}, .startColour = {0.75f, 0.85f, 1.0f, 0.6f},
                                       .gravityModifier = 1.0f, .rateOverTime = 140.0f, .shape = EmitterShape::Box,
                                       .boxSize = {12.0f, 0.0f, 10.0f}, .blend = ParticleBlend::Additive,
                                       .texture = ParticleTexture::Spark}},
                    EffectEmitter{"Cloud", {.simulationSpace = SimulationSpace::World, .maxParticles = 800,
                                            .randomSeed = 71, .startLifetime = 0.6f, .startSpeed = {12.0f, 14.0f},
                                            .startSize = {0.14f, 0.2f}, .startColour = {0.65f, 0.78f, 1.0f, 0.6f},
                                            .rateOverTime = 420.0f, .shape = EmitterShape::Box,
                                            .boxSize = {12.0f, 0.5f, 10.0f},
                                            .colourOverLifetime = ColourGradient::constant(Vec4(1.0f)),
                                            .blend = ParticleBlend::Additive, .texture = ParticleTexture::Spark}}}},
        // Soft flakes drifting down and turning, from a sky the root is turned over in (so the box's
        // local +Y emission points down). Bigger, slower flakes nearer the camera give the fall some
        // depth: turned over with the root, its local +Z is the world's -Z, toward the viewer.
        {.name = "Snow [loop]",
         .rootAt = {0, 8.5f, 0},
         .rootTurned = {180, 0, 0},
         .parts = {{"Near flakes", "", {0, 0, 5.0f}}},
         .pieces = {EffectEmitter{"", {.simulationSpace = SimulationSpace::World, .randomSeed = 81,
                                       .startLifetime = {8.0f, 10.0f}, .startSpeed = {0.7f, 1.3f},
                                       .startSize = {0.08f, 0.18f}, .rateOverTime = 70.0f,
                                       .shape = EmitterShape::Box, .boxSize = {14.0f, 0.5f, 10.0f},
                                       .colourOverLifetime = kFlakeLife}},
                    EffectEmitter{"Near flakes", {.simulationSpace = SimulationSpace::World, .randomSeed = 82,
                                                  .startLifetime = {10.0f, 13.0f}, .startSpeed = {0.5f, 0.9f},
                                                  .startSize = {0.2f, 0.3f}, .startRotation = {0.0f, 360.0f},
                                                  .angularVelocity = {-60.0f, 60.0f}, .rateOverTime = 18.0f,
                                                  .shape = EmitterShape::Box, .boxSize = {10.0f, 0.5f, 3.0f},
                                                  .colourOverLifetime = kFlakeLife}}}},
        // A crown of drops, a spray ring low around it and mist, every 1.6 s.
        {.name = kWaterSplashEffect,
         .parts = {{"Ring"}, {"Mist", "", {0, 0.5f, 0}}},
         .pieces = {EffectEmitter{"", {.duration = 1.6f, .randomSeed = 91, .startLifetime = {0.9f, 1.4f},
                                       .startSpeed = {5.0f, 8.0f}, .startSize = {0.16f, 0.32f},
                                       .gravityModifier = 1.0f, .rateOverTime = 0.0f, .bursts = {{0.0f, 130}},
                                       .coneAngle = 20.0f, .radius = 0.4f, .colourOverLifetime = kSplashWater}},
                    EffectEmitter{"Ring", {.duration = 1.6f, .randomSeed = 92, .startLifetime = {0.5f, 0.8f},
                                           .startSpeed = {2.5f, 4.0f}, .startSize = {0.16f, 0.3f},
                                           .gravityModifier = 1.0f, .rateOverTime = 0.0f, .bursts = {{0.0f, 70}},
                                           .coneAngle = 75.0f, .radius = 0.6f, .colourOverLifetime = kSplashWater}},
                    EffectEmitter{"Mist", {.duration = 1.6f, .randomSeed = 93, .startLifetime = {1.0f, 1.5f},
                                           .startSpeed = {0.4f, 1.4f}, .startSize = {1.2f, 2.0f},
                                           .gravityModifier = 0.05f, .rateOverTime = 0.0f, .bursts = {{0.05f, 14}},
                                           .shape = EmitterShape::Sphere, .coneAngle = 20.0f, .radius = 0.5f,
                                           .sizeOverLifetime = FloatCurve::linear(0.6f, 1.6f),
                                           .colourOverLifetime = fadeInOut({0.8f, 0.9f, 1.0f, 1.0f}, 0.3f, 0.2f)}}}},
        // Two glowing trails spiralling up round a soft core, with twinkles. The orbit turns, so
        // trails emitted in world space from its arms wind into a helix as they rise.
        {.name = "Magic Swirl [loop]",
         .rootAt = {0, 1.5f, 0},
         .parts = {{"Core", "", {0, 0.3f, 0}},
                   {"Orbit", "", {0, -1.3f, 0}},
                   {"Trail A", "Orbit", {1.6f, 0, 0}},
                   {"Trail B", "Orbit", {-1.6f, 0, 0}}},
         .pieces = {EffectEmitter{"Core", {.randomSeed = 101, .startLifetime = {0.5f, 0.8f},
                                           .startSpeed = {0.05f, 0.2f}, .startSize = {1.2f, 1.8f},
                                           .rateOverTime = 22.0f, .shape = EmitterShape::Sphere, .radius = 0.25f,
                                           .colourOverLifetime = fadeInOut({0.65f, 0.35f, 1.0f, 1.0f}, 0.45f),
                                           .blend = ParticleBlend::Additive}},
                    EffectMotion{"Orbit", "Spin", ProceduralClip::turn({0, 1, 0}, 240.0f)},
                    EffectEmitter{"Trail A", swirlTrail(102, {0.3f, 0.85f, 1.0f, 1.0f})},
                    EffectEmitter{"Trail B", swirlTrail(103, {1.0f, 0.4f, 0.9f, 1.0f})},
                    // The root's own system: the twinkles around the whole swirl.
                    EffectEmitter{"", {.randomSeed = 104, .startLifetime = {0.8f, 1.4f}, .startSpeed = {0.1f, 0.3f},
                                       .startSize = {0.12f, 0.2f}, .startColour = {1.0f, 0.95f, 1.0f, 1.0f},
                                       .gravityModifier = -0.04f, .rateOverTime = 30.0f,
                                       .shape = EmitterShape::Sphere, .radius = 2.2f,
                                       .sizeOverLifetime = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}},
                                       .blend = ParticleBlend::Additive}}}},
        // Three shells bursting in turn at different heights and colours, over and over.
        {.name = "[Night] Fireworks",
         .rootAt = kGoldShellAt,
         .parts = {{"Blue", "", Vec3{-2.8f, 3.0f, 1.0f} - kGoldShellAt},
                   {"Pink", "", Vec3{2.8f, 3.4f, 0.5f} - kGoldShellAt}},
         .pieces = {EffectEmitter{"", fireworkShell(111, 0.0f, {1.0f, 0.8f, 0.3f, 1.0f})},
                    EffectEmitter{"Blue", fireworkShell(112, 0.7f, {0.35f, 0.6f, 1.0f, 1.0f})},
                    EffectEmitter{"Pink", fireworkShell(113, 1.4f, {1.0f, 0.4f, 0.75f, 1.0f})}}},
    };
    return table;
}

}  // namespace

std::span<const EffectPreset> effectPresets() { return presets(); }

ParticleSettings wheelDustSettings() { return wheelDust(0.0f, 41, {0.45f, 0.8f}); }

}  // namespace content
