#include <cmath>

#include "UiFixture.h"

using namespace testing_support;
using namespace engine::ui;
using engine::Vec2;
using engine::Vec4;

namespace {

void expectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

TEST_F(UiTest, CanvasScalesAnchoredRectsToTheWindow) {
    // The offset runs from the window's corner to the same corner of the element. At 1920x1080,
    // 1.5 pixels a unit, the right edge is at 1920 - 20 * 1.5 = 1890 and the left one at 1920 -
    // 220 * 1.5 = 1590.
    RectTransform& topRight = createElement(canvas(), "TopRight", Place::at({1, 1}, {-20, -20}, {200, 100}));
    RectTransform& bottomLeft = createElement(canvas(), "BottomLeft", Place::at({0, 0}, {30, 40}, {50, 60}));
    RectTransform& middle = createElement(canvas(), "Middle", Place::centered({100, 80}, {10, 20}));
    RectTransform& filled = createElement(canvas(), "Filled", Place::fill(10));
    struct Case {
        int width, height;
        float scale;  // window pixels per canvas unit, width and height matched evenly on a log scale
    };
    // The scale is the geometric mean of the two ratios to 1280x720: 800x600 gives sqrt(0.625 *
    // 0.833) = 0.72. The last two windows have another shape than 16:9, so scaling by width or
    // height alone would fail there.
    const Case cases[] = {
        {1280, 720, 1.0f},
        {1920, 1080, 1.5f},
        {800, 600, std::sqrt(800.0f / 1280.0f * 600.0f / 720.0f)},
        {2400, 1080, std::sqrt(2400.0f / 1280.0f * 1.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const float s = c.scale, w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        ui.layout(c.width, c.height);
        expectRect(topRight.rect(), w - 220 * s, 20 * s, 200 * s, 100 * s);
        // The offset of 40 plus the height of 60 puts the top edge 100 units above the window's
        // bottom.
        expectRect(bottomLeft.rect(), 30 * s, h - 100 * s, 50 * s, 60 * s);
        // A positive y offset moves the element up, so it is taken off h / 2: at 1280x720 the top
        // is 360 - 60 = 300.
        expectRect(middle.rect(), w / 2 + (10 - 50) * s, h / 2 - (20 + 40) * s, 100 * s, 80 * s);
        expectRect(filled.rect(), 10 * s, 10 * s, w - 20 * s, h - 20 * s);
    }
}

// A phone's notch and home bar: the canvas is laid out in the safe area as if it were the window, so
// a corner control moves in by the insets and a filling panel stops at them; a touch follows it.
TEST_F(UiTest, TheSafeAreaIsTheCanvasWindow) {
    RectTransform& topRight = createElement(canvas(), "TopRight", Place::at({1, 1}, {-20, -20}, {200, 100}));
    RectTransform& filled = *createImage(canvas(), "Filled", Place::fill(), Vec4(1)).getComponent<RectTransform>();
    ui.setSafeArea({44, 0, 30, 21});
    ui.layout(780, 360);
    const float w = 780 - 44 - 30, h = 360 - 21;
    const float s = std::sqrt(w / 1280.0f * h / 720.0f);
    expectRect(topRight.rect(), 44 + w - 220 * s, 20 * s, 200 * s, 100 * s);
    // A filling backdrop reaches under the notch, and so is drawn and hit there; what it holds is not.
    RectTransform& inside = createElement(filled.gameObject(), "Inside", Place::fill());
    ui.layout(780, 360);
    expectRect(inside.rect(), 44, 0, w, h);
    EXPECT_EQ(ui.raycast({20, 100}), filled.gameObject().getComponent<UiImage>());
    const engine::ui::UiBox* drawn = nullptr;
    for (const auto& e : ui.elements())
        if (e.object == &filled.gameObject()) drawn = &e.box;
    ASSERT_NE(drawn, nullptr);
    expectRect(drawn->rect, 0, 0, 780, 360);
    // Insets that leave no screen are not a safe area.
    ui.setSafeArea({500, 0, 500, 0});
    ui.layout(780, 360);
    expectRect(inside.rect(), 0, 0, 780, 360);
}

TEST_F(UiTest, ScaleAndPivotCarryToChildren) {
    RectTransform& panel = createElement(canvas(), "Panel", Place::centered({400, 200}));
    RectTransform& inside = createElement(panel.gameObject(), "Inside", Place::fill());
    RectTransform& corner = createElement(panel.gameObject(), "Corner", Place::at({0, 1}, {0, 0}, {40, 40}));
    // Unscaled, the panel covers x 440..840 and y 260..460; halved about (640, 360) it covers
    // 540..740 and 310..410.
    panel.setLocalScale({0.5f, 0.5f});
    ui.layout(1280, 720);
    // Half the size about the panel's centre, and the child shrinks with it.
    expectRect(panel.rect(), 540, 310, 200, 100);
    expectRect(inside.rect(), 540, 310, 200, 100);
    expectRect(corner.rect(), 540, 310, 20, 20);

    // Pivot at the bottom-left: it grows up and right from that corner.
    panel.setPivot({0, 0});
    panel.setLocalScale({2, 2});
    ui.layout(1280, 720);
    // The anchored position is still zero, so the new pivot lands on the window centre. The rect
    // reaches 40 pixels above the window, as layout does not clip it.
    expectRect(panel.rect(), 640, 360 - 400, 800, 400);
}

// A strip wider than a 4:3 screen's canvas shrinks evenly to fit it, less its margin; on a wider
// screen it keeps its size, and it never grows.
TEST_F(UiTest, AnElementShrinksToFitItsParentButNeverGrows) {
    RectTransform& strip = createElement(canvas(), "Strip", Place::bottom({0, 100}, {1200, 80}));
    RectTransform& button = createElement(strip.gameObject(), "Button", Place::at({0, 0.5f}, {0, 0}, {200, 80}));
    // The margin counts on both sides: 1280 - 40 leaves 1240 units for a 1200 unit strip, so the
    // first layout keeps its size.
    strip.shrinkToFit(20.0f);
    ui.layout(1280, 720);
    expectRect(strip.rect(), 40, 720 - 180, 1200, 80);

    // 1024x768: the canvas is 1109 units wide at 0.923 pixels a unit; 1069 units of room.
    ui.layout(1024, 768);
    // Pixels per unit, taken from the canvas's own width in units so that the checks below don't
    // repeat the scale formula.
    const float unit = 1024.0f / strip.gameObject().parent()->getComponent<RectTransform>()->layoutRect().size().x;
    EXPECT_NEAR(strip.rect().width, (1024.0f / unit - 40.0f) * unit, 0.5f);
    EXPECT_NEAR(button.rect().width / strip.rect().width, 200.0f / 1200.0f, 1e-4f) << "children shrink with it";
    EXPECT_NEAR(strip.rect().height / strip.rect().width, 80.0f / 1200.0f, 1e-4f) << "evenly";
    // The pivot is on the strip's bottom edge, so shrinking brings the top down and leaves the
    // bottom 100 units up.
    EXPECT_NEAR(strip.rect().y + strip.rect().height, 768.0f - 100.0f * unit, 0.5f) << "about its pivot";

    RectTransform& small = createElement(canvas(), "Small", Place::centered({100, 100}));
    small.shrinkToFit(0.0f);
    ui.layout(2400, 1080);
    EXPECT_NEAR(small.fitScaleIn(canvas().getComponent<RectTransform>()->layoutRect()), 1.0f, 1e-6f);
}

TEST_F(UiTest, HierarchyOrderIsDrawOrderAndCanvasesSortByOrder) {
    const Vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    // Made before the first canvas() call, which is what creates the main canvas, so creation
    // order alone would draw this one first.
    engine::GameObject& overlay = createCanvas(world(), "Overlay", 5);
    createImage(overlay, "OnTop", Place::centered({50, 50}), grey);
    createImage(canvas(), "Back", Place::centered({100, 100}), red);
    UiImage& front = createImage(canvas(), "Front", Place::centered({100, 100}), green);
    createImage(front.gameObject(), "Child", Place::centered({20, 20}), blue);
    UiImage& hidden = createImage(canvas(), "Hidden", Place::centered({100, 100}), Vec4(1, 1, 0, 1));
    hidden.gameObject().setActive(false);

    const auto quads = quadsOf(draw());
    ASSERT_EQ(quads.size(), 4u) << "an inactive element draws nothing";
    EXPECT_EQ(quads[0].color, red);
    EXPECT_EQ(quads[1].color, green);
    EXPECT_EQ(quads[2].color, blue) << "a child draws over its parent";
    EXPECT_EQ(quads[3].color, grey) << "a canvas of a higher sort order draws last, whatever its creation order";

    // What is drawn on top is what a press meets first.
    ui.layout(1280, 720);
    EXPECT_EQ(&ui.raycast({640, 360})->gameObject(), overlay.child(0));
    // 40 pixels right of the centre is past OnTop (25 to either side) and Child (10), but still
    // within Front (50).
    EXPECT_EQ(ui.raycast({640 + 40, 360})->gameObject().name(), "Front");
    EXPECT_EQ(ui.raycast({10, 10}), nullptr);
}

TEST_F(UiTest, PlainImageIsOneQuadOverItsRectAndFilledImageCoversItsFill) {
    const Vec4 colour{0.2f, 0.4f, 0.6f, 1};
    UiImage& bar = createImage(canvas(), "Bar", Place::at({0, 1}, {100, -100}, {400, 40}), colour);
    auto quads = quadsOf(draw());
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].min, Vec2(100, 100));
    EXPECT_EQ(quads[0].max, Vec2(500, 140));

    bar.setType(ImageType::FilledHorizontal);
    bar.setFillAmount(0.5f);
    quads = quadsOf(draw());
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].min, Vec2(100, 100));
    EXPECT_EQ(quads[0].max, Vec2(300, 140)) << "half the width, from the left";

    // Filling from the right fixes the right edge at 500, so half of 400 starts at 300.
    bar.setFillOrigin(FillOrigin::Right);
    quads = quadsOf(draw());
    EXPECT_EQ(quads[0].min, Vec2(300, 100));

    bar.setFillAmount(0.0f);
    EXPECT_TRUE(quadsOf(draw()).empty());
    // Filled up again, so that the empty list below can only come from disabling the image.
    bar.setFillAmount(1.0f);
    bar.setEnabled(false);
    EXPECT_TRUE(quadsOf(draw()).empty()) << "a disabled image is not drawn";
}

