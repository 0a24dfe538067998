// The physics of a driving scene: a truck-sized body sliding over a course of 200 static colliders.
//   cmake --preset release && cmake --build --preset release && ./build/release/bench/physics_bench

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/physics/BulletAccess.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace {

constexpr int kPiecesAcross = 10;
constexpr int kPiecesAlong = 20;
constexpr float kPiece = 10.0f;
constexpr double kStep = 1.0 / 120.0;

// Road slabs in a grid (tops at y = 0) with a rail box on every other one, 200 static colliders in all.
struct Course {
    engine::Engine engine;
    engine::PhysicsSystem physics{engine};
    engine::GameObject* truck = nullptr;
    engine::RigidBody* body = nullptr;

    Course() {
        engine::World& world = engine.world();
        int colliders = 0;
        for (int z = 0; z < kPiecesAlong; ++z)
            for (int x = 0; x < kPiecesAcross / 2; ++x) {
                engine::GameObject& piece = world.createObject("piece");
                piece.transform().setPosition({x * kPiece, -0.5f, z * kPiece});
                piece.addComponent<engine::BoxCollider>().setSize({kPiece, 1, kPiece});
                engine::GameObject& rail = world.createObject("rail", &piece);
                rail.transform().setLocalPosition({kPiece * 0.5f, 1.0f, 0});
                rail.addComponent<engine::BoxCollider>().setSize({0.3f, 1, kPiece});
                colliders += 2;
            }
        truck = &world.createObject("truck");
        truck->transform().setPosition({kPiece, 1.0f, 0});
        body = &truck->addComponent<engine::RigidBody>();
        body->setMass(1500.0f);
        body->setCenterOfMass({0, -0.4f, 0});
        engine::GameObject& hull = world.createObject("hull", truck);
        hull.setTag("Player");
        hull.addComponent<engine::BoxCollider>().setSize({2.2f, 1.6f, 5.0f});
        // As the vehicle package keeps it: never asleep.
        engine::bullet::rigidBody(*body)->setActivationState(DISABLE_DEACTIVATION);
        physics.beforeUpdate();
        for (int i = 0; i < 120; ++i) physics.fixedStep(kStep);  // settled on the road
    }

    // Driven along the course, brought back to its start at the end.
    void drive() {
        if (truck->transform().position().z > (kPiecesAlong - 1) * kPiece) truck->transform().setPosition({kPiece, 1.0f, 0});
        body->setVelocity({0, body->velocity().y, 20.0f});
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Course course;
    for (auto _ : state) {
        course.drive();
        course.physics.fixedStep(kStep);
    }
}
// Repetitions give the median, which the budget is set on.
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A 1/60 s frame's physics: the once-a-frame read of the static colliders and two steps.
void BM_PhysicsFrame(benchmark::State& state) {
    Course course;
    for (auto _ : state) {
        course.drive();
        course.physics.beforeUpdate();
        course.physics.fixedStep(kStep);
        course.physics.fixedStep(kStep);
    }
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
