#include "effects/EffectPresets.h"

#include <array>
#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace content {

namespace {

using engine::ColourGradient;
using engine::EmitterShape;
using engine::FloatCurve;
using engine::GameObject;
using engine::ParticleBlend;
using engine::ParticleBurst;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::ParticleTexture;
using engine::SimulationSpace;
using engine::Vec3;
using engine::Vec4;

// A system that plays once when told to: the game's one-shot effects wait for their moment.
ParticleSettings oneShot(float duration) {
    ParticleSettings s;
    s.duration = duration;
    s.looping = false;
    s.playOnAwake = false;
    s.rateOverTime = 0.0f;
    return s;
}

ParticleSettings looping(float rate) {
    ParticleSettings s;
    s.duration = 5.0f;
    s.looping = true;
    s.rateOverTime = rate;
    return s;
}

// Rises from nothing, holds its colour, and fades out: how most soft particles live.
ColourGradient fadeInOut(const Vec4& colour, float peakAlpha, float holdUntil = 0.4f) {
    return {{0.0f, Vec4(Vec3(colour), 0.0f)},
            {0.12f, Vec4(Vec3(colour), peakAlpha)},
            {holdUntil, Vec4(Vec3(colour), peakAlpha * 0.8f)},
            {1.0f, Vec4(Vec3(colour), 0.0f)}};
}

GameObject& part(engine::World& world, GameObject& parent, std::string name, const Vec3& at = Vec3(0.0f)) {
    GameObject& child = world.createObject(std::move(name), &parent);
    child.transform().setLocalPosition(at);
    return child;
}

// ---- Fire: a flickering additive core, embers carried up, thin smoke above.
void buildFire(engine::World& world, GameObject& root) {
    ParticleSettings flame = looping(65.0f);
    flame.randomSeed = 11;
    flame.shape = EmitterShape::Cone;
    flame.radius = 0.6f;
    flame.coneAngle = 6.0f;
    flame.startSpeed = {2.4f, 3.8f};
    flame.startLifetime = {0.6f, 1.0f};
    flame.startSize = {1.1f, 1.7f};
    flame.startRotation = {0.0f, 360.0f};
    flame.angularVelocity = {-90.0f, 90.0f};
    flame.gravityModifier = -0.05f;
    // Wide at the base, licking to a point as the flame rises.
    flame.sizeOverLifetime = {{0.0f, 0.6f}, {0.2f, 1.0f}, {1.0f, 0.15f}};
    flame.colourOverLifetime = {{0.0f, {1.0f, 0.75f, 0.35f, 0.0f}},
                                {0.1f, {1.0f, 0.62f, 0.2f, 0.5f}},
                                {0.5f, {1.0f, 0.32f, 0.05f, 0.45f}},
                                {1.0f, {0.5f, 0.05f, 0.0f, 0.0f}}};
    flame.blend = ParticleBlend::Additive;
    root.addComponent<ParticleSystem>(flame);

    ParticleSettings embers = looping(10.0f);
    embers.randomSeed = 12;
    embers.radius = 0.3f;
    embers.coneAngle = 25.0f;
    embers.startSpeed = {1.5f, 3.2f};
    embers.startLifetime = {1.0f, 2.0f};
    embers.startSize = {0.05f, 0.09f};
    embers.gravityModifier = -0.08f;
    embers.colourOverLifetime = ColourGradient::fade({1.0f, 0.75f, 0.3f, 1.0f}, {1.0f, 0.25f, 0.0f, 0.0f});
    embers.blend = ParticleBlend::Additive;
    embers.texture = ParticleTexture::Spark;
    part(world, root, "Embers", {0, 0.3f, 0}).addComponent<ParticleSystem>(embers);

    ParticleSettings smoke = looping(7.0f);
    smoke.randomSeed = 13;
    smoke.radius = 0.3f;
    smoke.coneAngle = 12.0f;
    smoke.startSpeed = {0.8f, 1.3f};
    smoke.startLifetime = {2.0f, 3.0f};
    smoke.startSize = {0.8f, 1.2f};
    smoke.startRotation = {0.0f, 360.0f};
    smoke.angularVelocity = {-25.0f, 25.0f};
    smoke.sizeOverLifetime = FloatCurve::linear(0.8f, 2.6f);
    smoke.colourOverLifetime = fadeInOut({0.16f, 0.15f, 0.15f, 1.0f}, 0.4f);
    part(world, root, "Smoke", {0, 1.6f, 0}).addComponent<ParticleSystem>(smoke);
}

// ---- Smoke: a slow grey column that spreads and thins as it rises.
void buildSmoke(engine::World&, GameObject& root) {
    ParticleSettings s = looping(14.0f);
    s.randomSeed = 21;
    s.radius = 0.4f;
    s.coneAngle = 14.0f;
    s.startSpeed = {0.8f, 1.4f};
    s.startLifetime = {3.0f, 4.5f};
    s.startSize = {0.8f, 1.2f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {-20.0f, 20.0f};
    s.gravityModifier = -0.02f;
    s.sizeOverLifetime = FloatCurve::linear(0.6f, 3.2f);
    s.colourOverLifetime = fadeInOut({0.62f, 0.62f, 0.66f, 1.0f}, 0.55f, 0.3f);
    root.addComponent<ParticleSystem>(s);
}

// ---- Sparks: a hot shower of streaks off a point, with a flash; world space, so it stays where it
// was struck while the truck rolls on.
void buildSparks(engine::World& world, GameObject& root) {
    ParticleSettings s = oneShot(1.0f);
    s.randomSeed = 31;
    s.simulationSpace = SimulationSpace::World;
    s.bursts = {{0.0f, 90}, {0.08f, 40}};
    s.radius = 0.05f;
    s.coneAngle = 45.0f;
    s.startSpeed = {4.0f, 11.0f};
    s.startLifetime = {0.5f, 1.0f};
    // A streak is an eighth of its size across: these read as hot wire, not dust.
    s.startSize = {0.2f, 0.32f};
    s.gravityModifier = 1.0f;
    s.colourOverLifetime = {{0.0f, {1.0f, 0.97f, 0.75f, 1.0f}},
                            {0.5f, {1.0f, 0.6f, 0.15f, 1.0f}},
                            {1.0f, {0.8f, 0.2f, 0.0f, 0.0f}}};
    s.blend = ParticleBlend::Additive;
    s.texture = ParticleTexture::Spark;
    root.addComponent<ParticleSystem>(s);

    ParticleSettings flash = oneShot(0.3f);
    flash.randomSeed = 32;
    flash.simulationSpace = SimulationSpace::World;
    flash.bursts = {{0.0f, 2}};
    flash.radius = 0.0f;
    flash.startSpeed = 0.0f;
    flash.startLifetime = {0.12f, 0.2f};
    flash.startSize = {1.6f, 2.2f};
    flash.sizeOverLifetime = FloatCurve::linear(0.6f, 1.2f);
    flash.colourOverLifetime = ColourGradient::fade({1.0f, 0.85f, 0.5f, 0.9f}, {1.0f, 0.5f, 0.1f, 0.0f});
    flash.blend = ParticleBlend::Additive;
    part(world, root, "Flash").addComponent<ParticleSystem>(flash);
}

// ---- Dust: the wheels' dust, drawn along a back-and-forth run so it trails as it does on a course.
void buildDust(engine::World& world, GameObject& root) {
    ParticleSettings s = wheelDustSettings();
    s.rateOverTime = 30.0f;
    root.addComponent<ParticleSystem>(s);
    // A second, finer emitter a wheel-width away: two wheels, two plumes.
    ParticleSettings fine = s;
    fine.randomSeed = 42;
    fine.startSize = {0.3f, 0.5f};
    fine.rateOverTime = 18.0f;
    part(world, root, "Second wheel", {0.0f, 0.0f, 1.6f}).addComponent<ParticleSystem>(fine);
    auto& run = root.addComponent<engine::Animator>();
    run.addState("Run", engine::ProceduralClip::slide({1, 0, 0}, 3.0f, 4.0f));
}

// ---- Explosion: a fireball, black smoke rolling out of it, debris and sparks thrown wide.
void buildExplosion(engine::World& world, GameObject& root) {
    // In the air, so the fireball is round rather than cut by the ground.
    root.transform().setLocalPosition({0, 1.8f, 0});
    ParticleSettings fire = oneShot(3.0f);
    fire.randomSeed = 51;
    fire.bursts = {{0.0f, 45}};
    fire.shape = EmitterShape::Sphere;
    fire.radius = 0.4f;
    fire.startSpeed = {1.5f, 4.5f};
    fire.startLifetime = {0.5f, 0.9f};
    fire.startSize = {1.2f, 2.0f};
    fire.startRotation = {0.0f, 360.0f};
    fire.sizeOverLifetime = {{0.0f, 0.4f}, {0.3f, 1.3f}, {1.0f, 1.7f}};
    // Additive and overlapping: modest alphas keep the core orange rather than burnt white.
    fire.colourOverLifetime = {{0.0f, {1.0f, 0.85f, 0.5f, 0.65f}},
                               {0.3f, {1.0f, 0.42f, 0.08f, 0.5f}},
                               {1.0f, {0.35f, 0.06f, 0.0f, 0.0f}}};
    fire.blend = ParticleBlend::Additive;
    root.addComponent<ParticleSystem>(fire);

    ParticleSettings smoke = oneShot(3.0f);
    smoke.randomSeed = 52;
    smoke.bursts = {{0.1f, 28}};
    smoke.shape = EmitterShape::Sphere;
    smoke.radius = 0.7f;
    smoke.startSpeed = {0.6f, 2.0f};
    smoke.startLifetime = {2.0f, 3.2f};
    smoke.startSize = {1.4f, 2.2f};
    smoke.startRotation = {0.0f, 360.0f};
    smoke.angularVelocity = {-30.0f, 30.0f};
    smoke.gravityModifier = -0.05f;
    smoke.sizeOverLifetime = FloatCurve::linear(0.7f, 2.0f);
    smoke.colourOverLifetime = fadeInOut({0.13f, 0.12f, 0.12f, 1.0f}, 0.75f, 0.35f);
    part(world, root, "Smoke").addComponent<ParticleSystem>(smoke);

    ParticleSettings debris = oneShot(3.0f);
    debris.randomSeed = 53;
    debris.bursts = {{0.0f, 30}};
    debris.radius = 0.2f;
    debris.coneAngle = 65.0f;
    debris.startSpeed = {5.0f, 10.0f};
    debris.startLifetime = {1.2f, 1.8f};
    debris.startSize = {0.1f, 0.22f};
    debris.startRotation = {0.0f, 360.0f};
    debris.angularVelocity = {-540.0f, 540.0f};
    debris.gravityModifier = 1.0f;
    debris.startColour = {0.2f, 0.17f, 0.15f, 1.0f};
    debris.colourOverLifetime = {{0.0f, Vec4(1.0f)}, {0.85f, Vec4(1.0f)}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
    debris.texture = ParticleTexture::Square;
    part(world, root, "Debris").addComponent<ParticleSystem>(debris);

    ParticleSettings sparks = oneShot(3.0f);
    sparks.randomSeed = 54;
    sparks.bursts = {{0.0f, 50}};
    sparks.shape = EmitterShape::Sphere;
    sparks.radius = 0.3f;
    sparks.startSpeed = {7.0f, 14.0f};
    sparks.startLifetime = {0.4f, 0.8f};
    sparks.startSize = {0.18f, 0.28f};
    sparks.gravityModifier = 0.6f;
    sparks.colourOverLifetime = ColourGradient::fade({1.0f, 0.9f, 0.6f, 1.0f}, {1.0f, 0.35f, 0.05f, 0.0f});
    sparks.blend = ParticleBlend::Additive;
    sparks.texture = ParticleTexture::Spark;
    part(world, root, "Sparks").addComponent<ParticleSystem>(sparks);
}

// ---- Confetti: paper squares of five colours shot up, tumbling as they fall. Each colour is its own
// system (a system has one start colour) with its own seed, so the colours mix.
void buildConfetti(engine::World& world, GameObject& root) {
    static constexpr std::array<Vec4, 5> kColours = {Vec4{0.95f, 0.2f, 0.25f, 1.0f}, Vec4{1.0f, 0.82f, 0.15f, 1.0f},
                                                     Vec4{0.2f, 0.55f, 1.0f, 1.0f}, Vec4{0.3f, 0.85f, 0.35f, 1.0f},
                                                     Vec4{0.95f, 0.4f, 0.85f, 1.0f}};
    for (size_t i = 0; i < kColours.size(); ++i) {
        ParticleSettings s = oneShot(4.0f);
        s.randomSeed = 61 + static_cast<uint32_t>(i) * 7;
        s.simulationSpace = SimulationSpace::World;
        s.bursts = {{0.0f, 26}, {0.25f, 12}};
        s.radius = 0.25f;
        s.coneAngle = 28.0f;
        s.startSpeed = {4.0f, 7.5f};
        s.startLifetime = {2.8f, 3.8f};
        s.startSize = {0.12f, 0.2f};
        s.startRotation = {0.0f, 360.0f};
        s.angularVelocity = {-400.0f, 400.0f};
        s.gravityModifier = 0.3f;
        s.startColour = kColours[i];
        s.colourOverLifetime = {{0.0f, Vec4(1.0f)}, {0.8f, Vec4(1.0f)}, {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
        s.texture = ParticleTexture::Square;
        if (i == 0)
            root.addComponent<ParticleSystem>(s);
        else
            part(world, root, "Colour " + std::to_string(i + 1)).addComponent<ParticleSystem>(s);
    }
}

// ---- Rain: streaks falling from a wide box overhead, with droplets bouncing off the ground.
void buildRain(engine::World& world, GameObject& root) {
    GameObject& cloud = part(world, root, "Cloud", {0, 8.0f, 0});
    // Turned over, so the box's local +Y emission points down.
    cloud.transform().setLocalEulerAngles({180, 0, 0});
    ParticleSettings drops = looping(420.0f);
    drops.randomSeed = 71;
    drops.simulationSpace = SimulationSpace::World;
    drops.maxParticles = 800;
    drops.shape = EmitterShape::Box;
    drops.boxSize = {12.0f, 0.5f, 10.0f};
    drops.startSpeed = {12.0f, 14.0f};
    drops.startLifetime = 0.6f;
    drops.startSize = {0.14f, 0.2f};
    drops.startColour = {0.65f, 0.78f, 1.0f, 0.6f};
    drops.colourOverLifetime = ColourGradient::constant(Vec4(1.0f));
    drops.blend = ParticleBlend::Additive;
    drops.texture = ParticleTexture::Spark;

    ParticleSettings splashes = looping(140.0f);
    splashes.randomSeed = 72;
    splashes.simulationSpace = SimulationSpace::World;
    splashes.shape = EmitterShape::Box;
    splashes.boxSize = {12.0f, 0.0f, 10.0f};
    splashes.startSpeed = {0.8f, 1.6f};
    splashes.startLifetime = {0.18f, 0.3f};
    splashes.startSize = {0.12f, 0.16f};
    splashes.gravityModifier = 1.0f;
    splashes.startColour = {0.75f, 0.85f, 1.0f, 0.6f};
    splashes.blend = ParticleBlend::Additive;
    splashes.texture = ParticleTexture::Spark;
    // The root carries the splashes at the ground, so playing the root plays the cloud with it.
    root.addComponent<ParticleSystem>(splashes);
    cloud.addComponent<ParticleSystem>(drops);
}

// ---- Snow: soft flakes drifting down and turning, from a sky the effect's root is turned over in
// (so the box's local +Y emission points down).
void buildSnow(engine::World& world, GameObject& root) {
    root.transform().setLocalPosition({0, 8.5f, 0});
    root.transform().setLocalEulerAngles({180, 0, 0});
    ParticleSettings flakes = looping(70.0f);
    flakes.randomSeed = 81;
    flakes.simulationSpace = SimulationSpace::World;
    flakes.shape = EmitterShape::Box;
    flakes.boxSize = {14.0f, 0.5f, 10.0f};
    flakes.startSpeed = {0.7f, 1.3f};
    flakes.startLifetime = {8.0f, 10.0f};
    flakes.startSize = {0.08f, 0.18f};
    flakes.colourOverLifetime = {{0.0f, {1.0f, 1.0f, 1.0f, 0.0f}},
                                 {0.06f, {1.0f, 1.0f, 1.0f, 0.95f}},
                                 {0.9f, {1.0f, 1.0f, 1.0f, 0.9f}},
                                 {1.0f, {1.0f, 1.0f, 1.0f, 0.0f}}};
    root.addComponent<ParticleSystem>(flakes);
    // Bigger, slower flakes nearer the camera give the fall some depth; turned over with the root, its
    // local +Z is the world's -Z, toward the viewer.
    ParticleSettings near = flakes;
    near.randomSeed = 82;
    near.rateOverTime = 18.0f;
    near.boxSize = {10.0f, 0.5f, 3.0f};
    near.startSpeed = {0.5f, 0.9f};
    near.startLifetime = {10.0f, 13.0f};
    near.startSize = {0.2f, 0.3f};
    near.startRotation = {0.0f, 360.0f};
    near.angularVelocity = {-60.0f, 60.0f};
    part(world, root, "Near flakes", {0, 0, 5.0f}).addComponent<ParticleSystem>(near);
}

// ---- Water splash: a crown of drops, a spray ring low around it and mist, every 1.6 s.
void buildWaterSplash(engine::World& world, GameObject& root) {
    ParticleSettings crown;
    crown.duration = 1.6f;
    crown.looping = true;
    crown.rateOverTime = 0.0f;
    crown.randomSeed = 91;
    crown.bursts = {{0.0f, 130}};
    crown.radius = 0.4f;
    crown.coneAngle = 20.0f;
    crown.startSpeed = {5.0f, 8.0f};
    crown.startLifetime = {0.9f, 1.4f};
    crown.startSize = {0.16f, 0.32f};
    crown.gravityModifier = 1.0f;
    crown.colourOverLifetime = {{0.0f, {0.75f, 0.9f, 1.0f, 0.95f}},
                                {0.7f, {0.5f, 0.75f, 1.0f, 0.8f}},
                                {1.0f, {0.45f, 0.7f, 1.0f, 0.0f}}};
    root.addComponent<ParticleSystem>(crown);

    ParticleSettings ring = crown;
    ring.randomSeed = 92;
    ring.bursts = {{0.0f, 70}};
    ring.radius = 0.6f;
    ring.coneAngle = 75.0f;
    ring.startSpeed = {2.5f, 4.0f};
    ring.startLifetime = {0.5f, 0.8f};
    ring.startSize = {0.16f, 0.3f};
    part(world, root, "Ring").addComponent<ParticleSystem>(ring);

    ParticleSettings mist = crown;
    mist.randomSeed = 93;
    mist.bursts = {{0.05f, 14}};
    mist.shape = EmitterShape::Sphere;
    mist.radius = 0.5f;
    mist.startSpeed = {0.4f, 1.4f};
    mist.startLifetime = {1.0f, 1.5f};
    mist.startSize = {1.2f, 2.0f};
    mist.gravityModifier = 0.05f;
    mist.sizeOverLifetime = FloatCurve::linear(0.6f, 1.6f);
    mist.colourOverLifetime = fadeInOut({0.8f, 0.9f, 1.0f, 1.0f}, 0.3f, 0.2f);
    part(world, root, "Mist", {0, 0.5f, 0}).addComponent<ParticleSystem>(mist);
}

// ---- Magic swirl: two glowing trails spiralling up round a soft core, with twinkles.
void buildMagicSwirl(engine::World& world, GameObject& root) {
    ParticleSettings core = looping(22.0f);
    core.randomSeed = 101;
    core.shape = EmitterShape::Sphere;
    core.radius = 0.25f;
    core.startSpeed = {0.05f, 0.2f};
    core.startLifetime = {0.5f, 0.8f};
    core.startSize = {1.2f, 1.8f};
    core.colourOverLifetime = fadeInOut({0.65f, 0.35f, 1.0f, 1.0f}, 0.45f);
    core.blend = ParticleBlend::Additive;
    root.transform().setLocalPosition({0, 1.5f, 0});
    GameObject& heart = part(world, root, "Core", {0, 0.3f, 0});
    heart.addComponent<ParticleSystem>(core);

    // Turning, so trails emitted in world space from its arms wind into a helix as they rise.
    GameObject& orbit = part(world, root, "Orbit", {0, -1.3f, 0});
    orbit.addComponent<engine::Animator>().addState("Spin", engine::ProceduralClip::turn({0, 1, 0}, 240.0f));
    const Vec4 tints[2] = {{0.3f, 0.85f, 1.0f, 1.0f}, {1.0f, 0.4f, 0.9f, 1.0f}};
    for (int arm = 0; arm < 2; ++arm) {
        ParticleSettings trail = looping(70.0f);
        trail.randomSeed = 102 + static_cast<uint32_t>(arm);
        trail.simulationSpace = SimulationSpace::World;
        trail.radius = 0.0f;
        trail.coneAngle = 4.0f;
        trail.startSpeed = {1.3f, 1.4f};
        trail.startLifetime = {2.8f, 3.0f};
        trail.startSize = {0.3f, 0.4f};
        trail.sizeOverLifetime = FloatCurve::linear(1.0f, 0.1f);
        trail.colourOverLifetime = {{0.0f, tints[arm]},
                                    {0.6f, {0.55f, 0.3f, 1.0f, 0.8f}},
                                    {1.0f, {0.4f, 0.2f, 1.0f, 0.0f}}};
        trail.blend = ParticleBlend::Additive;
        const float side = arm == 0 ? 1.6f : -1.6f;
        part(world, orbit, arm == 0 ? "Trail A" : "Trail B", {side, 0, 0}).addComponent<ParticleSystem>(trail);
    }

    ParticleSettings twinkles = looping(30.0f);
    twinkles.randomSeed = 104;
    twinkles.shape = EmitterShape::Sphere;
    twinkles.radius = 2.2f;
    twinkles.startSpeed = {0.1f, 0.3f};
    twinkles.startLifetime = {0.8f, 1.4f};
    twinkles.startSize = {0.12f, 0.2f};
    twinkles.gravityModifier = -0.04f;
    twinkles.sizeOverLifetime = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    twinkles.startColour = {1.0f, 0.95f, 1.0f, 1.0f};
    twinkles.blend = ParticleBlend::Additive;
    // The root's own system: the twinkles around the whole swirl.
    root.addComponent<ParticleSystem>(twinkles);
}

// ---- Fireworks: three shells bursting in turn at different heights and colours, over and over.
void buildFireworks(engine::World& world, GameObject& root) {
    struct Shell {
        const char* name;
        Vec3 at;
        float time;
        Vec4 colour;
    };
    static constexpr Shell kShells[] = {{"Gold", {0.0f, 3.8f, 0.0f}, 0.0f, {1.0f, 0.8f, 0.3f, 1.0f}},
                                        {"Blue", {-2.8f, 3.0f, 1.0f}, 0.7f, {0.35f, 0.6f, 1.0f, 1.0f}},
                                        {"Pink", {2.8f, 3.4f, 0.5f}, 1.4f, {1.0f, 0.4f, 0.75f, 1.0f}}};
    for (size_t i = 0; i < std::size(kShells); ++i) {
        const Shell& shell = kShells[i];
        ParticleSettings s;
        s.duration = 2.4f;
        s.looping = true;
        s.rateOverTime = 0.0f;
        s.randomSeed = 111 + static_cast<uint32_t>(i);
        s.bursts = {{shell.time, 140}};
        s.shape = EmitterShape::Sphere;
        s.radius = 0.1f;
        s.startSpeed = {2.2f, 2.6f};
        s.startLifetime = {1.1f, 1.5f};
        s.startSize = {0.2f, 0.3f};
        s.gravityModifier = 0.2f;
        s.colourOverLifetime = {{0.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
                                {0.15f, shell.colour},
                                {0.8f, Vec4(Vec3(shell.colour) * 0.8f, 0.8f)},
                                {1.0f, Vec4(Vec3(shell.colour) * 0.5f, 0.0f)}};
        s.blend = ParticleBlend::Additive;
        s.texture = ParticleTexture::Spark;
        if (i == 0) {
            root.transform().setLocalPosition(shell.at);
            root.addComponent<ParticleSystem>(s);
        } else {
            part(world, root, shell.name, shell.at - kShells[0].at).addComponent<ParticleSystem>(s);
        }
    }
}

constexpr EffectPreset kPresets[] = {
    {"Fire [loop]", buildFire},
    {"Smoke [loop]", buildSmoke},
    {kSparksEffect, buildSparks},
    {"Dust [wheels]", buildDust},
    {"Explosion", buildExplosion},
    {kConfettiEffect, buildConfetti},
    {"Rain [loop]", buildRain},
    {"Snow [loop]", buildSnow},
    {kWaterSplashEffect, buildWaterSplash},
    {"Magic Swirl [loop]", buildMagicSwirl},
    {"[Night] Fireworks", buildFireworks},
};

}  // namespace

std::span<const EffectPreset> effectPresets() { return kPresets; }

GameObject* buildEffect(engine::World& world, std::string_view name, GameObject* parent) {
    for (const EffectPreset& preset : kPresets) {
        if (preset.name != name) continue;
        GameObject& root = world.createObject(std::string(name), parent);
        preset.build(world, root);
        return &root;
    }
    return nullptr;
}

ParticleSettings wheelDustSettings() {
    ParticleSettings s;
    s.duration = 5.0f;
    s.looping = true;
    s.playOnAwake = true;
    s.rateOverTime = 0.0f;
    s.randomSeed = 41;
    s.simulationSpace = SimulationSpace::World;
    s.maxParticles = 160;
    s.radius = 0.25f;
    s.coneAngle = 35.0f;
    s.startSpeed = {0.5f, 1.5f};
    s.startLifetime = {1.0f, 1.8f};
    s.startSize = {0.45f, 0.8f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {-40.0f, 40.0f};
    s.gravityModifier = -0.02f;
    s.sizeOverLifetime = FloatCurve::linear(0.6f, 2.4f);
    s.colourOverLifetime = fadeInOut({0.74f, 0.64f, 0.48f, 1.0f}, 0.5f, 0.25f);
    return s;
}

}  // namespace content
