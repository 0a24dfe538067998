#pragma once
// A particle system: emits particles from a shape (cone, sphere, box) at a rate and in bursts, moves
// them with their start speed and gravity, sizes and colours them over their life, and lets them die.
// It advances in game time (time scale 0 freezes it). Drawing is the renderer's: it reads `particles()`
// (world positions, size, colour with alpha) with the blend mode and texture shape in the settings,
// and draws camera-facing quads.
//
// THIS HEADER IS THE CONTRACT between the particle simulation (engine/src/particles/) and the renderer.
//
// Play, pause, stop, clear and restart apply by default to the particle systems on this object and
// every object below it, as one effect. Each system draws its randomness from its own seed, reset on
// every play from the stopped state, so an effect looks the same every time it is played.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/particles/Curves.h"

namespace engine {

enum class ParticleBlend { Alpha, Additive };
// The picture a renderer puts on each quad.
enum class ParticleTexture {
    SoftCircle,  // round, fading to the edge (smoke, dust, glow)
    Spark,       // a bright streak, drawn stretched along the particle's velocity
    Square,      // a solid quad (debris, confetti)
};
// Cone and box emit along the object's local +Y (up); a sphere emits outward from its centre.
enum class EmitterShape { Cone, Sphere, Box };
// World: particles stay where they were emitted when the object moves. Local: they move with it.
enum class SimulationSpace { Local, World };
enum class StopBehaviour { StopEmitting, StopEmittingAndClear };

// A value picked at random, uniformly, between min and max for each particle.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    FloatRange() = default;
    FloatRange(float value) : min(value), max(value) {}  // NOLINT: a plain number is a constant range
    FloatRange(float low, float high) : min(low), max(high) {}
};

// `count` particles at once, `time` seconds into each cycle of the system's duration.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

// What the renderer draws for one live particle.
struct Particle {
    Vec3 position{0.0f};  // world space, metres
    Vec3 velocity{0.0f};  // world space, metres per second (a spark streak stretches along it)
    float size = 1.0f;    // edge length of the quad, metres
    float rotation = 0.0f;  // radians, about the direction the camera looks
    Vec4 colour{1.0f};    // straight RGBA 0..1; the alpha carries the fade over life
};

struct ParticleSettings {
    // Playback: one cycle lasts `duration` seconds; a looping system starts the next cycle at once.
    float duration = 5.0f;
    bool looping = true;
    // Plays each time the component is enabled on an active object.
    bool playOnAwake = true;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    uint32_t randomSeed = 1;

    // Each particle at its birth.
    FloatRange startLifetime{5.0f};  // seconds
    FloatRange startSpeed{5.0f};     // metres per second, along the shape's emission direction
    FloatRange startSize{1.0f};      // metres
    FloatRange startRotation{0.0f};  // degrees
    FloatRange angularVelocity{0.0f};  // degrees per second
    Vec4 startColour{1.0f};
    // Multiples of 9.81 m/s^2 toward world -Y.
    float gravityModifier = 0.0f;

    // Emission.
    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts{};

    // Shape, in the object's local frame.
    EmitterShape shape = EmitterShape::Cone;
    float coneAngle = 25.0f;  // degrees between the cone's axis and its side
    float radius = 1.0f;      // cone base and sphere radius; 0 emits from the centre point
    Vec3 boxSize{1.0f};       // box edge lengths

    // Over a particle's life (0 at birth, 1 at death): multipliers of the start size and colour.
    FloatCurve sizeOverLifetime{};
    ColourGradient colourOverLifetime{};

    // How the renderer draws it.
    ParticleBlend blend = ParticleBlend::Alpha;
    ParticleTexture texture = ParticleTexture::SoftCircle;
};

class ParticleSystem : public Behaviour<ParticleSystem> {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}
    // A copy keeps the settings and starts stopped with no particles.
    ParticleSystem(const ParticleSystem& other) : Behaviour(other), settings_(other.settings_) {}

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    // From stopped: a new cycle from time 0 with the random seed reset. From paused: resumes.
    void play(bool withChildren = true);
    // Freezes emission and every live particle where they are.
    void pause(bool withChildren = true);
    // Stops emitting; live particles go on and die out (or vanish at once with StopEmittingAndClear).
    void stop(bool withChildren = true, StopBehaviour behaviour = StopBehaviour::StopEmitting);
    // Removes every live particle; playing goes on.
    void clear(bool withChildren = true);
    // Stop, clear and play: the effect begins again from no particles at time 0.
    void restart(bool withChildren = true);
    // Emits `count` particles now, whether playing or not.
    void emit(int count);

    // Played and not yet finished: emitting, or its last particles still alive after a stop.
    bool isPlaying() const { return state_ == State::Playing && (emitting_ || !live_.empty()); }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return !isPlaying() && !isPaused(); }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(cycleTime_); }
    size_t particleCount() const { return live_.size(); }

    // The live particles in world space, refreshed from the object's current pose on each call.
    const std::vector<Particle>& particles() const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    enum class State { Stopped, Playing, Paused };
    // A particle as simulated: position and velocity in world or local space as the settings say.
    struct Live {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float startSize;
        float rotation;         // radians
        float angularVelocity;  // radians per second
    };
    std::vector<ParticleSystem*> systemsInTree(bool withChildren);
    void playSelf();
    void stopSelf(StopBehaviour behaviour);
    void beginCycle();
    void advance(float dt);
    void moveParticles(float dt);
    void emitOver(double dt);
    void emitOne();
    float pick(const FloatRange& range);

    ParticleSettings settings_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    double cycleTime_ = 0.0;
    double emissionDebt_ = 0.0;  // fractional particles owed by the rate, carried between frames
    uint32_t rng_ = 1;
    std::vector<bool> burstFired_;  // per burst, in this cycle
    std::vector<Live> live_;
    mutable std::vector<Particle> output_;
};

}  // namespace engine
