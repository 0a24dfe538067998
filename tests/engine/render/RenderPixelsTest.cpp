// Frames drawn for real through SDL's offscreen driver, in both GL dialects, checked pixel by pixel:
// a lit box with its shadow in front of the sky, the UI drawn over the scene, materials changed at
// run time and particles. Set STUNTHAUL_TEST_SHOTS=DIR to keep the pictures for a look.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Environment.h"
#include "engine/core/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDrawList.h"
#include "render/GpuMesh.h"
#include "render/LitPrograms.h"

namespace {

using engine::GlDialect;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Rgb {
    int r, g, b;
    int luminance() const { return (r * 3 + g * 6 + b) / 10; }
};

Rgb at(const engine::Image& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2]};
}
std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

class RenderPixelsTest : public testing_support::EngineTest, public ::testing::WithParamInterface<GlDialect> {
protected:
    void SetUp() override {
        graphics_ = std::make_unique<engine::OffscreenGraphics>(kWidth, kHeight, std::vector<GlDialect>{GetParam()});
        std::string why;
        ASSERT_TRUE(graphics_->open(why)) << why;
        ASSERT_EQ(graphics_->renderer()->dialect(), GetParam());
    }
    void TearDown() override { graphics_.reset(); }

    engine::Image shot(const std::string& name) {
        engine::Image image;
        std::string why;
        EXPECT_TRUE(graphics_->capture(image, why)) << why;
        EXPECT_EQ(image.width, kWidth);
        EXPECT_EQ(image.height, kHeight);
        EXPECT_EQ(graphics_->renderer()->stats().glError, 0u) << "GL error in " << name;
        if (const char* dir = std::getenv("STUNTHAUL_TEST_SHOTS")) {
            const std::string file = std::string(dir) + "/" + name + (GetParam() == GlDialect::Es30 ? "-es" : "-gl") + ".png";
            EXPECT_TRUE(engine::writePng(image, file, why)) << why;
        }
        return image;
    }

    engine::Camera& addCamera(const Vec3& position, const Vec3& euler) {
        engine::GameObject& o = world().createObject("Main Camera");
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        return o.addComponent<engine::Camera>();
    }
    engine::MeshRenderer& addMesh(const std::string& name, const engine::Mesh& mesh, const Vec3& position, const Vec4& colour) {
        engine::GameObject& o = world().createObject(name);
        o.transform().setPosition(position);
        engine::Material material;
        material.color = colour;
        return o.addComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(mesh), material);
    }
    // Where a world point lands in the picture.
    Vec2 pixelOf(const engine::Camera& camera, const Vec3& world) const {
        const Vec3 p = camera.worldToScreenPoint(world, kWidth, kHeight);
        EXPECT_GT(p.z, 0.0f);
        return {p.x, p.y};
    }

    std::unique_ptr<engine::OffscreenGraphics> graphics_;
};

