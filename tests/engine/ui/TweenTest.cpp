/*
 * Checks the easing curves, the tween components that slide or scale an element, and the free
 * tweens started by a function call and held by a handle. Tests on TweenTest start a tween, run
 * whole frames of 1/60 s with seconds() or frames(), then read the transform back. Waits are
 * chosen a few frames short of or past a tween's end, so the checks don't hang on the exact frame
 * it finishes in.
 */
#include "UiFixture.h"
#include "engine/ui/Easing.h"
#include "engine/ui/FreeTween.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/SlideTween.h"

using namespace testing_support;
using namespace engine::ui;
using engine::Vec2;
using engine::Vec3;

namespace {

class TweenTest : public UiTest {
protected:
    // The canvas is made on demand by the base class, which is complete by now, so it can be used
    // in the initialiser.
    TweenTest() : panel(createElement(canvas(), "pausePanel", Place::centered({400, 300}))) {}
    // Frames for that many seconds of real time (1/60 s each).
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    RectTransform& panel;
};

TEST(EasingTest, CurvesStartAtZeroAndEndAtOne) {
    for (Ease e : {Ease::Linear, Ease::OutCubic, Ease::InOutQuad, Ease::OutBack, Ease::OutElastic, Ease::OutBounce}) {
        EXPECT_FLOAT_EQ(ease(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(ease(e, 1.0f), 1.0f);
    }
    EXPECT_FLOAT_EQ(ease(Ease::Linear, 0.25f), 0.25f);
    EXPECT_GT(ease(Ease::OutCubic, 0.25f), 0.5f) << "fast start";
    EXPECT_LT(ease(Ease::InQuad, 0.5f), 0.3f) << "slow start";
    float peak = 0.0f;
    // Sampled in steps of 0.02, since the overshoot comes somewhere before the end, where the
    // curve is back at 1.
    for (float t = 0.0f; t <= 1.0f; t += 0.02f) peak = std::max(peak, ease(Ease::OutBack, t));
    EXPECT_GT(peak, 1.05f) << "Back overshoots";
}

TEST_F(TweenTest, SlidePlayedForwardThenBackwardEndsAtItsStart) {
    auto& slide = panel.gameObject().addComponent<SlideTween>(Vec2(0, -800), Vec2(0, 0), 0.5);
    std::vector<bool> finished;
    slide.onFinished().addListener([&](bool forward) { finished.push_back(forward); });
    // Read before a frame has run: the panel must not show at its old place first.
    EXPECT_EQ(panel.anchoredPosition(), Vec2(0, -800)) << "enabling plays from the start at once";
    seconds(0.25);
    EXPECT_GT(panel.anchoredPosition().y, -800.0f);
    EXPECT_LT(panel.anchoredPosition().y, 0.0f);
    // 0.55 s in all for a 0.5 s slide; the spare frames also show that the end is reported only
    // once.
    seconds(0.3);
    EXPECT_EQ(panel.anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(finished, std::vector<bool>{true});

    slide.playBackward();
    seconds(0.6);
    EXPECT_EQ(panel.anchoredPosition(), Vec2(0, -800));
    EXPECT_EQ(finished, (std::vector<bool>{true, false}));
    EXPECT_FALSE(slide.playing());
}

TEST_F(TweenTest, PlayingBackFromHalfwayReturnsInHalfTheTime) {
    auto& slide = panel.gameObject().addComponent<SlideTween>(Vec2(-500, 0), Vec2(0, 0), 1.0, Ease::Linear);
    frames(1);  // the frame its start runs in
    seconds(0.5);
    EXPECT_NEAR(slide.progress(), 0.5f, 0.03f);
    const float x = panel.anchoredPosition().x;
    slide.playBackward();
    frames(1);
    EXPECT_LT(panel.anchoredPosition().x, x) << "it turns back from where it is";
    // With the frame above this makes 28 of the 30 or so frames needed to go back, so it is close
    // but not there; the next 6 take it past the end.
    seconds(0.45);
    EXPECT_GT(panel.anchoredPosition().x, -500.0f);
    seconds(0.1);
    EXPECT_EQ(panel.anchoredPosition(), Vec2(-500, 0));
}

TEST_F(TweenTest, TweensRunInRealTimeWhileTheGameIsPaused) {
    engine::Time::setTimeScale(0.0);
    auto& slide = panel.gameObject().addComponent<SlideTween>(Vec2(0, -800), Vec2(0, 0), 0.3);
    auto& pop = createElement(canvas(), "Star", Place::centered({50, 50})).gameObject().addComponent<ScaleTween>(0.0f, 1.0f, 0.3);
    RectTransform& coin = createElement(canvas(), "coin", Place::centered({50, 50}));
    const TweenHandle move = tweenAnchoredPosition(coin, {200, 100}, 0.3);
    seconds(0.5);
    // Shows that game time really stood still while the tweens ran to their ends.
    EXPECT_EQ(engine::Time::deltaTime(), 0.0);
    EXPECT_EQ(panel.anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(pop.transform().localScale(), Vec3(1));
    EXPECT_EQ(coin.anchoredPosition(), Vec2(200, 100));
    EXPECT_FALSE(move.active());
    EXPECT_FALSE(slide.playing());
}

TEST_F(TweenTest, DelayAndPlayOnEnable) {
    auto& slide = panel.gameObject().addComponent<SlideTween>(Vec2(0, -300), Vec2(0, 0), 0.2);
    slide.setDelay(0.5);
    slide.setPlayOnEnable(true);
    // Adding the component has already started it without the delay; switching the object off and
    // on starts it afresh with the new settings.
    panel.gameObject().setActive(false);
    panel.gameObject().setActive(true);
    seconds(0.4);
    EXPECT_EQ(panel.anchoredPosition(), Vec2(0, -300)) << "still waiting";
    // 0.8 s in all, past the 0.5 s delay and the 0.2 s slide.
    seconds(0.4);
    EXPECT_EQ(panel.anchoredPosition(), Vec2(0, 0));

    // Shown again: the entrance plays again from the start.
    panel.gameObject().setActive(false);
    panel.gameObject().setActive(true);
    EXPECT_EQ(panel.anchoredPosition(), Vec2(0, -300));

    // Without play-on-enable, enabling leaves it where it is; playForward enables it.
    slide.setPlayOnEnable(false);
    // With the old delay the panel would still be waiting after 0.3 s, and the check below would
    // pass even if enabling did start it.
    slide.setDelay(0);
    slide.setEnabled(false);
    panel.setAnchoredPosition({0, -300});
    slide.resetToStart();
    slide.setEnabled(true);
    seconds(0.3);
    EXPECT_EQ(panel.anchoredPosition(), Vec2(0, -300));
    slide.setEnabled(false);
    slide.playForward();
    EXPECT_TRUE(slide.enabled());
    seconds(0.3);
    EXPECT_EQ(panel.anchoredPosition(), Vec2(0, 0));
}

TEST_F(TweenTest, FreeTweensCancelReplaceAndEndWithTheirObject) {
    bool completed = false;
    TweenHandle handle = tweenScale(panel, Vec3(2), 1.0, Ease::Linear, [&] { completed = true; });
    seconds(0.5);
    EXPECT_TRUE(handle.active());
    const Vec3 halfway = panel.transform().localScale();
    // Linear from 1 to 2 over a second, so about 1.5 after half of it.
    EXPECT_GT(halfway.x, 1.2f);
    handle.cancel();
    seconds(0.5);
    EXPECT_FALSE(handle.active());
    EXPECT_FALSE(completed);
    EXPECT_EQ(panel.transform().localScale(), halfway) << "a cancelled tween stops where it is";

    // A new tween of the same value replaces the running one.
    TweenHandle first = tweenAnchoredPosition(panel, {100, 0}, 1.0);
    // The first tween would need a full second. Were it still running after 0.5 s, it would keep
    // pulling the panel towards +100.
    TweenHandle second = tweenAnchoredPosition(panel, {-100, 0}, 0.2);
    seconds(0.5);
    EXPECT_FALSE(first.active());
    EXPECT_EQ(panel.anchoredPosition(), Vec2(-100, 0));

    // Destroying the object ends its tweens; the handle reads inactive.
    TweenHandle last = tweenAnchoredPosition(panel, {300, 0}, 1.0);
    frames(2);
    world().destroy(panel.gameObject());
    frames(1);
    EXPECT_FALSE(last.active());
    // Cancelling through a handle whose tween and object are both gone must be harmless.
    last.cancel();
}

}  // namespace