TEST_F(UiTest, RoundedImageStaysInsideItsRectWithItsShadowBelow) {
    const Vec4 face{1, 0.5f, 0, 1}, lip{0.5f, 0.2f, 0, 1};
    UiImage& button = createImage(canvas(), "Button", Place::at({0, 1}, {100, -100}, {200, 80}), face, 20);
    button.setShadow({0, -8}, lip);
    const engine::UiDrawList list = draw();
    DrawnQuad faceBounds, lipBounds;
    ASSERT_TRUE(boundsOfColor(list, face, faceBounds));
    // Face and lip overlap, so they are told apart by colour alone; the two must differ for the
    // bounds to mean anything.
    ASSERT_TRUE(boundsOfColor(list, lip, lipBounds));
    EXPECT_EQ(faceBounds.min, Vec2(100, 100));
    EXPECT_EQ(faceBounds.max, Vec2(300, 180));
    EXPECT_EQ(lipBounds.min, Vec2(100, 108)) << "the lip sits 8 units lower";
    const auto quads = quadsOf(list);
    EXPECT_EQ(quads.front().color, lip) << "the shadow is drawn first";
    EXPECT_EQ(quads.size(), 18u) << "nine patches each";
    EXPECT_EQ(list.commands.size(), 1u) << "rounded shapes share the UI atlas";
}

}  // namespace
