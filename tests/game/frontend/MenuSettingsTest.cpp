/*
 * Checks that the menu's settings, reward, dialogs and links act on the saved values and on the
 * screen together. Control schemes and coin balances run as tables of saved values, including ones
 * out of range, with the value written before load reads it. The other tests change a switch or
 * call a menu method directly and then compare the saved key with what is shown. Links go to the
 * fixture's opener, which records the addresses instead of opening them.
 */
#include <climits>
#include <functional>
#include <string>

#include "MenuFixture.h"
#include "engine/ui/Toggle.h"

using testing_support::MenuTest;

namespace {
float alphaOf(MainMenuController& menu, size_t k) {
    return menu.carControlsButton[k]->getComponent<engine::ui::UiImage>()->color().a;
}
}  // namespace

struct Scheme {
    int saved;   // -100 leaves it absent
    int marked;  // the one opaque button
};
class ControlSchemes : public MenuTest, public ::testing::WithParamInterface<Scheme> {};

TEST_P(ControlSchemes, TheChosenButtonIsOpaqueAndTheOthersHalf) {
    const Scheme c = GetParam();
    // -100 stands for no saved key, which keeps -1 free to be tested as a real saved value.
    if (c.saved != -100) eng().prefs().setInt("CarControls", c.saved);
    load();
    ASSERT_EQ(menu->carControlsButton.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(menu->carControlsButton[k]->gameObject().name(), "Controls " + std::to_string(k));
        // Every button is checked, so a case fails if two are marked as well as if none is.
        EXPECT_FLOAT_EQ(alphaOf(*menu, k), static_cast<int>(k) == c.marked ? 1.0f : 0.5f) << "button " << k;
    }
}

// Only 0 to 3 name a button. 4, -1 and INT_MAX fall back to button 0, the same as an absent key,
// and must not be used as an index.
INSTANTIATE_TEST_SUITE_P(Saved, ControlSchemes,
                         ::testing::Values(Scheme{-100, 0}, Scheme{0, 0}, Scheme{2, 2}, Scheme{3, 3}, Scheme{4, 0},
                                           Scheme{-1, 0}, Scheme{INT_MAX, 0}));

TEST_F(MenuTest, PickingASchemeSavesItAndMovesTheMark) {
    load();
    menu->openSettings();
    EXPECT_FALSE(shown("mainMenu"));
    press("Controls 3");
    EXPECT_EQ(eng().prefs().getInt("CarControls"), 3);
    EXPECT_FLOAT_EQ(alphaOf(*menu, 3), 1.0f);
    // No scheme was saved, so button 0 held the mark at first and has to lose it when button 3 is
    // picked.
    EXPECT_FLOAT_EQ(alphaOf(*menu, 0), 0.5f);
    press("backFromSettings");
    EXPECT_TRUE(shown("mainMenu"));
    EXPECT_FALSE(shown("Settings"));
}

TEST_F(MenuTest, TheMusicSwitchTurnsTheMusicOffAndOn) {
    load();
    menu->openSettings();
    auto* music = world().find("bGToggle")->getComponent<engine::ui::Toggle>();
    music->setIsOn(false);
    // The key is stored the other way round from the switch: 1 means the music is off and 0 means
    // it is on.
    EXPECT_EQ(eng().prefs().getInt("BFX"), 1);
    EXPECT_FALSE(shown("bfxSound"));
    music->setIsOn(true);
    EXPECT_EQ(eng().prefs().getInt("BFX"), 0);
    EXPECT_TRUE(shown("bfxSound"));
    world().find("sfxToggle")->getComponent<engine::ui::Toggle>()->setIsOn(false);
    EXPECT_FALSE(eng().prefs().hasKey("SFX")) << "the effects switch changes nothing";
}

// The balance before the reward and the one expected after it, in the 32 bits a saved coin count
// has.
struct VideoCase {
    int32_t before;
    int32_t after;
};
class VideoReward : public MenuTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoReward, ACompletedVideoPaysFiveHundred) {
    const VideoCase c = GetParam();
    eng().prefs().setInt("Coins", c.before);
    load();
    menu->rewardopen();
    EXPECT_TRUE(shown("RewardedVideo"));
    menu->RewardedVideoComplete();
    EXPECT_EQ(eng().prefs().getInt("Coins"), c.after);
    EXPECT_EQ(coinLabel(), std::to_string(c.after));
    // The coins are paid at once, while the panel stays for its closing tween: still shown after
    // 0.65 s, gone after 0.75 s.
    seconds(0.65);
    EXPECT_TRUE(shown("RewardedVideo"));
    seconds(0.1);
    EXPECT_FALSE(shown("RewardedVideo"));
}

// INT32_MAX - 100 plus 500 would overflow, so the balance must stop at INT32_MAX. A debt is not
// cleared first: -700 becomes -200.
INSTANTIATE_TEST_SUITE_P(Balances, VideoReward,
                         ::testing::Values(VideoCase{0, 500}, VideoCase{1234, 1734}, VideoCase{INT32_MAX - 100, INT32_MAX},
                                           VideoCase{-700, -200}));

TEST_F(MenuTest, DialogsCloseAfterTheirTweenWithADelay) {
    load();
    ASSERT_NE(menu, nullptr);
    struct Dialog {
        // Holds pointers to member functions, so each is called with the menu as its argument.
        std::function<void(MainMenuController&)> open, close;
        const char* panel;
    };
    const Dialog dialogs[] = {{&MainMenuController::failopen, &MainMenuController::failclose, "video_popup"},
                              {&MainMenuController::exitopen, &MainMenuController::exitclose, "exitparent"}};
    for (const auto& [open, close, panel] : dialogs) {
        open(*menu);
        EXPECT_TRUE(shown(panel));
        close(*menu);
        // Both dialogs run in one loop, and each is checked as gone before the next opens. 0.65 s
        // and 0.75 s lie on either side of the closing.
        seconds(0.65);
        EXPECT_TRUE(shown(panel)) << panel;
        seconds(0.1);
        EXPECT_FALSE(shown(panel)) << panel;
    }
}

TEST_F(MenuTest, LinksOpenTheirAddressesAndExitQuits) {
    load();
    menu->More();
    menu->Rate();
    menu->privacyPolicy();
    menu->ad1();
    menu->ad4();
    // Stops here if a call opened nothing, since the lines below index all five entries. They also
    // rely on the addresses being recorded in call order.
    ASSERT_EQ(opened.size(), 5u);
    EXPECT_EQ(opened[0], menu->moreLink);
    EXPECT_EQ(opened[1], menu->rateLink);
    EXPECT_EQ(opened[2], menu->privacyLink);
    EXPECT_EQ(opened[3], menu->promotionLinks[0]);
    EXPECT_EQ(opened[4], menu->promotionLinks[3]);
    // rfind from position 0 can match only at the very start, so 0 means the address begins with
    // the secure scheme.
    for (const std::string& address : opened) EXPECT_EQ(address.rfind("https://", 0), 0u) << address;
    EXPECT_FALSE(eng().quitRequested());
    menu->exitgame();
    EXPECT_TRUE(eng().quitRequested());
}