TEST_P(RenderPixelsTest, LitBoxCastsAShadowInFrontOfTheSky) {
    engine::Camera& camera = addCamera({0, 3, -9}, {12, 0, 0});
    addMesh("Ground", engine::Mesh::plane(60, 60), {0, 0, 0}, {0.55f, 0.75f, 0.45f, 1});
    addMesh("Box", engine::Mesh::box({2, 2, 2}), {0, 1, 0}, {0.9f, 0.2f, 0.15f, 1});
    engine::GameObject& sun = world().createObject("Sun");
    // Down, forward and to the right: the camera-facing side is lit, the shadow falls behind-right.
    sun.transform().setEulerAngles({40, 30, 0});
    sun.addComponent<engine::DirectionalLight>();
    frames(1);

    const engine::Image image = shot("lit-box");
    const engine::EnvironmentSettings& sky = engine::Environment::current();

    // The sky at the top: between the horizon and zenith colours.
    const Rgb top = at(image, kWidth / 2, 2);
    const Vec3 lo = glm::min(sky.skyHorizon, sky.skyZenith) * 255.0f, hi = glm::max(sky.skyHorizon, sky.skyZenith) * 255.0f;
    EXPECT_GE(top.b, static_cast<int>(lo.b) - 3) << top;
    EXPECT_LE(top.b, static_cast<int>(hi.b) + 3) << top;
    EXPECT_GE(top.r, static_cast<int>(lo.r) - 3) << top;
    EXPECT_LE(top.r, static_cast<int>(hi.r) + 3) << top;
    EXPECT_GT(top.b, top.r) << top;

    // The face toward the camera and the sun: red and brighter than the red of ambient light alone.
    const Vec2 face = pixelOf(camera, {0, 1, -1});
    const Rgb lit = at(image, static_cast<int>(face.x), static_cast<int>(face.y));
    EXPECT_GT(lit.r, 2 * lit.g) << lit;
    EXPECT_GT(lit.r, 170) << lit;

    // The ground behind-right of the box lies in its shadow; in front-left it is in the sun.
    const Vec2 shade = pixelOf(camera, {1.6f, 0, 0.5f});
    const Vec2 sunny = pixelOf(camera, {-3, 0, -3});
    const Rgb shadow = at(image, static_cast<int>(shade.x), static_cast<int>(shade.y));
    const Rgb ground = at(image, static_cast<int>(sunny.x), static_cast<int>(sunny.y));
    EXPECT_GT(ground.g, ground.r) << ground << " is not the green ground";
    EXPECT_GT(shadow.g, shadow.r) << shadow << " is not the green ground";
    EXPECT_LT(shadow.luminance() * 10, ground.luminance() * 8) << shadow << " vs " << ground;

    const engine::RenderStats& stats = graphics_->renderer()->stats();
    EXPECT_EQ(stats.meshesDrawn, 2);
    EXPECT_EQ(stats.shadowCasters, 2);
}

TEST_P(RenderPixelsTest, MaterialChangesShowInTheNextFrame) {
    engine::Camera& camera = addCamera({0, 0, -6}, {0, 0, 0});
    camera.clear = engine::CameraClear::Color;
    camera.backgroundColor = {0, 0, 0, 1};
    auto& left = addMesh("Left", engine::Mesh::box({1.5f, 1.5f, 1.5f}), {-1.5f, 0, 0}, {1, 1, 1, 1});
    auto& right = addMesh("Right", engine::Mesh::box({1.5f, 1.5f, 1.5f}), {1.5f, 0, 0}, {1, 1, 1, 1});
    auto paint = std::make_shared<engine::Material>();
    paint->color = {0.1f, 0.2f, 1.0f, 1};
    paint->emissive = {0.0f, 0.0f, 0.3f};
    left.setSharedMaterial(paint);
    right.setSharedMaterial(paint);
    // Its own copy: the left box stays blue.
    right.material().color = {1.0f, 0.9f, 0.1f, 1};
    right.material().emissive = {};
    world().createObject("Sun").addComponent<engine::DirectionalLight>();  // along +Z: onto the faces we see
    frames(1);

    const engine::Image image = shot("materials");
    const Vec2 l = pixelOf(camera, {-1.5f, 0, -0.75f}), r = pixelOf(camera, {1.5f, 0, -0.75f});
    const Rgb blue = at(image, static_cast<int>(l.x), static_cast<int>(l.y));
    const Rgb yellow = at(image, static_cast<int>(r.x), static_cast<int>(r.y));
    EXPECT_GT(blue.b, blue.r + 60) << blue;
    EXPECT_GT(yellow.r, yellow.b + 60) << yellow;
    EXPECT_GT(yellow.g, yellow.b + 60) << yellow;
    // +X is on the right of the picture.
    EXPECT_LT(l.x, r.x);

    paint->color = {1, 0, 0, 1};
    paint->emissive = {};
    const engine::Image after = shot("materials-after");
    const Rgb red = at(after, static_cast<int>(l.x), static_cast<int>(l.y));
    EXPECT_GT(red.r, red.b + 40) << red;
}

