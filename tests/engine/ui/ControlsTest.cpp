#include "UiFixture.h"

using namespace testing_support;
using namespace engine::ui;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec4;

namespace {

class ControlsTest : public UiTest {
protected:
    ControlsTest() : play(createButton(canvas(), "PlayButton", "PLAY", Place::centered({300, 100}))) {
        play.onClick().addListener([this] { ++clicks; });
        frames(1);
    }
    Button& play;
    int clicks = 0;
    const Vec2 centre{640, 360};
};

TEST_F(ControlsTest, ReleaseOverTheButtonClicksIt) {
    tapAt(centre);
    EXPECT_EQ(clicks, 1);

    // Pressed on the label: the press goes up to the button.
    tapAt(centre + Vec2(100, 30));
    EXPECT_EQ(clicks, 2);

    // Slid off before letting go: no click, and the pressed look follows the finger.
    engine::Input::injectTouchDown(0, centre);
    frames(1);
    EXPECT_TRUE(play.pressed());
    EXPECT_EQ(play.targetGraphic()->tint(), play.colors().pressed);
    engine::Input::injectTouchMove(0, {50, 50});
    frames(1);
    EXPECT_FALSE(play.pressed());
    engine::Input::injectTouchUp(0, {50, 50});
    frames(1);
    EXPECT_EQ(clicks, 2);

    // Pressed elsewhere and released over it: not a click either.
    engine::Input::injectTouchDown(0, {50, 50});
    frames(1);
    engine::Input::injectTouchUp(0, centre);
    frames(1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(play.targetGraphic()->tint(), play.colors().normal);
}

TEST_F(ControlsTest, AButtonBehindAPanelIsNotPressed) {
    UiImage& panel = createPanel(canvas(), "dialog", Place::centered({500, 300}));
    frames(1);
    tapAt(centre);
    EXPECT_EQ(clicks, 0) << "the panel takes the press";

    // A transparent image still blocks; one that is not a raycast target lets presses through.
    panel.setColor(Vec4(0));
    tapAt(centre);
    EXPECT_EQ(clicks, 0);
    panel.setRaycastTarget(false);
    tapAt(centre);
    EXPECT_EQ(clicks, 1);

    // A panel that is inactive blocks nothing; a label over the button blocks nothing.
    panel.setRaycastTarget(true);
    panel.gameObject().setActive(false);
    createText(canvas(), "Hint", "Tap to play", Place::centered({600, 200}));
    tapAt(centre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ANonInteractableButtonIgnoresTapsAndBlocksWhatIsBehind) {
    Button& behind = createButton(canvas(), "Behind", "", Place::centered({600, 400}));
    int behindClicks = 0;
    behind.onClick().addListener([&] { ++behindClicks; });
    // Move the play button above the new one in drawing order.
    world().destroy(play.gameObject());
    Button& top = createButton(canvas(), "PlayButton", "PLAY", Place::centered({300, 100}));
    top.onClick().addListener([this] { ++clicks; });
    top.setInteractable(false);
    frames(1);
    tapAt(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behindClicks, 0) << "the press stopped at the disabled button";
    EXPECT_EQ(top.targetGraphic()->tint(), top.colors().disabled);

    top.setInteractable(true);
    tapAt(centre);
    EXPECT_EQ(clicks, 1);
    // A button made non-interactable while held does not click on release.
    engine::Input::injectTouchDown(0, centre);
    frames(1);
    top.setInteractable(false);
    engine::Input::injectTouchUp(0, centre);
    frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ToggleReportsItsNewStateOnlyOnChange) {
    Toggle& sound = createToggle(canvas(), "Sound", "Sound", Place::at({0, 1}, {40, -40}, {300, 60}), true);
    std::vector<bool> changes;
    sound.onValueChanged().addListener([&](bool on) { changes.push_back(on); });
    frames(1);
    engine::GameObject* check = sound.gameObject().findDescendant("Checkmark");
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->getComponent<UiImage>()->enabled());

    ui.layout(1280, 720);
    tapAt(sound.getComponent<RectTransform>()->rect().center());
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_FALSE(sound.isOn());
    EXPECT_FALSE(check->getComponent<UiImage>()->enabled()) << "the check mark shows the state";

    sound.setIsOn(false);
    sound.setIsOnWithoutNotify(true);
    EXPECT_EQ(changes, std::vector<bool>{false}) << "no change, and a silent set: no calls";
    EXPECT_TRUE(check->getComponent<UiImage>()->enabled());
    sound.setIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

TEST_F(ControlsTest, PointerRoutingWorksWithoutTheInputQueue) {
    // The same routing, fed by hand (tools, and tests of layouts that have no input).
    ui.layout(1280, 720);
    ui.pointer(3, centre, TouchPhase::Began);
    ui.pointer(3, centre, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
    ui.pointer(3, centre, TouchPhase::Began);
    ui.pointer(3, centre, TouchPhase::Canceled);
    EXPECT_EQ(clicks, 1);
    // Two fingers: each press is its own.
    ui.pointer(1, centre, TouchPhase::Began);
    ui.pointer(2, {10, 10}, TouchPhase::Began);
    ui.pointer(2, centre, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
    ui.pointer(1, centre, TouchPhase::Ended);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AListenerMayCloseItsOwnPanel) {
    play.onClick().addListener([this] { play.gameObject().setActive(false); });
    play.onClick().addListener([this] { world().destroy(play.gameObject()); });
    tapAt(centre);
    EXPECT_EQ(clicks, 1);
    frames(2);
    tapAt(centre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
