// A renderer told to skip unchanged frames draws a frame only when its picture would differ from the
// last one drawn: each kind of change below must bring a redraw, and a scene at rest must not.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Environment.h"
#include "engine/core/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDrawList.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// One quad in a colour and picture the test can change.
class QuadLayer final : public engine::UiLayer {
public:
    // Half transparent to start with; the UI colour case below changes only the alpha, from 0.5 to
    // 0.8.
    Vec4 colour{1, 1, 1, 0.5f};
    std::shared_ptr<engine::Image> picture;

    // Ignores the window size it is given and adds the same quad on each call, so between two
    // frames the layer differs only if a test changed the colour or the picture.
    void buildDrawList(engine::UiDrawList& out, int, int) override {
        const Vec2 corners[4] = {{10, 10}, {60, 10}, {60, 40}, {10, 40}};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        out.addQuad(corners, uvs, colour, picture);
    }
};

class UnchangedFrameTest : public testing_support::EngineTest {
protected:
    // The layer and the skip setting are in place before the renderer joins the engine, so the
    // first frame a test runs already follows the rule being tested.
    void SetUp() override {
        graphics_ = std::make_unique<engine::OffscreenGraphics>(160, 90);
        std::string why;
        ASSERT_TRUE(graphics_->open(why)) << why;
        renderer_ = graphics_->renderer();
        renderer_->setUiLayer(&ui_);
        renderer_->setSkipUnchanged(true);
        eng().addSystem(*renderer_);

        engine::GameObject& eye = world().createObject("Camera");
        eye.transform().setPosition({0, 2, -8});
        camera_ = &eye.addComponent<engine::Camera>();
        engine::GameObject& sun = world().createObject("Sun");
        sun.transform().setEulerAngles({40, 30, 0});
        light_ = &sun.addComponent<engine::DirectionalLight>();
        environment_ = &world().createObject("Sky").addComponent<engine::Environment>();
        mesh_ = std::make_shared<engine::Mesh>(engine::Mesh::box({1, 1, 1}));
        engine::GameObject& box = world().createObject("Box");
        box_ = &box.addComponent<engine::MeshRenderer>(mesh_, engine::Material{});
        // Two by two is the least that gives the tests both pixel (0, 0) and pixel (1, 1) to write
        // to.
        ui_.picture = std::make_shared<engine::Image>(2, 2);
    }
    // The renderer was obtained from graphics_, so the engine and the UI layer are detached from
    // it before graphics_ is reset; after that renderer_ must not be used.
    void TearDown() override {
        eng().removeSystem(*renderer_);
        renderer_->setUiLayer(nullptr);
        graphics_.reset();
    }
    // Runs one frame; true when the renderer drew it.
    bool drew() {
        // Each call moves the engine on by a frame, so asking twice is not the same question: the
        // first call after a change takes it in, and the second shows whether the scene is at rest
        // again.
        frames(1);
        EXPECT_EQ(renderer_->stats().glError, 0u);
        return renderer_->drewLastFrame();
    }

    QuadLayer ui_;
    std::unique_ptr<engine::OffscreenGraphics> graphics_;
    // Plain pointers to things held elsewhere: the renderer belongs with graphics_, the components
    // with objects in the test's world.
    engine::Renderer* renderer_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::DirectionalLight* light_ = nullptr;
    engine::Environment* environment_ = nullptr;
    std::shared_ptr<engine::Mesh> mesh_;
    engine::MeshRenderer* box_ = nullptr;
};

TEST_F(UnchangedFrameTest, ASceneAtRestIsDrawnOnceUntilSomethingChanges) {
    EXPECT_TRUE(drew()) << "the first frame";
    EXPECT_FALSE(drew());
    EXPECT_FALSE(drew());
    // Moves the box from x 0 to 0.5; one redraw takes that in, and the next frame is skipped
    // again.
    box_->transform().setPosition({0.5f, 0, 0});
    EXPECT_TRUE(drew());
    EXPECT_FALSE(drew());

    renderer_->setSkipUnchanged(false);
    EXPECT_TRUE(drew()) << "without skipping every frame is drawn";
    EXPECT_TRUE(drew());
}

