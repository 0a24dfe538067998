// The UI drawn for real by the renderer through SDL's offscreen driver, in both GL dialects: a rounded
// button with its label over a dark backdrop. Set STUNTHAUL_TEST_SHOTS=DIR to keep the pictures.

#include <cstdlib>
#include <memory>

#include "UiFixture.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/core/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

using namespace testing_support;
using namespace engine::ui;
using engine::GlDialect;

namespace {

// Joins the UI fixture to a GL dialect, so each test body runs once per dialect, with GetParam()
// naming the current one.
class UiScreenshotTest : public UiTest, public ::testing::WithParamInterface<GlDialect> {};

bool near(const uint8_t* p, int r, int g, int b, int tolerance = 12) {
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
}

TEST_P(UiScreenshotTest, AButtonDrawsItsFaceRoundedCornersAndLabel) {
    // 640x360: half the reference size, so canvas units are half pixels.
    createImage(canvas(), "Backdrop", Place::fill(), {0.1f, 0.1f, 0.1f, 1.0f});
    // At half scale 300 x 100 units become 150 x 50 pixels about the centre (320, 180), which
    // gives the bounds used below.
    Button& play = createButton(canvas(), "PlayButton", "PLAY", Place::centered({300, 100}), {1, 0.5f, 0, 1},
                                {0.5f, 0.25f, 0, 1});
    // Takes the outline off the label, leaving plain letters to count.
    play.getComponentInChildren<Text>()->setOutline(0, {});
    frames(1);

    engine::OffscreenGraphics graphics(640, 360, {GetParam()});
    std::string why;
    ASSERT_TRUE(graphics.open(why)) << why;
    graphics.setUiLayer(&ui);
    engine::Image shot;
    ASSERT_TRUE(graphics.capture(shot, why)) << why;
    // The layer is detached once the picture is taken. If an assertion above returns early,
    // graphics is a local and goes before the fixture's ui.
    graphics.setUiLayer(nullptr);
    // The suffix differs by dialect, so the second run does not overwrite the first one's picture.
    if (const char* dir = std::getenv("STUNTHAUL_TEST_SHOTS"))
        engine::writePng(shot, std::string(dir) + "/ui-button" + (GetParam() == GlDialect::Es30 ? "-es" : "-gl") + ".png", why);

    // The button spans x 245..395, y 155..205.
    EXPECT_TRUE(near(shot.pixel(20, 20), 26, 26, 26)) << "backdrop";
    EXPECT_TRUE(near(shot.pixel(250, 180), 255, 128, 0)) << "the face, left of the label";
    EXPECT_TRUE(near(shot.pixel(320, 207), 128, 64, 0)) << "the lip below the face";
    EXPECT_TRUE(near(shot.pixel(245, 155), 26, 26, 26)) << "a rounded corner leaves the backdrop";

    int white = 0, strayWhite = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            // A tolerance of 30 accepts channels from 225 up, so slightly blended letter pixels
            // count, while the orange face, with no blue, does not.
            if (!near(shot.pixel(x, y), 255, 255, 255, 30)) continue;
            if (x > 245 && x < 395 && y > 155 && y < 205) ++white;
            else ++strayWhite;
        }
    EXPECT_GT(white, 150) << "the label's letters";
    EXPECT_EQ(strayWhite, 0);
}

INSTANTIATE_TEST_SUITE_P(BothDialects, UiScreenshotTest, ::testing::Values(GlDialect::Es30, GlDialect::Gl33),
                         [](const ::testing::TestParamInfo<GlDialect>& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ within the suite.
                             return info.param == GlDialect::Es30 ? std::string("GLES30") : std::string("GL33");
                         });

}  // namespace
