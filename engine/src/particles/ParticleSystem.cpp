/*
 * Simulates particles from their emission to the list that particles() hands out. While the state
 * is Playing, each update() moves and ages the live particles and then emits new ones by rate and
 * bursts. emitting_ is kept apart from state_: a system that stops emitting stays Playing until
 * its last particle has died. Shapes and start values all draw from rng_, which a fresh play
 * reseeds. live_ holds positions in the simulation space, and particles() turns them into world
 * space.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "ParticleRandom.h"
#include "ParticleShapes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
// A cycle shorter than this would make a looping system spin without emitting.
constexpr double kShortestCycle = 0.01;
}  // namespace

std::vector<ParticleSystem*> ParticleSystem::systemsInTree(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().getComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::play(bool withChildren) {
    for (ParticleSystem* s : systemsInTree(withChildren))
        if (s->isActiveAndEnabled()) s->playSelf();
}

void ParticleSystem::pause(bool withChildren) {
    for (ParticleSystem* s : systemsInTree(withChildren))
        if (s->state_ == State::Playing) s->state_ = State::Paused;
}

void ParticleSystem::stop(bool withChildren, StopBehaviour behaviour) {
    for (ParticleSystem* s : systemsInTree(withChildren)) s->stopSelf(behaviour);
}

void ParticleSystem::clear(bool withChildren) {
    for (ParticleSystem* s : systemsInTree(withChildren)) s->live_.clear();
}

void ParticleSystem::restart(bool withChildren) {
    // Clearing leaves each system Stopped, so playSelf() takes its fresh-cycle path instead of
    // resuming a pause or returning early.
    stop(withChildren, StopBehaviour::StopEmittingAndClear);
    play(withChildren);
}

void ParticleSystem::playSelf() {
    // Resuming keeps the cycle time, the emission debt, the fired bursts and the random state as
    // they were.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing && emitting_) return;
    // Stopped, or stopped emitting with particles still dying: a fresh cycle with the same randomness.
    rng_ = settings_.randomSeed;
    beginCycle();
    emissionDebt_ = 0.0;
    state_ = State::Playing;
    emitting_ = true;
}

void ParticleSystem::stopSelf(StopBehaviour behaviour) {
    emitting_ = false;
    if (behaviour == StopBehaviour::StopEmittingAndClear) live_.clear();
    // Live particles still move and die when stopped from a pause.
    if (state_ == State::Paused) state_ = State::Playing;
    // With particles left, advance() makes this change once the last one has died.
    if (live_.empty()) state_ = State::Stopped;
}

void ParticleSystem::beginCycle() {
    cycleTime_ = 0.0;
    // One flag per burst, so each fires once a cycle. A burst added in mid-cycle has no flag yet,
    // and emitOver() passes over it until the next cycle.
    burstFired_.assign(settings_.bursts.size(), false);
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) emitOne();
}

void ParticleSystem::onEnable() {
    if (settings_.playOnAwake) playSelf();
}

void ParticleSystem::onDisable() { stopSelf(StopBehaviour::StopEmittingAndClear); }

void ParticleSystem::update() { advance(static_cast<float>(Time::deltaTime())); }

void ParticleSystem::advance(float dt) {
    if (state_ != State::Playing || dt <= 0.0f) return;
    // Moving comes before emitting, so particles born in this step stay at their emission point
    // with age 0 until the next one.
    moveParticles(dt);
    if (emitting_) emitOver(dt);
    if (!emitting_ && live_.empty()) state_ = State::Stopped;
}

void ParticleSystem::moveParticles(float dt) {
    Vec3 gravity(0.0f, -kGravity * settings_.gravityModifier, 0.0f);
    // Gravity points down in the world, but local particles move in the emitter's frame, so it is
    // turned by the inverse rotation. For an emitter rolled by 180 degrees it points along local
    // +Y.
    if (settings_.simulationSpace == SimulationSpace::Local)
        gravity = glm::inverse(transform().rotation()) * gravity;
    std::erase_if(live_, [dt](Live& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Live& p : live_) {
        // Velocity changes first and the position uses the new value (semi-implicit Euler).
        // Swapping the two lines would change every trajectory.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
}

// Emission by the rate and the bursts over the next `dt` seconds of the cycle, wrapping into the next
// cycle when looping and ending emission at the end of a single cycle.
void ParticleSystem::emitOver(double dt) {
    const double duration = std::max(static_cast<double>(settings_.duration), kShortestCycle);
    // Each pass stops at the end of the cycle at the latest. A looping system with duration 0.2
    // handles a dt of 0.5 as steps of 0.2, 0.2 and 0.1, with the bursts armed again for each
    // cycle.
    while (dt > 0.0) {
        const double step = std::min(dt, duration - cycleTime_);
        // The fraction of a particle left over carries into later steps: at rate 10 and steps of
        // 0.06 the debt is 0.6 (none emitted), then 1.2 (one emitted, 0.2 kept).
        emissionDebt_ += static_cast<double>(settings_.rateOverTime) * step;
        // The small margin keeps a rate of 10 over 60 frames at 10, not 9.999 rounded down.
        const auto owed = static_cast<int>(std::floor(emissionDebt_ + 1e-6));
        // The margin can round up a debt just under a whole number, and the subtraction would then
        // leave it slightly negative.
        emissionDebt_ = std::max(0.0, emissionDebt_ - owed);
        emit(owed);
        cycleTime_ += step;
        dt -= step;
        for (size_t i = 0; i < settings_.bursts.size() && i < burstFired_.size(); ++i) {
            // Tested after cycleTime_ has moved on, so a burst at time 0 fires in the first step,
            // and one skipped over by a long step still fires.
            if (burstFired_[i] || settings_.bursts[i].time > cycleTime_ + 1e-9) continue;
            burstFired_[i] = true;
            emit(settings_.bursts[i].count);
        }
        if (cycleTime_ + 1e-9 < duration) break;
        if (!settings_.looping) {
            cycleTime_ = duration;
            emitting_ = false;
            return;
        }
        beginCycle();
    }
}

float ParticleSystem::pick(const FloatRange& range) {
    const float f = particles::nextRandom01(rng_);
    return range.min + (range.max - range.min) * f;
}

void ParticleSystem::emitOne() {
    // A full system drops the particle before any random number is drawn, so the random sequence
    // does not move on.
    if (static_cast<int>(live_.size()) >= settings_.maxParticles) return;
    const particles::EmissionPoint at = particles::sampleShape(settings_, rng_);
    Live p{};
    // The order of the draws from here on is part of what a seed means: reordering them changes
    // the look of existing effects. The floor on the lifetime keeps the division by it in
    // particles() valid.
    p.lifetime = std::max(pick(settings_.startLifetime), 1e-3f);
    p.startSize = pick(settings_.startSize);
    p.rotation = glm::radians(pick(settings_.startRotation));
    p.angularVelocity = glm::radians(pick(settings_.angularVelocity));
    const float speed = pick(settings_.startSpeed);
    if (settings_.simulationSpace == SimulationSpace::World) {
        p.position = transform().transformPoint(at.position);
        p.velocity = transform().transformDirection(at.direction) * speed;
    } else {
        p.position = at.position;
        p.velocity = at.direction * speed;
    }
    live_.push_back(p);
}

const std::vector<Particle>& ParticleSystem::particles() const {
    // The returned reference is to this one buffer, so the next call overwrites what an earlier
    // caller still holds.
    output_.clear();
    output_.reserve(live_.size());
    const bool local = settings_.simulationSpace == SimulationSpace::Local;
    const Mat4 toWorld = local ? transform().localToWorld() : Mat4(1.0f);
    for (const Live& p : live_) {
        const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Particle out;
        out.position = local ? Vec3(toWorld * Vec4(p.position, 1.0f)) : p.position;
        // The zero w leaves out the emitter's translation, which must not add to a velocity.
        out.velocity = local ? Vec3(toWorld * Vec4(p.velocity, 0.0f)) : p.velocity;
        out.size = p.startSize * settings_.sizeOverLifetime.evaluate(life);
        out.rotation = p.rotation;
        out.colour = settings_.startColour * settings_.colourOverLifetime.evaluate(life);
        output_.push_back(out);
    }
    return output_;
}

}  // namespace engine