// Each fog formula (and a texture) is compiled into a shader of its own: every one must still draw its
// formula. A box 60 m away, lit by a sun with shadows, first without fog, then under each formula set
// so that it hides half the box's colour; a second box wears a blue texture.
TEST_P(RenderPixelsTest, EveryFogFormulaAndATextureShowInThePicture) {
    engine::Camera& camera = addCamera({0, 0, -60}, {0, 0, 0});
    camera.clear = engine::CameraClear::Color;
    camera.backgroundColor = {0, 0, 0, 1};
    // Dark enough that the lit colour is not clipped at white before the fog mixes in.
    addMesh("Far", engine::Mesh::box({8, 8, 2}), {-5, 0, 0}, {0.45f, 0.12f, 0.05f, 1});
    auto& textured = addMesh("Textured", engine::Mesh::box({8, 8, 2}), {5, 0, 0}, {1, 1, 1, 1});
    auto blue = std::make_shared<engine::Image>(2, 2);
    for (int i = 0; i < 4; ++i) blue->bytes[i * 4 + 2] = blue->bytes[i * 4 + 3] = 255;
    textured.material().texture = blue;
    world().createObject("Sun").addComponent<engine::DirectionalLight>();  // along +Z: onto the faces we see
    engine::EnvironmentSettings settings;
    settings.fogFromHorizon = false;
    settings.fogColor = {0.2f, 0.9f, 0.2f};
    auto& environment = world().createObject("Environment").addComponent<engine::Environment>(settings);
    const Vec2 far = pixelOf(camera, {-5, 0, -1}), box = pixelOf(camera, {5, 0, -1});
    const auto farColour = [&](const std::string& name) {
        const engine::Image image = shot(name);
        return at(image, static_cast<int>(far.x), static_cast<int>(far.y));
    };

    environment.settings.fog = engine::FogMode::Off;
    frames(1);
    const Rgb clear = farColour("fog-off");
    const engine::Image plain = shot("fog-off-texture");
    const Rgb texel = at(plain, static_cast<int>(box.x), static_cast<int>(box.y));
    EXPECT_GT(texel.b, texel.r + 100) << texel << " is not the blue texture";
    EXPECT_GT(texel.b, texel.g + 100) << texel << " is not the blue texture";
    EXPECT_GT(clear.r, clear.g + 60) << clear;

    // Distance 59 m to the box's near face; each formula set to hide half of it there.
    const float d = 59.0f;
    struct Case {
        engine::FogMode mode;
        const char* name;
        float start, end, density;
    };
    const Case cases[] = {{engine::FogMode::Linear, "fog-linear", d - 20.0f, d + 20.0f, 0.0f},
                          {engine::FogMode::Exponential, "fog-exp", 0, 0, std::log(2.0f) / d},
                          {engine::FogMode::ExponentialSquared, "fog-exp2", 0, 0, std::sqrt(std::log(2.0f)) / d}};
    for (const Case& c : cases) {
        environment.settings.fog = c.mode;
        environment.settings.fogStart = c.start;
        environment.settings.fogEnd = c.end;
        environment.settings.fogDensity = c.density;
        frames(1);
        const Rgb seen = farColour(c.name);
        const Rgb half{(clear.r + 51) / 2, (clear.g + 230) / 2, (clear.b + 51) / 2};
        EXPECT_NEAR(seen.r, half.r, 8) << c.name << ": " << seen << " vs " << half;
        EXPECT_NEAR(seen.g, half.g, 8) << c.name << ": " << seen << " vs " << half;
    }
}

// The variants a scene does not happen to use are compiled only when a draw first needs one: each must
// compile in the dialect, or that draw would be skipped.
TEST_P(RenderPixelsTest, EveryVariantOfTheLitShaderCompiles) {
    engine::LitPrograms programs;
    std::string error;
    ASSERT_TRUE(programs.init(GetParam(), error)) << error;
    for (auto fog : {engine::FogMode::Off, engine::FogMode::Linear, engine::FogMode::Exponential,
                     engine::FogMode::ExponentialSquared})
        for (bool shadows : {false, true})
            for (bool textured : {false, true})
                for (bool flat : {false, true})
                    EXPECT_TRUE(programs.build({fog, shadows, textured, flat}, error))
                        << static_cast<int>(fog) << " " << shadows << " " << textured << " " << flat << ": " << error;
}