// The cases run in order on one scene and nothing is undone between them, so a change must differ
// from what earlier cases left behind. The box is hidden only after the cases that alter its mesh
// or material, and a new case that needs it visible belongs before that one.
TEST_F(UnchangedFrameTest, EveryKindOfChangeBringsARedraw) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a mesh moved", [&] { box_->transform().setEulerAngles({0, 20, 0}); }},
        {"a shared material's colour", [&] { box_->sharedMaterial()->color = {1, 0, 0, 1}; }},
        {"a material's emission", [&] { box_->sharedMaterial()->emissive = {0.2f, 0, 0}; }},
        {"a material's texture", [&] { box_->sharedMaterial()->texture = std::make_shared<engine::Image>(1, 1); }},
        {"mesh data changed in place", [&] {
             // The box still holds the same mesh object here, so a changed pointer cannot give the
             // edit away; whoever edits the data also steps the version. This has to come before
             // the next case, which gives the box a different mesh.
             mesh_->positions[0].x += 0.1f;
             ++mesh_->version;
         }},
        {"another mesh", [&] { box_->setMesh(std::make_shared<engine::Mesh>(engine::Mesh::box({2, 1, 1}))); }},
        {"a mesh hidden", [&] { box_->gameObject().setActive(false); }},
        {"the camera turned", [&] { camera_->transform().setEulerAngles({5, 0, 0}); }},
        {"the camera's lens", [&] { camera_->fieldOfView += 5.0f; }},
        {"the sun's intensity", [&] { light_->intensity = 0.3f; }},
        {"the sun's shadows", [&] { light_->shadows = false; }},
        {"the fog", [&] { environment_->settings.fogEnd = 40.0f; }},
        {"the sky", [&] { environment_->settings.skyZenith = {0, 0, 0.5f}; }},
        {"a UI colour", [&] { ui_.colour.a = 0.8f; }},
        {"a UI picture's pixels", [&] {
             // As with the mesh, the picture stays the same object, and the version is stepped
             // along with the pixel.
             ui_.picture->pixel(0, 0)[0] = 255;
             ++ui_.picture->version;
         }},
        {"the window's size", [&] { renderer_->setSize(200, 90, 200, 90); }},
        {"the window exposed", [&] { renderer_->redrawNext(); }},
        {"drawing resumed after a minimise", [&] {
             // Nothing in the scene changes here: one frame passes with drawing off, and the first
             // frame after it is turned on again must still be drawn.
             renderer_->setDrawing(false);
             frames(1);
             renderer_->setDrawing(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is ignored on purpose. For the first case this is the first frame of all,
        // which is drawn; for later ones the scene has already settled. Either way the next call
        // must find it at rest, or the redraw after the change would prove nothing.
        drew();
        // A scene that will not settle ends the whole test, while a missed redraw below is
        // reported and the remaining cases still run.
        ASSERT_FALSE(drew()) << "at rest before the change";
        c.change();
        EXPECT_TRUE(drew());
    }
}

// The glyph atlas gains glyphs for text that is not on screen (behind a splash, a later tween's
// sizes): that alone must not redraw, while moving or clearing what it holds must.
TEST_F(UnchangedFrameTest, AnAppendOnlyPictureRedrawsOnlyWhenItsLayoutChanges) {
    ui_.picture->appendOnly = true;
    drew();
    ASSERT_FALSE(drew());
    // The same kind of edit, a pixel and a version step, brings a redraw in the test above; with
    // appendOnly set it must not.
    ui_.picture->pixel(1, 1)[0] = 255;
    ++ui_.picture->version;
    EXPECT_FALSE(drew()) << "pixels added where nothing was drawn from";
    ++ui_.picture->layout;
    EXPECT_TRUE(drew());
}

TEST_F(UnchangedFrameTest, MovingParticlesRedrawEveryFrameAndStillOnesDoNot) {
    engine::ParticleSettings settings;
    // With no start on awake and a rate of zero, the particles come from the emit calls below, so
    // the test decides the frame in which one appears. The long lifetime keeps them from expiring
    // during the few frames run, which would change the picture too.
    settings.playOnAwake = false;
    settings.rateOverTime = 0;
    settings.radius = 0;
    settings.startSpeed = 0;
    settings.startLifetime = 100;
    auto& still = world().createObject("Still").addComponent<engine::ParticleSystem>(settings);
    // Draws the scene with the empty system in it first, so the redraw after emit comes from the
    // particle.
    drew();
    still.emit(1);
    EXPECT_TRUE(drew()) << "a particle appeared";
    EXPECT_FALSE(drew()) << "one that stays where it is draws the same";

    // With speed 2 the new particle is somewhere else in each of the three frames checked, so none
    // of them may be skipped.
    settings.startSpeed = 2;
    auto& moving = world().createObject("Moving").addComponent<engine::ParticleSystem>(settings);
    moving.play();
    moving.emit(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(drew()) << "frame " << i;
}

}  // namespace
