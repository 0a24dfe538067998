/*
 * Walks through the menu's panels and checks what is shown, when it changes and where the camera
 * points. Flags that outlive a scene, such as isMainMenu and anim, are set before load because
 * they decide how the menu opens. Most tests then press a control and look twice, just before and
 * just after the expected wait, so a change that comes too early fails as well as one that comes
 * too late. The remaining tests cover the splash and the rating prompt.
 */
#include <cmath>
#include <vector>

#include "MenuFixture.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ScaleTween.h"
#include "frontend/StarsPanel.h"

using testing_support::kFrame;
using testing_support::MenuTest;


// The parameter is true for a return from a level and false for a first launch.
class BottomButtons : public MenuTest, public ::testing::WithParamInterface<bool> {};

// First launch: 1.8 s of lead, then 0.2 s apart; back from a level: at once, 0.2 s apart.
TEST_P(BottomButtons, PopInOneAfterTheOther) {
    const bool back = GetParam();
    MainMenuController::anim = back;
    load();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->bottomelements.size(), 6u);
    // The game time (since the scene started) at which each bottom button began to grow.
    std::vector<double> times(menu->bottomelements.size(), -1.0);
    // 3.5 s is 210 frames. The slowest start expected is the sixth button on first launch, at 1.8
    // + 5 * 0.2 = 2.8 s, so all of them have time to begin.
    for (int f = 0; f < 3.5 * 60; ++f) {
        // A time is taken once per button, at the first look that finds its tween playing; the -1
        // marks those not yet seen.
        for (size_t k = 0; k < times.size(); ++k)
            if (times[k] < 0 && menu->bottomelements[k]->getComponent<engine::ui::ScaleTween>()->playing())
                times[k] = eng().clock().time() - loadedAt;
        frames(1);
    }
    const double lead = back ? 0.0 : 1.8;
    for (size_t k = 0; k < times.size(); ++k) {
        ASSERT_GE(times[k], 0.0) << "button " << k << " never grew";
        // The tween is looked at once per frame, so a start can be noticed up to one frame away
        // from its nominal time.
        EXPECT_NEAR(times[k], lead + 0.2 * static_cast<double>(k), kFrame + 1e-6) << "button " << k;
    }
    EXPECT_TRUE(shown("mainMenu"));
    EXPECT_FALSE(shown("CarSelect"));
}

INSTANTIATE_TEST_SUITE_P(FirstLaunchAndReturn, BottomButtons, ::testing::Values(false, true));

TEST_F(MenuTest, StartReadsTheSavedStateAndShowsZeroCoins) {
    eng().prefs().setInt("UnlockLevels", 4);
    load();
    EXPECT_EQ(menu->unlockLevels, 4);
    EXPECT_EQ(menu->currentCar, 0);
    EXPECT_EQ(coinLabel(), "0");
    EXPECT_FALSE(shown("cam2"));
    EXPECT_EQ(eng().clock().timeScale(), 1.0);
}

TEST_F(MenuTest, PlayOpensTheGarageAfterItsWaitAndBackReturnsToTheMainMenu) {
    load();
    // By 3.2 s the opening row of bottom buttons has begun to grow, the last at 2.8 s, so the
    // later check for zero progress shows a real shrink.
    until(3.2);
    press("PlayButton");
    // Looks at 0.35 s and 0.45 s after the press, on either side of the panel change.
    seconds(0.35);
    EXPECT_TRUE(shown("mainMenu")) << "the old panel stays during the wait";
    seconds(0.1);
    EXPECT_FALSE(shown("mainMenu"));
    EXPECT_TRUE(shown("vehiclepanel"));
    EXPECT_TRUE(shown("cam2"));
    for (const auto& element : menu->bottomelements)
        EXPECT_FLOAT_EQ(element->getComponent<engine::ui::ScaleTween>()->progress(), 0.0f) << "shrunk on leaving";

    press("NextCharacter");
    seconds(0.5);
    EXPECT_EQ(showcase->truckSelected, 2);
    press("vehicletomodesel");
    EXPECT_EQ(showcase->truckSelected, 1) << "the showcase goes back to the first truck";
    seconds(0.15);
    EXPECT_TRUE(shown("mainMenu"));
    EXPECT_FALSE(shown("vehiclepanel"));
    EXPECT_FALSE(shown("cam2"));
}