// Only a mesh whose every face is flat is lit at its corners: one curved face anywhere in it (a
// wheel's side, a ball) keeps the whole mesh lit in every pixel, or it would show its facets.
TEST_P(RenderPixelsTest, OnlyMeshesOfFlatFacesAreLitAtTheirCorners) {
    engine::Mesh boxWithBall = engine::Mesh::box({1, 1, 1});
    boxWithBall.append(engine::Mesh::sphere(0.5f), glm::translate(engine::Mat4(1.0f), Vec3(2, 0, 0)));
    const Vec3 corners[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0.5f, 1}, {0, 0, 1}};
    const struct {
        const char* what;
        engine::Mesh mesh;
        bool flat;
    } cases[] = {{"box", engine::Mesh::box({1, 2, 3}), true},
                 {"ramp", engine::Mesh::wedge({2, 1, 4}), true},
                 {"course triangles", engine::Mesh::fromTriangles(corners), true},
                 {"ball", engine::Mesh::sphere(1.0f), false},
                 {"wheel", engine::Mesh::cylinder(0.5f, 0.3f), false},
                 {"box with a ball", boxWithBall, false}};
    for (const auto& c : cases) {
        engine::GpuMesh gpu;
        gpu.upload(c.mesh);
        EXPECT_EQ(gpu.flat(), c.flat) << c.what;
    }
}

// A panel and a textured quad over it, built by hand as the UI system would.
class HandMadeUi final : public engine::UiLayer {
public:
    std::shared_ptr<engine::Image> picture = std::make_shared<engine::Image>(4, 4);
    // Coverage only, as the glyph atlas: its left half covered, its right half clear.
    std::shared_ptr<engine::Image> coverage = std::make_shared<engine::Image>(4, 4, engine::PixelFormat::Coverage8);
    int windowWidth = 0, windowHeight = 0;

    HandMadeUi() {
        paintPicture({255, 0, 0}, {0, 200, 0});
        for (int y = 0; y < 4; ++y) coverage->pixel(0, y)[0] = coverage->pixel(1, y)[0] = 255;
    }
    void paintPicture(Rgb left, Rgb right) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const Rgb& c = x < 2 ? left : right;
                uint8_t* p = picture->pixel(x, y);
                p[0] = static_cast<uint8_t>(c.r), p[1] = static_cast<uint8_t>(c.g), p[2] = static_cast<uint8_t>(c.b), p[3] = 255;
            }
        ++picture->version;
    }
    void buildDrawList(engine::UiDrawList& out, int width, int height) override {
        windowWidth = width;
        windowHeight = height;
        static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const Vec2 panel[4] = {{100, 100}, {300, 100}, {300, 250}, {100, 250}};
        out.addQuad(panel, kUvs, {0.1f, 0.3f, 0.9f, 1.0f}, nullptr);
        const Vec2 image[4] = {{150, 130}, {250, 130}, {250, 220}, {150, 220}};
        out.addQuad(image, kUvs, {1, 1, 1, 1}, picture);
        // Half-transparent white over the black scene.
        const Vec2 veil[4] = {{400, 50}, {500, 50}, {500, 100}, {400, 100}};
        out.addQuad(veil, kUvs, {1, 1, 1, 0.5f}, nullptr);
        // Tinted orange: the covered half is the tint, the clear half shows the scene.
        const Vec2 glyph[4] = {{520, 200}, {600, 200}, {600, 260}, {520, 260}};
        out.addQuad(glyph, kUvs, {1, 0.5f, 0, 1}, coverage);
    }
};

