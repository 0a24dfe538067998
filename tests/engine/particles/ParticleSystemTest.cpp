/*
 * Checks the particle system's emission, lifetime, playback control, motion and look by stepping
 * game time in fixed frames and counting or inspecting the particles. Each test fills a
 * ParticleSettings, creates an object with a ParticleSystem and runs one frame to start it, since
 * that first frame covers no time. After that, counts follow from rate times seconds. Tests that
 * need one particle at a known place set the rate to 0 and call emit themselves.
 */
#include <algorithm>
#include <cmath>

#include "EngineFixture.h"
#include "engine/particles/ParticleSystem.h"

using namespace testing_support;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::Vec3;

namespace {

// Particles that outlive the test, at a steady rate.
ParticleSettings steady(float rate) {
    ParticleSettings s;
    s.rateOverTime = rate;
    s.startLifetime = 10.0f;
    s.duration = 5.0f;
    return s;
}

class ParticleSystemTest : public EngineTest {
protected:
    // The reference stays good until the object is destroyed. With a parent given, the system sits
    // below it in the hierarchy, which the test of children relies on.
    ParticleSystem& system(const ParticleSettings& settings, engine::GameObject* parent = nullptr,
                           const char* name = "effect") {
        return world().createObject(name, parent).addComponent<ParticleSystem>(settings);
    }
    // Runs `seconds` of game time, a frame at a time.
    void run(double seconds) {
        // Rounds instead of truncating: 0.5 s should be 30 frames at 60 Hz, but the division may
        // land just below 30 and a plain cast would then lose a frame.
        const int n = static_cast<int>(std::lround(seconds / kFrame));
        frames(n);
    }
};

TEST_F(ParticleSystemTest, EmissionOverASecondMatchesTheRate) {
    // The rates lie below, at and above one particle per frame. At 25 per second a 60 Hz frame is
    // worth about 0.42 of a particle and at 144 it is worth 2.4, so the fraction must carry over
    // from frame to frame for the total to match.
    for (float rate : {1.0f, 10.0f, 25.0f, 60.0f, 144.0f}) {
        ParticleSystem& ps = system(steady(rate));
        frames(1);  // starts; the first frame of a new system covers no time
        const size_t before = ps.particleCount();
        run(1.0);
        EXPECT_EQ(ps.particleCount() - before, static_cast<size_t>(rate)) << "rate " << rate;
        world().destroy(ps.gameObject());
    }
}

TEST_F(ParticleSystemTest, ClearedAndRestartedItBeginsFromZeroParticlesAndRepeatsItself) {
    ParticleSettings s = steady(30.0f);
    // Random speeds and directions make the comparison below mean something: without a repeated
    // seed the two runs would differ.
    s.startSpeed = engine::FloatRange(1.0f, 4.0f);
    s.shape = engine::EmitterShape::Sphere;
    ParticleSystem& ps = system(s);
    frames(1);
    run(0.5);
    // This has to be a copy, because restart empties the list that particles() refers to.
    const std::vector<engine::Particle> first = ps.particles();
    ASSERT_EQ(first.size(), 15u);

    ps.restart();
    // The restart takes effect at once, with no frame in between.
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FLOAT_EQ(ps.time(), 0.0f);
    run(0.5);
    const std::vector<engine::Particle>& again = ps.particles();
    ASSERT_EQ(again.size(), first.size());
    // The same seed gives the same effect.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_LT(glm::length(again[i].position - first[i].position), 1e-4f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesDieOutClearRemovesThem) {
    ParticleSettings s = steady(20.0f);
    s.startLifetime = 1.0f;
    ParticleSystem& ps = system(s);
    frames(1);
    run(0.5);
    ps.stop();
    const size_t live = ps.particleCount();
    // 20 per second for half a second.
    ASSERT_EQ(live, 10u);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "until its last particle dies";
    run(0.75);  // the oldest have lived their second
    // At this point the oldest particles would be about 1.25 s old and are dead, while the
    // youngest are about 0.75 s old and still live.
    EXPECT_LT(ps.particleCount(), live);
    EXPECT_GT(ps.particleCount(), 0u);
    run(0.5);
    EXPECT_EQ(ps.particleCount(), 0u);
    // Another half second takes the youngest past their 1 s as well, and with none left the system
    // counts as stopped.
    EXPECT_TRUE(ps.isStopped());

    ps.play();
    run(0.5);
    ASSERT_GT(ps.particleCount(), 0u);
    ps.clear();
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_TRUE(ps.isEmitting()) << "clear leaves it playing";
    // With nothing left to die out, the system is stopped immediately and not merely no longer
    // emitting.
    ps.stop(true, engine::StopBehaviour::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, ChildrenFollowTheParentsPlayPauseStopAndClear) {
    ParticleSystem& parent = system(steady(10.0f));
    // The object in the middle has no particle system of its own, so the parent's calls must reach
    // past it to deeper descendants.
    engine::GameObject* middle = &world().createObject("middle", &parent.gameObject());
    ParticleSystem& child = system(steady(20.0f), middle, "sparks");
    frames(1);
    run(0.5);
    ASSERT_EQ(child.particleCount(), 10u);

    parent.pause();
    EXPECT_TRUE(child.isPaused());
    run(0.5);
    // Pausing holds emission too: half a second at 20 per second would otherwise have added 10.
    EXPECT_EQ(child.particleCount(), 10u);

    parent.stop();
    EXPECT_FALSE(child.isEmitting());
    run(0.5);
    EXPECT_EQ(child.particleCount(), 10u) << "stopped: no new ones, the old ones live on";

    parent.clear();
    EXPECT_EQ(child.particleCount(), 0u);
    parent.play();
    EXPECT_TRUE(child.isEmitting());
    run(0.5);
    EXPECT_EQ(child.particleCount(), 10u);

    // Without children, only the parent.
    parent.stop(false);
    EXPECT_TRUE(child.isEmitting());
    EXPECT_FALSE(parent.isEmitting());
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndASingleCycleEndsEmission) {
    ParticleSettings s;
    s.rateOverTime = 0.0f;
    // Each burst is a time within the cycle and a count: 30 at the start and 5 halfway through the
    // 1 s cycle.
    s.bursts = {{0.0f, 30}, {0.5f, 5}};
    s.duration = 1.0f;
    s.startLifetime = 10.0f;
    ParticleSystem& looping = system(s, nullptr, "looping");
    s.looping = false;
    ParticleSystem& once = system(s, nullptr, "once");
    frames(1);
    // The first frame covers no time, so the burst at time 0 is checked after a second one.
    frames(1);
    EXPECT_EQ(looping.particleCount(), 30u);
    run(0.5);
    EXPECT_EQ(looping.particleCount(), 35u);
    run(0.5);
    // The looping system has begun its second cycle and fired the first burst again: 30 + 5 + 30.
    EXPECT_EQ(looping.particleCount(), 65u);
    EXPECT_EQ(once.particleCount(), 35u);
    EXPECT_FALSE(once.isEmitting());
    // Emission is over after one cycle, but its 35 particles live for 10 s and keep it playing.
    EXPECT_TRUE(once.isPlaying());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
    ParticleSettings s = steady(1000.0f);
    s.maxParticles = 40;
    ParticleSystem& ps = system(s);
    frames(1);
    // Uncapped, 1000 per second would give 500 particles here.
    run(0.5);
    EXPECT_EQ(ps.particleCount(), 40u);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDownAndTimeScaleZeroFreezesThem) {
    ParticleSettings s = steady(0.0f);
    // No start speed and no radius: the particle begins at rest exactly at the emitter, so gravity
    // alone decides where it goes.
    s.startSpeed = 0.0f;
    s.radius = 0.0f;
    s.gravityModifier = 1.0f;
    s.simulationSpace = engine::SimulationSpace::World;
    ParticleSystem& ps = system(s);
    frames(1);
    ps.emit(1);
    run(1.0);
    ASSERT_EQ(ps.particles().size(), 1u);
    // The exact fall after 1 s is 4.905 m. Simple stepping at 1/60 s is off by about 9.81 / 120,
    // or 0.08 m, which the tolerance allows for.
    EXPECT_NEAR(ps.particles()[0].position.y, -0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(ps.particles()[0].velocity.y, -9.81f, 0.01f);

    engine::Time::setTimeScale(0.0);
    const Vec3 held = ps.particles()[0].position;
    run(1.0);
    EXPECT_EQ(ps.particles()[0].position, held);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheObjectWorldOnesStay) {
    ParticleSettings s = steady(0.0f);
    s.startSpeed = 0.0f;
    s.radius = 0.0f;
    ParticleSystem& local = system(s, nullptr, "local");
    s.simulationSpace = engine::SimulationSpace::World;
    ParticleSystem& inWorld = system(s, nullptr, "world");
    frames(1);
    local.emit(1);
    inWorld.emit(1);
    local.transform().setPosition({3, 0, 0});
    inWorld.transform().setPosition({3, 0, 0});
    // No frame runs between the move and this check, so particles() must report world positions
    // that already follow the object.
    EXPECT_EQ(local.particles()[0].position, Vec3(3, 0, 0));
    EXPECT_EQ(inWorld.particles()[0].position, Vec3(0, 0, 0));
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirCurvesOverLife) {
    ParticleSettings s = steady(0.0f);
    s.startLifetime = 2.0f;
    s.startSize = 0.5f;
    s.startColour = {1.0f, 0.5f, 0.0f, 1.0f};
    s.sizeOverLifetime = engine::FloatCurve::linear(1.0f, 3.0f);
    s.colourOverLifetime = engine::ColourGradient::fade({1, 1, 1, 1}, {1, 1, 1, 0});
    ParticleSystem& ps = system(s);
    frames(1);
    ps.emit(1);
    run(1.0);
    const engine::Particle p = ps.particles().at(0);
    // After 1 s of a 2 s life the size curve is halfway from 1 to 3, at 2, and multiplies the
    // start size: 0.5 * 2 = 1. Alpha is likewise halfway from 1 to 0.
    EXPECT_NEAR(p.size, 1.0f, 0.02f);
    EXPECT_NEAR(p.colour.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(p.colour.g, 0.5f);
}

TEST_F(ParticleSystemTest, ShapesEmitWithinTheirBounds) {
    struct Case {
        engine::EmitterShape shape;
        float radius;
    };
    for (const Case& c : {Case{engine::EmitterShape::Cone, 1.0f}, Case{engine::EmitterShape::Cone, 0.0f},
                          Case{engine::EmitterShape::Sphere, 2.0f}, Case{engine::EmitterShape::Box, 0.0f}}) {
        ParticleSettings s = steady(0.0f);
        s.shape = c.shape;
        s.radius = c.radius;
        s.coneAngle = 30.0f;
        s.boxSize = {2.0f, 1.0f, 4.0f};
        s.startSpeed = 1.0f;
        ParticleSystem& ps = system(s);
        frames(1);
        // No frame runs after emit, so the positions checked are the ones the particles were born
        // at. The start speed of 1 keeps the velocity from being zero, which normalize could not
        // handle.
        ps.emit(300);
        for (const engine::Particle& p : ps.particles()) {
            const Vec3 dir = glm::normalize(p.velocity);
            switch (c.shape) {
                case engine::EmitterShape::Cone:
                    ASSERT_LE(std::hypot(p.position.x, p.position.z), c.radius + 1e-4f);
                    // The cone opens along y: a direction at most 30 degrees off that axis has a y
                    // of at least cos 30, about 0.866.
                    ASSERT_GE(dir.y, std::cos(glm::radians(30.0f)) - 1e-4f);
                    break;
                case engine::EmitterShape::Sphere:
                    ASSERT_LE(glm::length(p.position), c.radius + 1e-4f);
                    ASSERT_GT(glm::dot(dir, p.position), -1e-4f) << "outward";
                    break;
                case engine::EmitterShape::Box:
                    // The limits are half of the box size of 2, 1 and 4, since the box is centred
                    // on the emitter.
                    ASSERT_LE(std::abs(p.position.x), 1.0f);
                    ASSERT_LE(std::abs(p.position.y), 0.5f);
                    ASSERT_LE(std::abs(p.position.z), 2.0f);
                    break;
            }
        }
        world().destroy(ps.gameObject());
        frames(1);
    }
}

}  // namespace