TEST_F(MenuTest, TheCameraTurnsToTheMarkerAndGoesBackToItsIdleSwing) {
    load();
    until(2.0);
    engine::GameObject& camera = *menu->cameraMain;
    auto* idle = camera.getComponent<engine::Animator>();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->currentState(), "RotatingAnimCaam");
    const engine::Quat rest = menu->startMarker->transform().rotation();
    EXPECT_GT(std::fabs(glm::dot(camera.transform().rotation(), rest)), 0.0f);

    // The level select and back: the way back hands the camera to the turn.
    menu->modesel();
    menu->backFromLevelSelect();
    EXPECT_TRUE(menu->islerp);
    EXPECT_FALSE(idle->enabled());
    // The turn takes one second; two more frames leave room for the start and the last step.
    seconds(1.0 + 2 * kFrame);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared: 1 means the same orientation.
    EXPECT_NEAR(std::fabs(glm::dot(camera.transform().rotation(), rest)), 1.0f, 1e-5f);
    seconds(1.0);
    EXPECT_NEAR(std::fabs(glm::dot(camera.transform().rotation(), rest)), 1.0f, 1e-5f) << "held while turning";
    EXPECT_EQ(menu->startMarker->transform().position(), camera.transform().position());

    // Entering the level select again ends the turn and clears its fraction, so a later turn
    // starts from the beginning. The idle swing restarts at time 0.
    menu->modesel();
    EXPECT_FALSE(menu->islerp);
    EXPECT_EQ(menu->fraction, 0.0f);
    EXPECT_TRUE(idle->enabled());
    EXPECT_NEAR(idle->normalizedTime(), 0.0, 1e-9);
}

TEST_F(MenuTest, WithoutTheMainMenuFlagTheMenuOpensOnCarSelect) {
    // The fixture's constructor has set this to true, so it is changed here, ahead of load.
    MainMenuController::isMainMenu = false;
    load();
    seconds(0.6);
    EXPECT_FALSE(shown("mainMenu"));
    EXPECT_TRUE(shown("CarSelect"));
    press("EquipCar 1");
    EXPECT_EQ(engineEvents().back(), "MainMenu car Selected");
    // Uses object and activeSelf because this asks for the mode's own flag, whether or not the
    // panels around it are shown.
    EXPECT_TRUE(object("Mode 1")->activeSelf());
    seconds(0.55);
    EXPECT_FALSE(shown("CarSelect"));
    EXPECT_TRUE(shown("vehiclepanel"));
    EXPECT_TRUE(menu->islerp);
}

TEST_F(MenuTest, TheSplashShowsOnTheFirstEntryOnly) {
    load();
    EXPECT_TRUE(shown("Splash"));
    seconds(5);
    EXPECT_TRUE(shown("Splash")) << "it waits to be closed";
    press("closeSplashScreen");
    EXPECT_FALSE(shown("Splash"));
    EXPECT_TRUE(closeSplash::firstTime);
    // The scene is loaded afresh, but the static firstTime keeps the value set by closing the
    // splash, so the splash stays away.
    eng().scenes().load(0);
    frames(2);
    EXPECT_FALSE(shown("Splash"));
    EXPECT_TRUE(shown("MainMenuController"));
}

struct RatingCase {
    int star;                // index tapped, from 0
    int emptied;             // stars turned empty, from the top
    const char* followUp;    // the panel that follows
    const char* event;
};

class Rating : public MenuTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(Rating, EmptiesTheStarsAboveAndFollowsUp) {
    const RatingCase c = GetParam();
    load();
    // The prompt starts hidden, so it is fetched with object, which also finds inactive ones, and
    // shown before its component is looked up.
    object("ratingPrompt")->setActive(true);
    auto* prompt = world().findObjectOfType<StarsPanel>();
    ASSERT_NE(prompt, nullptr);
    press("Star " + std::to_string(c.star + 1));
    for (int j = 0; j < 5; ++j) {
        const bool empty = prompt->totalStars[static_cast<size_t>(j)]->picture() == prompt->starEmptyImage;
        // Tapping index 2 empties two stars: j = 3 and j = 4 satisfy j >= 5 - 2, and the first
        // three stay full.
        EXPECT_EQ(empty, j >= 5 - c.emptied) << "star " << j;
    }
    // Looks at 0.45 s and 0.55 s, around the moment the prompt gives way to its follow-up.
    seconds(0.45);
    EXPECT_TRUE(shown("ratingPrompt"));
    seconds(0.1);
    EXPECT_FALSE(shown("ratingPrompt"));
    EXPECT_TRUE(shown(c.followUp));
    EXPECT_FALSE(shown(std::string(c.followUp) == "feedBack" ? "valuableFeedBack" : "feedBack"));
    EXPECT_EQ(engineEvents().back(), c.event);
}

// Three stars and one star lead to one panel, four and five to the other. The event counts stars
// from 1, so index 2 reports 3.
INSTANTIATE_TEST_SUITE_P(Stars, Rating,
                         ::testing::Values(RatingCase{2, 2, "valuableFeedBack", "rated stars = 3"},
                                           RatingCase{3, 1, "feedBack", "rated stars = 4"},
                                           RatingCase{4, 0, "feedBack", "rated stars = 5"},
                                           RatingCase{0, 4, "valuableFeedBack", "rated stars = 1"}));