TEST_P(RenderPixelsTest, UiDrawsOverTheSceneWithTexturesAndBlending) {
    engine::Camera& camera = addCamera({0, 0, -5}, {0, 0, 0});
    camera.clear = engine::CameraClear::Color;
    camera.backgroundColor = {0, 0, 0, 1};
    // A grey box in the middle, partly under the panel: the UI must cover it.
    addMesh("Box", engine::Mesh::box({4, 4, 1}), {0, 0, 5}, {1, 1, 1, 1});
    HandMadeUi ui;
    graphics_->setUiLayer(&ui);
    frames(1);

    const engine::Image image = shot("ui");
    EXPECT_EQ(ui.windowWidth, kWidth);
    EXPECT_EQ(ui.windowHeight, kHeight);
    const Rgb panel = at(image, 120, 110);
    EXPECT_NEAR(panel.r, 26, 3);
    EXPECT_NEAR(panel.g, 77, 3);
    EXPECT_NEAR(panel.b, 230, 3);
    const Rgb red = at(image, 170, 175), green = at(image, 230, 175);
    EXPECT_GT(red.r, 200) << red;
    EXPECT_LT(red.g, 40) << red;
    EXPECT_GT(green.g, 160) << green;
    EXPECT_LT(green.r, 40) << green;
    const Rgb veil = at(image, 450, 75);
    EXPECT_NEAR(veil.r, 128, 4) << veil;
    EXPECT_EQ(image.pixel(450, 75)[3], 255) << "screenshots are opaque";
    const Rgb covered = at(image, 535, 230), clear = at(image, 585, 230);
    EXPECT_NEAR(covered.r, 255, 3) << covered;
    EXPECT_NEAR(covered.g, 128, 3) << covered;
    EXPECT_LT(covered.b, 4) << covered;
    EXPECT_LT(clear.luminance(), 4) << "the clear half of a coverage picture hides nothing: " << clear;
    EXPECT_GT(graphics_->renderer()->stats().uiTriangles, 5);

    // New pixels under a new version reach the screen.
    ui.paintPicture({0, 0, 255}, {255, 255, 255});
    const engine::Image repainted = shot("ui-repainted");
    const Rgb blue = at(repainted, 170, 175);
    EXPECT_GT(blue.b, 200) << blue;
    EXPECT_LT(blue.r, 40) << blue;

    // Once the pictures are gone, so are their textures.
    engine::Renderer& renderer = *graphics_->renderer();
    EXPECT_EQ(renderer.stats().gpuTextures, 2);
    graphics_->setUiLayer(nullptr);
    ui.picture.reset();
    ui.coverage.reset();
    for (int i = 0; i < 30; ++i) renderer.drawFrame();
    EXPECT_EQ(renderer.stats().gpuTextures, 0);
    EXPECT_EQ(renderer.stats().gpuMeshes, 1) << "the box still lives";
}

// At a resolution scale below 1 the scene is drawn at fewer pixels and stretched over the whole
// window, softer, in the same place; the UI over it is drawn at the full size, pixel for pixel as
// before. Back at 1 the picture is the full-size one again. Out-of-range scales are held to the range.
TEST_P(RenderPixelsTest, AScaledSceneFillsTheWindowUnderAFullSizeUi) {
    engine::Camera& camera = addCamera({0, 3, -9}, {12, 0, 0});
    addMesh("Ground", engine::Mesh::plane(60, 60), {0, 0, 0}, {0.55f, 0.75f, 0.45f, 1});
    addMesh("Box", engine::Mesh::box({2, 2, 2}), {2, 1, 0}, {0.9f, 0.2f, 0.15f, 1});
    world().createObject("Sun").addComponent<engine::DirectionalLight>().transform().setEulerAngles({40, 30, 0});
    HandMadeUi ui;
    graphics_->setUiLayer(&ui);
    engine::Renderer& renderer = *graphics_->renderer();
    frames(1);
    const engine::Image full = shot("scale-full");
    renderer.setResolutionScale(0.5f);
    const engine::Image half = shot("scale-half");

    // The UI: every pixel of the panel and its picture, edges included, as at the full size.
    for (const Vec2 p : {Vec2(100, 100), Vec2(100, 175), Vec2(299, 249), Vec2(120, 110), Vec2(170, 175), Vec2(230, 175)}) {
        const Rgb a = at(full, static_cast<int>(p.x), static_cast<int>(p.y)), b = at(half, static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "UI at " << p.x << "," << p.y << ": " << a << " vs " << b;
    }
    // The scene: the box's lit face where it was, the sky up to the far corner, and softer edges.
    const Vec2 face = pixelOf(camera, {2, 1, -1});
    const Rgb lit = at(half, static_cast<int>(face.x), static_cast<int>(face.y));
    EXPECT_GT(lit.r, 2 * lit.g) << lit;
    const Rgb corner = at(half, kWidth - 2, 1), fullCorner = at(full, kWidth - 2, 1);
    EXPECT_NEAR(corner.b, fullCorner.b, 6) << corner << " vs " << fullCorner;
    EXPECT_NEAR(corner.r, fullCorner.r, 6) << corner << " vs " << fullCorner;
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb a = at(full, x, y), b = at(half, x, y);
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
        }
    EXPECT_GT(differing, kWidth) << "the scene was drawn at the full size";

    renderer.setResolutionScale(1.0f);
    const engine::Image again = shot("scale-full-again");
    EXPECT_TRUE(again.bytes == full.bytes) << "back at 1 the picture is the full-size one";

    renderer.setResolutionScale(0.1f);
    EXPECT_EQ(renderer.resolutionScale(), engine::Renderer::kMinResolutionScale);
    renderer.setResolutionScale(3.0f);
    EXPECT_EQ(renderer.resolutionScale(), 1.0f);
    renderer.setResolutionScale(std::nanf(""));
    EXPECT_EQ(renderer.resolutionScale(), 1.0f);
    graphics_->setUiLayer(nullptr);
}

