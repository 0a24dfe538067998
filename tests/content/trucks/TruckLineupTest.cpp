// The eight trucks side by side, drawn for real: each shows its own paint, and the picture is kept
// (STUNTHAUL_TEST_SHOTS=DIR) for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/core/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshot.h"
#include "trucks/TruckCatalog.h"
#include "trucks/TruckModel.h"

namespace {

// Builds the row in a scene of its own, renders it off screen, then looks for each catalog colour
// around the point where the camera projects that truck.
TEST(TruckLineupTest, EightTrucksStandSideBySideEachInItsOwnPaint) {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine.scenes().registerScene({"Lineup", {}, [](engine::World& w) {
                                       for (int i = 0; i < content::kTruckCount; ++i) {
                                           engine::GameObject& root = w.createObject("Truck " + std::to_string(i));
                                           // 3.5 is the middle of the indices 0 to 7, so the row
                                           // is centred on x = 0: truck 0 stands at -11.2 and
                                           // truck 7 at 11.2. Another truck count needs another
                                           // middle, here and in the projection below.
                                           root.transform().setPosition({(i - 3.5f) * 3.2f, 0.5f, 0});
                                           root.transform().setEulerAngles({0, 150, 0});
                                           content::buildTruckLook(w, content::truckCatalog()[i], root);
                                       }
                                       engine::GameObject& eye = w.createObject("Camera");
                                       eye.transform().setPosition({0, 5.5f, -16});
                                       eye.transform().setEulerAngles({16, 0, 0});
                                       eye.addComponent<engine::Camera>().fieldOfView = 50;
                                       engine::GameObject& sun = w.createObject("Sun");
                                       sun.transform().setEulerAngles({45, 30, 0});
                                       sun.addComponent<engine::DirectionalLight>();
                                   }});
    engine.scenes().loadNow(0);
    engine.runFrames(2);

    engine::OffscreenGraphics graphics(1280, 720);
    std::string why;
    ASSERT_TRUE(graphics.open(why)) << why;
    engine::Image shot;
    ASSERT_TRUE(graphics.capture(shot, why)) << why;
    // Unset, the variable gives a null pointer and no file is written; the colour check uses the
    // image in memory either way.
    if (const char* dir = std::getenv("STUNTHAUL_TEST_SHOTS"))
        engine::writePng(shot, std::string(dir) + "/truck-lineup.png", why);

    // Each truck's paint shows up somewhere near its place in the picture.
    for (int i = 0; i < content::kTruckCount; ++i) {
        const engine::Vec3 paint = content::truckCatalog()[i].look.body;
        const engine::Camera* camera = engine::Camera::main();
        // The x formula must match the scene's and the size must match the graphics', or the
        // square searched lands beside the truck.
        const engine::Vec3 centre = camera->worldToScreenPoint({(i - 3.5f) * 3.2f, 1.2f, 0}, 1280, 720);
        int matches = 0;
        // The square is about 120 by 120 pixels, some 14,400, and just over 150 matches (about one
        // percent) are enough, so other parts and the background may fill the rest.
        for (int y = static_cast<int>(centre.y) - 60; y < centre.y + 60; ++y)
            for (int x = static_cast<int>(centre.x) - 60; x < centre.x + 60; ++x) {
                if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
                const uint8_t* p = shot.pixel(x, y);
                // Normalizing takes brightness out: paint (0.8, 0.2, 0.2) seen at half light as
                // (0.4, 0.1, 0.1) still gives a dot product of 1. The limit 0.985 allows about 10
                // degrees between the two directions, and near-black pixels are left out because
                // their direction says little.
                const engine::Vec3 seen(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f);
                // Lit or shaded, the hue is the paint's: compare directions, not brightness.
                if (glm::length(seen) > 0.15f && glm::dot(glm::normalize(seen), glm::normalize(paint)) > 0.985f) ++matches;
            }
        EXPECT_GT(matches, 150) << content::truckCatalog()[i].name;
    }
}

// The menu builds each catalog truck twice and a level once more, while a worker may be making them.
TEST(TruckLineupTest, ACatalogTruckIsMadeOnceForTheRunAndAnyOtherTruckForItself) {
    content::startMakingTruckModels();
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine::World& world = engine.world();
    // Each call builds a new object and hands back its body and first wheel meshes as pointers, so
    // comparing two results tells whether the mesh is shared, not whether it looks alike.
    const auto meshes = [&world](const content::TruckSpec& truck) {
        engine::GameObject& root = world.createObject("Truck");
        content::buildTruckLook(world, truck, root);
        return std::pair(root.findChild(content::kBodyName)->getComponent<engine::MeshRenderer>()->mesh(),
                         root.findChild(content::kWheelNames[0])->getComponent<engine::MeshRenderer>()->mesh());
    };
    const content::TruckSpec& tanker = content::truckCatalog()[3];
    const auto first = meshes(tanker);
    const auto again = meshes(tanker);
    EXPECT_EQ(first.first, again.first);
    EXPECT_EQ(first.second, again.second);
    EXPECT_NE(first.first, meshes(content::truckCatalog()[2]).first);

    // A copy with equal values is not the catalog's own entry, so it must get meshes of its own,
    // with the same vertex positions. That is why the trucks above are taken by reference.
    const content::TruckSpec own = tanker;
    const auto its = meshes(own);
    EXPECT_NE(its.first, first.first);
    EXPECT_EQ(its.first->positions, first.first->positions);
    EXPECT_EQ(its.second->positions, first.second->positions);
}

}  // namespace
