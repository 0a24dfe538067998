// Two engines alive at once, each with a scene of its own, drawn for real through SDL's offscreen driver:
// a renderer shows only the scene of the engine it belongs to (or, belonging to none, of the engine
// running), whether the second engine is made and dropped inside the first or stands beside it.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/render/Camera.h"
#include "engine/core/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace {

using engine::Vec3;
using engine::Vec4;

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr float kBoxSide = 1.5f;

enum class Seen { Nothing, Red, Blue };

std::ostream& operator<<(std::ostream& out, Seen seen) {
    return out << (seen == Seen::Red ? "red" : seen == Seen::Blue ? "blue" : "nothing");
}

// Every scene has the same camera over a black background; red stands left of centre, blue right.
struct Scene {
    Vec4 colour;
    float x;
};
const Scene kRedScene{{1, 0, 0, 1}, -kBoxSide};
const Scene kBlueScene{{0, 0, 1, 1}, kBoxSide};

void build(engine::World& world, const Scene& scene) {
    engine::GameObject& eye = world.createObject("Main Camera");
    eye.transform().setPosition({0, 0, -6});
    auto& camera = eye.addComponent<engine::Camera>();
    camera.clear = engine::CameraClear::Color;
    camera.backgroundColor = {0, 0, 0, 1};
    engine::GameObject& box = world.createObject("Box");
    box.transform().setPosition({scene.x, 0, 0});
    engine::Material paint;
    paint.color = scene.colour;
    box.addComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::Mesh::box(Vec3(kBoxSide))), paint);
}

std::unique_ptr<engine::OffscreenGraphics> openGraphics() {
    auto graphics = std::make_unique<engine::OffscreenGraphics>(kWidth, kHeight);
    std::string why;
    EXPECT_TRUE(graphics->open(why)) << why;
    return graphics;
}

// What a picture shows where the red box and where the blue box would stand.
struct Picture {
    Seen left = Seen::Nothing;
    Seen right = Seen::Nothing;
    int meshesDrawn = 0;
};

Seen seenAt(const engine::Image& image, int x) {
    const uint8_t* p = image.pixel(x, kHeight / 2);
    if (p[0] > 40 && p[0] > 2 * p[2]) return Seen::Red;
    if (p[2] > 40 && p[2] > 2 * p[0]) return Seen::Blue;
    return Seen::Nothing;
}

Picture shoot(engine::OffscreenGraphics& graphics) {
    engine::Image image;
    std::string why;
    EXPECT_TRUE(graphics.capture(image, why)) << why;
    EXPECT_EQ(graphics.renderer()->stats().glError, 0u);
    // The boxes' centres, 6 m ahead of the camera under its 60 degree vertical field of view.
    const float halfWidthSeen = 6.0f * std::tan(glm::radians(30.0f)) * kWidth / kHeight;
    const int offset = static_cast<int>(kBoxSide / halfWidthSeen * kWidth / 2);
    return {seenAt(image, kWidth / 2 - offset), seenAt(image, kWidth / 2 + offset), graphics.renderer()->stats().meshesDrawn};
}

void expectShows(const Picture& picture, Seen left, Seen right, const std::string& when) {
    EXPECT_EQ(picture.left, left) << when;
    EXPECT_EQ(picture.right, right) << when;
    EXPECT_EQ(picture.meshesDrawn, (left != Seen::Nothing) + (right != Seen::Nothing)) << when;
}

class NestedEngineRenderTest : public testing_support::EngineTest {};

TEST_F(NestedEngineRenderTest, AnEngineMadeAndDroppedInsideAnotherDrawsOnlyItsOwnSceneAndLeavesTheOuterOnes) {
    build(world(), kRedScene);
    auto running = openGraphics();  // belongs to no engine: draws the one running
    auto outers = openGraphics();
    eng().addSystem(*outers->renderer());
    expectShows(shoot(*running), Seen::Red, Seen::Nothing, "the outer engine alone");
    {
        engine::EngineConfig config;
        config.clockSource = std::make_unique<engine::FixedStepClockSource>(testing_support::kFrame);
        engine::Engine inner(std::move(config));
        build(inner.world(), kBlueScene);
        inner.runFrames(2);
        expectShows(shoot(*running), Seen::Nothing, Seen::Blue, "the running engine is the inner one");
        expectShows(shoot(*outers), Seen::Red, Seen::Nothing, "the outer engine's renderer while the inner runs");
    }
    frames(2);
    expectShows(shoot(*running), Seen::Red, Seen::Nothing, "the outer engine again, after the inner was dropped");
    expectShows(shoot(*outers), Seen::Red, Seen::Nothing, "the outer engine's renderer afterwards");
}

// Two engines side by side, each with its renderer; dropping either first leaves the other drawing
// its own scene and current.
TEST(SideBySideEnginesRenderTest, EachDrawsItsOwnSceneWhicheverIsDroppedFirst) {
    for (const bool dropFirstMadeFirst : {true, false}) {
        SCOPED_TRACE(dropFirstMadeFirst ? "the first made goes first" : "the last made goes first");
        auto red = std::make_unique<engine::Engine>();
        auto blue = std::make_unique<engine::Engine>();
        build(red->world(), kRedScene);
        build(blue->world(), kBlueScene);
        auto redGraphics = openGraphics();
        auto blueGraphics = openGraphics();
        red->addSystem(*redGraphics->renderer());
        blue->addSystem(*blueGraphics->renderer());
        expectShows(shoot(*redGraphics), Seen::Red, Seen::Nothing, "the red engine's renderer");
        expectShows(shoot(*blueGraphics), Seen::Nothing, Seen::Blue, "the blue engine's renderer");

        auto& gone = dropFirstMadeFirst ? red : blue;
        auto& kept = dropFirstMadeFirst ? blue : red;
        auto& keptGraphics = dropFirstMadeFirst ? blueGraphics : redGraphics;
        gone.reset();
        ASSERT_TRUE(engine::Engine::running());
        EXPECT_EQ(&engine::Engine::current(), kept.get());
        expectShows(shoot(*keptGraphics), dropFirstMadeFirst ? Seen::Nothing : Seen::Red,
                    dropFirstMadeFirst ? Seen::Blue : Seen::Nothing, "the engine left");
        kept.reset();
        EXPECT_FALSE(engine::Engine::running());
    }
}

}  // namespace
