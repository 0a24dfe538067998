/*
 * Checks text from UTF-8 decoding and line layout, through fitting into a box, to the quads drawn
 * on a canvas. The first two tests need no canvas: they call layoutText, decodeUtf8 and a
 * standalone Text directly. Those on TextDrawTest draw a label through the UI system and pick its
 * quads out of the draw list by their exact colour. Several expected values are proportions of
 * DejaVu Sans, so they hold only with that font.
 */
#include "UiFixture.h"
#include "engine/ui/TextLayout.h"

using namespace testing_support;
using namespace engine::ui;
using engine::Vec2;
using engine::Vec4;

namespace {

TEST(TextLayoutTest, MeasuresWrapsAndBreaksLines) {
    const TextLayoutSettings bold{FontStyle::Bold, 40.0f, 0.0f, 1.0f};
    const TextLayout wide = layoutText("WWWW", bold);
    const TextLayout narrow = layoutText("iiii", bold);
    ASSERT_FALSE(wide.fontMissing) << "DejaVu Sans comes with fonts-dejavu-core";
    EXPECT_GT(wide.size().x, 2.0f * narrow.size().x);
    // One line is ascent plus descent high, with no line gap; a second line, further down, adds
    // exactly one lineHeight.
    EXPECT_NEAR(wide.size().y, wide.ascent + wide.descent, 1e-3f);
    EXPECT_GT(wide.ascent, 30.0f);
    EXPECT_LT(wide.ascent, 40.0f);
    EXPECT_GT(layoutText("Sixteen letters.", {FontStyle::Regular, 40.0f}).size().x,
              layoutText("Sixteen letters.", {FontStyle::Regular, 20.0f}).size().x * 1.9f);

    const TextLayout two = layoutText("one\ntwo", bold);
    ASSERT_EQ(two.lineWidths.size(), 2u);
    EXPECT_NEAR(two.size().y, two.ascent + two.descent + two.lineHeight, 1e-3f);

    // Wrapped at spaces to the width, trailing spaces not counted.
    TextLayoutSettings wrapped = bold;
    // Room for two words and 1 unit more, so the five words fall into lines of two, two and one.
    // The slack is less than a space, so a counted trailing space would push a line over the
    // limit.
    wrapped.maxWidth = layoutText("collect coins", bold).size().x + 1.0f;
    const TextLayout lines = layoutText("collect coins collect coins collect", wrapped);
    ASSERT_EQ(lines.lineWidths.size(), 3u);
    for (float w : lines.lineWidths) EXPECT_LE(w, wrapped.maxWidth);
    EXPECT_EQ(lines.glyphs.front().line, 0);
    EXPECT_EQ(lines.glyphs.back().line, 2);

    // A word longer than the width breaks between letters rather than overflowing.
    wrapped.maxWidth = 60.0f;
    const TextLayout broken = layoutText("Unbreakable", wrapped);
    EXPECT_GT(broken.lineWidths.size(), 2u);
    for (float w : broken.lineWidths) EXPECT_LE(w, 60.0f);

    // One sequence of each length from one to four bytes. For example C3 A9 gives (0x03 << 6) |
    // 0x29 = 0xE9.
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x9A"),
              (std::vector<uint32_t>{'a', 0xE9, 0x20AC, 0x1F69A}));
    // A lead byte with nothing after it becomes one replacement character; it is neither dropped
    // nor read past the end.
    EXPECT_EQ(decodeUtf8("\xC3"), (std::vector<uint32_t>{0xFFFD}));
}

// A text too big for its rectangle is set smaller, down to its minimum; a one-line label still too
// wide then wraps at the minimum; only what fits in no way overflows, and says so.
TEST(TextFitting, ShrinksThenWrapsThenOverflows) {
    Text label("MORE GAMES", 40.0f, FontStyle::Bold);
    // Wrapping is off, yet the label may still wrap as a last resort once it has reached its
    // minimum size.
    label.setWrap(false);
    const float natural = label.preferredSize().x;
    const float lineHeight = layoutText("MORE GAMES", {FontStyle::Bold, 40.0f}).size().y;
    struct Case {
        const char* what;
        Vec2 box;
        bool fits;
        // The size is checked as a range, since the boxes are given as shares of the natural size.
        // Equal bounds pin it: 40 is the full size, and 24, or 0.6 of it, the default minimum.
        float sizeAtMost, sizeAtLeast;
        size_t lines;
    } cases[] = {
        {"roomy", {natural + 10, lineHeight + 10}, true, 40.0f, 40.0f, 1},
        {"a little narrow", {natural * 0.8f, lineHeight}, true, 40.0f * 0.8f, 40.0f * 0.6f, 1},
        {"too low for its size", {natural * 2, lineHeight * 0.7f}, true, 40.0f * 0.7f, 40.0f * 0.6f, 1},
        {"narrower than the minimum, tall", {natural * 0.45f, lineHeight * 2}, true, 24.0f, 24.0f, 2},
        {"fits in no way", {natural * 0.3f, lineHeight * 0.5f}, false, 24.0f, 24.0f, 1},
    };
    for (const Case& c : cases) {
        // For the tall, narrow box, one line at 24 is 0.6 of the natural width and the box only
        // 0.45, so it wraps into two lines, which need about 1.2 line heights of the 2 there are.
        // In the last box even one line is too high, 0.6 against 0.5, so wrapping can't help and
        // it stays on one.
        const Text::Fitted fit = label.fitted(c.box);
        EXPECT_EQ(fit.fits, c.fits) << c.what;
        EXPECT_LE(fit.fontSize, c.sizeAtMost + 1e-3f) << c.what;
        EXPECT_GE(fit.fontSize, c.sizeAtLeast - 1e-3f) << c.what;
        EXPECT_EQ(fit.layout->lineWidths.size(), c.lines) << c.what;
        // A text that doesn't fit is larger than its box, so only the fitting cases are measured
        // against it.
        if (c.fits) {
            EXPECT_LE(fit.layout->size().x, c.box.x + 0.01f) << c.what;
            EXPECT_LE(fit.layout->size().y, c.box.y + 0.01f) << c.what;
        }
    }
    // The box asks for 40 * 0.8 = 32 at most, below this minimum, and it has no height for a
    // second line.
    label.setMinFontSize(36.0f);
    EXPECT_FALSE(label.fitted({natural * 0.8f, lineHeight}).fits) << "a minimum set by hand holds";
    EXPECT_FLOAT_EQ(label.fitted({natural * 0.8f, lineHeight}).fontSize, 36.0f);
}