// A limit on the scene's pixels (a phone's screen at three device pixels each) draws the scene as the
// resolution scale that meets it would, the UI at the full size; the scale's steps apply on top of it,
// and a limit the window is under changes nothing.
TEST_P(RenderPixelsTest, AScenePixelLimitDrawsTheSceneSmallerAndTheScaleStillSteps) {
    addCamera({0, 3, -9}, {12, 0, 0});
    addMesh("Ground", engine::Mesh::plane(60, 60), {0, 0, 0}, {0.55f, 0.75f, 0.45f, 1});
    addMesh("Box", engine::Mesh::box({2, 2, 2}), {2, 1, 0}, {0.9f, 0.2f, 0.15f, 1});
    // The shadow map follows the scale setting alone: without it the pictures compare exactly.
    auto& sun = world().createObject("Sun").addComponent<engine::DirectionalLight>();
    sun.transform().setEulerAngles({40, 30, 0});
    sun.shadows = false;
    HandMadeUi ui;
    graphics_->setUiLayer(&ui);
    engine::Renderer& renderer = *graphics_->renderer();
    frames(1);
    const engine::Image full = shot("limit-none");
    renderer.setResolutionScale(0.5f);
    const engine::Image half = shot("limit-scale-half");
    renderer.setResolutionScale(1.0f);

    renderer.setScenePixelLimit(kWidth * kHeight / 4);
    EXPECT_FLOAT_EQ(renderer.sceneScale(), 0.5f);
    EXPECT_TRUE(shot("limit-quarter").bytes == half.bytes) << "a quarter of the pixels is half of each side";
    renderer.setResolutionScale(0.5f);
    EXPECT_FLOAT_EQ(renderer.sceneScale(), 0.25f);
    EXPECT_FALSE(shot("limit-quarter-scale-half").bytes == half.bytes) << "the scale steps down from the limit";

    renderer.setResolutionScale(1.0f);
    renderer.setScenePixelLimit(kWidth * kHeight);
    EXPECT_FLOAT_EQ(renderer.sceneScale(), 1.0f);
    EXPECT_TRUE(shot("limit-above").bytes == full.bytes);
    renderer.setScenePixelLimit(0);
    graphics_->setUiLayer(nullptr);
}

// A screen over the whole window (a splash): when it is opaque nothing of the scene is drawn under it,
// and the UI after it still is; anything that lets the scene show through keeps the scene.
class CoverUi final : public engine::UiLayer {
public:
    Vec4 colour{0.2f, 0.6f, 0.3f, 1.0f};
    Vec2 size{kWidth, kHeight};
    std::shared_ptr<const engine::Image> picture;
    Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    void buildDrawList(engine::UiDrawList& out, int, int) override {
        static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const Vec2 under[4] = {{10, 10}, {60, 10}, {60, 60}, {10, 60}};
        out.addQuad(under, kUvs, {1, 0, 0, 1}, nullptr);
        const Vec2 cover[4] = {{0, 0}, {size.x, 0}, size, {0, size.y}};
        out.addQuad(cover, uvs, colour, picture);
        const Vec2 over[4] = {{300, 150}, {340, 150}, {340, 190}, {300, 190}};
        out.addQuad(over, kUvs, {1, 1, 1, 1}, nullptr);
    }
};

