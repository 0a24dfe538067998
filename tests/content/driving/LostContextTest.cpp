// The renderer's GL context lost and made again (a browser takes a page's WebGL context away under
// memory pressure and gives it back): every GPU resource is dropped, nothing is drawn meanwhile, and
// once restored the renderer makes its shaders, shadow map, scaled target, meshes, pictures and the
// UI's glyphs again, so the shipped level, paused, comes back pixel for pixel as it was, at the full
// size and at a lower resolution scale.

#include <gtest/gtest.h>

#include <string>

#include "Scenes.h"
#include "engine/EngineFixture.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/core/Image.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace {

class LostContextTest : public testing_support::EngineTest, public ::testing::WithParamInterface<float> {
protected:
    LostContextTest() : input(eng()), physics(eng()), ui(eng()) { content::registerScenes(eng().scenes()); }
    ~LostContextTest() override { engine_.reset(); }

    engine::InputSystem input;
    engine::PhysicsSystem physics;
    engine::ui::UiSystem ui;
};

TEST_P(LostContextTest, TheShippedLevelComesBackPixelForPixel) {
    engine::OffscreenGraphics graphics(480, 270);
    std::string why;
    ASSERT_TRUE(graphics.open(why)) << why;
    graphics.setUiLayer(&ui);
    graphics.setResolutionScale(GetParam());
    engine::Renderer& renderer = *graphics.renderer();

    eng().prefs().setInt("showConsent", 1);
    eng().prefs().setInt("LevelNo", 7);
    eng().prefs().setInt("Tutorial", 1);
    eng().scenes().loadNow(*eng().scenes().indexOf("CarParking"));
    frames(90);
    // Paused, the level stands still: two frames apart show the same picture.
    engine::Time::setTimeScale(0.0);
    frames(2);

    engine::Image before, lost, after;
    ASSERT_TRUE(graphics.capture(before, why)) << why;
    ASSERT_EQ(renderer.stats().glError, 0u);
    ASSERT_GT(renderer.stats().meshesDrawn, 3);
    ASSERT_GT(renderer.stats().gpuTextures, 0) << "the HUD's glyphs and pictures are on the GPU";

    // The same state drawn again on the made-again resources: the same picture, exactly.
    renderer.contextLost();
    EXPECT_TRUE(renderer.lost());
    ASSERT_TRUE(graphics.capture(lost, why)) << why;
    EXPECT_EQ(lost.width, 0) << "nothing is drawn or read while the context is lost";
    ASSERT_TRUE(renderer.contextRestored(why)) << why;
    EXPECT_FALSE(renderer.lost());
    ASSERT_TRUE(graphics.capture(after, why)) << why;
    EXPECT_EQ(renderer.stats().glError, 0u);
    EXPECT_GT(renderer.stats().gpuTextures, 0);
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    size_t differing = 0;
    for (size_t i = 0; i < before.bytes.size(); ++i) differing += before.bytes[i] != after.bytes[i];
    EXPECT_EQ(differing, 0u) << "the restored frame differs from the lost one in " << differing << " bytes";

    // Lost as the game runs on (the engine's render phase): frames go by undrawn, then drawn again.
    eng().addSystem(renderer);
    renderer.contextLost();
    for (int i = 0; i < 3; ++i) {
        frames(1);
        EXPECT_FALSE(renderer.drewLastFrame());
    }
    ASSERT_TRUE(renderer.contextRestored(why)) << why;
    frames(1);
    EXPECT_TRUE(renderer.drewLastFrame());
    EXPECT_EQ(renderer.stats().glError, 0u);
    eng().removeSystem(renderer);
}

INSTANTIATE_TEST_SUITE_P(Scales, LostContextTest, ::testing::Values(1.0f, 0.75f));

}  // namespace