class TextDrawTest : public UiTest {
protected:
    // boundsOfColor compares colours exactly, so nothing else on the canvas may be drawn in this
    // one.
    const Vec4 ink{0.1f, 0.2f, 0.3f, 1.0f};
    // The ink of a label in a 600x200 box at the window centre.
    DrawnQuad inkOf(const std::string& text, HorizontalAlign h, VerticalAlign v) {
        Text& label = createText(canvas(), "Label", text, Place::centered({600, 200}), 48, ink);
        label.setAlignment(h, v);
        DrawnQuad bounds;
        EXPECT_TRUE(boundsOfColor(draw(), ink, bounds));
        // The label has to be gone before the next call, or its ink would be merged into that
        // label's bounds. The bounds are returned by value and outlive it.
        world().destroy(label.gameObject());
        frames(1);
        return bounds;
    }
};

TEST_F(TextDrawTest, AlignmentPlacesTheInk) {
    // The box spans x 340..940 and y 260..460.
    const DrawnQuad centre = inkOf("HOME", HorizontalAlign::Center, VerticalAlign::Middle);
    EXPECT_NEAR((centre.min.x + centre.max.x) / 2, 640.0f, 3.0f);
    // Capitals sit between the baseline and the cap height, a little above the line box's middle.
    EXPECT_NEAR((centre.min.y + centre.max.y) / 2, 360.0f, 6.0f);
    EXPECT_NEAR(centre.max.y - centre.min.y, 48.0f * 0.73f, 3.0f) << "cap height of DejaVu Sans";

    const DrawnQuad left = inkOf("HOME", HorizontalAlign::Left, VerticalAlign::Top);
    EXPECT_NEAR(left.min.x, 340.0f, 6.0f);
    EXPECT_GT(left.min.y, 260.0f);
    // The ascent reaches higher than the capitals do, so a gap is left between the top of the box
    // and the ink.
    EXPECT_LT(left.min.y, 260.0f + 16.0f);
    const DrawnQuad right = inkOf("HOME", HorizontalAlign::Right, VerticalAlign::Bottom);
    EXPECT_NEAR(right.max.x, 940.0f, 6.0f);
    EXPECT_LT(right.max.y, 460.0f);
    EXPECT_GT(right.max.y, 460.0f - 16.0f) << "the descent stays below the capitals";
    // Alignment moves the word but must not change its width.
    EXPECT_NEAR(centre.max.x - centre.min.x, right.max.x - right.min.x, 1.0f);
}

TEST_F(TextDrawTest, TextScalesWithTheCanvasAndGrowsTheAtlasForNewGlyphs) {
    Text& label = createText(canvas(), "Score", "123", Place::centered({400, 100}), 40, ink);
    DrawnQuad at720, at1080;
    ASSERT_TRUE(boundsOfColor(draw(1280, 720), ink, at720));
    ASSERT_TRUE(boundsOfColor(draw(1920, 1080), ink, at1080));
    EXPECT_NEAR(at1080.size().x / at720.size().x, 1.5f, 0.08f);
    EXPECT_NEAR(at1080.size().y / at720.size().y, 1.5f, 0.08f);

    const engine::UiDrawList before = draw();
    ASSERT_FALSE(before.commands.empty());
    const auto atlas = before.commands.back().texture;
    ASSERT_TRUE(atlas);
    // Copied as a number, because the atlas behind the pointer is updated in place by later draws.
    const uint64_t version = atlas->version;
    draw();
    EXPECT_EQ(atlas->version, version) << "nothing new to bake";
    // The space after the escape matters: a digit right behind \xAC would be read as part of the
    // hex number.
    label.setText("\xE2\x82\xAC 456");  // a euro sign and digits not drawn at this size yet
    draw();
    EXPECT_GT(atlas->version, version);
}

TEST_F(TextDrawTest, OutlineAndShadowDrawBehindTheLetters) {
    const Vec4 outline{0, 0, 0, 0.5f}, shadow{0, 0, 0, 0.25f};
    Text& label = createText(canvas(), "Title", "GO", Place::centered({400, 100}), 48, ink);
    label.setOutline(2, outline);
    label.setShadow({0, -4}, shadow);
    const auto quads = quadsOf(draw());
    // Quads go by layer, not by letter: 0 and 1 are the shadows, 2 to 17 the outline copies, 18
    // and 19 the letters. That is why the shadow of the first letter, 0, is compared with 18
    // below.
    ASSERT_EQ(quads.size(), 2u * 10u) << "two letters: a shadow, eight outline copies, the letter";
    EXPECT_EQ(quads[0].color, shadow);
    EXPECT_EQ(quads[2].color, outline);
    EXPECT_EQ(quads.back().color, ink);
    EXPECT_NEAR(quads[0].min.y - quads[18].min.y, 4.0f, 0.01f) << "the shadow sits 4 units below";
}

}  // namespace