TEST_P(RenderPixelsTest, AnOpaqueScreenOverTheWholeWindowHidesTheScene) {
    addCamera({0, 0, -5}, {0, 0, 0});
    addMesh("Box", engine::Mesh::box({4, 4, 1}), {0, 0, 5}, {1, 1, 1, 1});
    // One opaque texel in the middle of a picture with a clear border, as the UI atlas's white; the
    // atlas itself holds coverage alone.
    auto rgba = std::make_shared<engine::Image>(8, 8);
    auto coverage = std::make_shared<engine::Image>(8, 8, engine::PixelFormat::Coverage8);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) {
            std::fill_n(rgba->pixel(x, y), 4, uint8_t{255});
            coverage->pixel(x, y)[0] = 255;
        }
    struct Case {
        const char* what;
        float alpha;
        Vec2 size;
        std::shared_ptr<engine::Image> picture;
        bool oneTexel;
        bool hidesScene;
    };
    const Case cases[] = {
        {"plain and opaque", 1.0f, {kWidth, kHeight}, nullptr, false, true},
        {"one opaque texel of a picture", 1.0f, {kWidth, kHeight}, rgba, true, true},
        {"one opaque texel of a coverage picture", 1.0f, {kWidth, kHeight}, coverage, true, true},
        {"a picture with clear parts", 1.0f, {kWidth, kHeight}, rgba, false, false},
        {"a coverage picture with clear parts", 1.0f, {kWidth, kHeight}, coverage, false, false},
        {"nearly opaque", 0.99f, {kWidth, kHeight}, nullptr, false, false},
        {"a pixel short of the window", 1.0f, {kWidth - 1, kHeight}, nullptr, false, false},
    };
    for (const Case& c : cases) {
        CoverUi ui;
        ui.colour.a = c.alpha;
        ui.size = c.size;
        ui.picture = c.picture;
        if (c.oneTexel) std::fill(std::begin(ui.uvs), std::end(ui.uvs), Vec2(0.5f, 0.5f));
        graphics_->setUiLayer(&ui);
        const engine::Image image = shot(std::string("cover-") + (c.hidesScene ? "hides" : "shows"));
        graphics_->setUiLayer(nullptr);
        const engine::RenderStats& stats = graphics_->renderer()->stats();
        EXPECT_EQ(stats.meshesDrawn, c.hidesScene ? 0 : 1) << c.what;
        // The quad after the cover is drawn either way; the one under it only shows through a gap.
        EXPECT_GT(at(image, 320, 170).luminance(), 240) << c.what;
        if (c.hidesScene) {
            const Rgb middle = at(image, kWidth / 2, kHeight / 3), corner = at(image, 30, 30);
            EXPECT_NEAR(middle.g, 153, 3) << c.what << " " << middle;
            EXPECT_NEAR(corner.g, 153, 3) << c.what << " " << corner;
            EXPECT_LT(corner.r, 70) << c.what << " the quad under the cover shows: " << corner;
        }
    }
}

// The UI's pictures go to the GPU as their one level (the UI draws at about a texel a pixel); a picture
// the UI showed first and a mesh then draws far away must get its mipmaps, or the mesh shimmers: a
// red and green checker a texel a square, seen at several texels a pixel, is their mean everywhere.
TEST_P(RenderPixelsTest, APictureTheUiShowedGetsMipmapsWhenAMeshDrawsItSmall) {
    auto checker = std::make_shared<engine::Image>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = checker->pixel(x, y);
            p[(x + y) % 2] = 255;
            p[3] = 255;
        }
    CoverUi ui;
    ui.size = {64, 64};
    ui.picture = checker;
    graphics_->setUiLayer(&ui);
    shot("checker-in-the-ui");
    graphics_->setUiLayer(nullptr);

    engine::Camera& camera = addCamera({0, 0, -5}, {0, 0, 0});
    camera.clear = engine::CameraClear::Color;
    camera.backgroundColor = {0, 0, 0, 1};
    auto& far = addMesh("Far", engine::Mesh::box({2, 2, 0.2f}), {0, 0, 30}, {1, 1, 1, 1});
    far.material().texture = checker;
    world().createObject("Sun").addComponent<engine::DirectionalLight>();
    frames(1);
    const engine::Image image = shot("mipmapped-after-ui");
    const Vec2 lowLeft = pixelOf(camera, {-0.7f, -0.7f, 29.9f}), highRight = pixelOf(camera, {0.7f, 0.7f, 29.9f});
    int pixels = 0, worst = 0;
    for (int y = static_cast<int>(std::min(lowLeft.y, highRight.y)); y <= static_cast<int>(std::max(lowLeft.y, highRight.y)); ++y)
        for (int x = static_cast<int>(lowLeft.x); x <= static_cast<int>(highRight.x); ++x) {
            const Rgb c = at(image, x, y);
            EXPECT_GT(c.r + c.g, 60) << "the box is not lit at " << x << "," << y;
            worst = std::max(worst, std::abs(c.r - c.g));
            ++pixels;
        }
    EXPECT_GT(pixels, 40) << "the box should cover a patch of pixels";
    EXPECT_LT(worst, 40) << "the checker shows through at level 0";
}

TEST_P(RenderPixelsTest, ParticlesFaceTheCameraInFrontOfTheScene) {
    engine::Camera& camera = addCamera({0, 0, -5}, {0, 0, 0});
    camera.clear = engine::CameraClear::Color;
    camera.backgroundColor = {0, 0, 0, 1};
    auto makeEmitter = [&](const Vec3& position, engine::ParticleBlend blend, const Vec4& colour) {
        engine::GameObject& o = world().createObject("Effect");
        o.transform().setPosition(position);
        engine::ParticleSettings settings;
        settings.playOnAwake = false;
        settings.rateOverTime = 0;
        settings.radius = 0;
        settings.startSpeed = 0;
        settings.startSize = 1.5f;
        settings.startLifetime = 100;
        settings.startColour = colour;
        settings.blend = blend;
        settings.texture = engine::ParticleTexture::Square;
        auto& system = o.addComponent<engine::ParticleSystem>(settings);
        return &system;
    };
    auto* alpha = makeEmitter({-1.5f, 0, 0}, engine::ParticleBlend::Alpha, {1, 1, 0, 1});
    auto* additive = makeEmitter({1.5f, 0, 0}, engine::ParticleBlend::Additive, {0, 0.5f, 1, 0.5f});
    frames(1);
    alpha->emit(1);
    additive->emit(1);
    ASSERT_EQ(alpha->particleCount(), 1u);

    const engine::Image image = shot("particles");
    const Vec2 a = pixelOf(camera, {-1.5f, 0, 0}), b = pixelOf(camera, {1.5f, 0, 0});
    const Rgb yellow = at(image, static_cast<int>(a.x), static_cast<int>(a.y));
    const Rgb glow = at(image, static_cast<int>(b.x), static_cast<int>(b.y));
    EXPECT_GT(yellow.r, 240) << yellow;
    EXPECT_GT(yellow.g, 240) << yellow;
    EXPECT_LT(yellow.b, 20) << yellow;
    EXPECT_NEAR(glow.b, 128, 4) << glow;
    EXPECT_NEAR(glow.g, 64, 4) << glow;
    EXPECT_EQ(graphics_->renderer()->stats().particles, 2);
}

INSTANTIATE_TEST_SUITE_P(BothDialects, RenderPixelsTest, ::testing::Values(GlDialect::Es30, GlDialect::Gl33),
                         [](const ::testing::TestParamInfo<GlDialect>& info) {
                             return info.param == GlDialect::Es30 ? std::string("GLES30") : std::string("GL33");
                         });

}  // namespace
