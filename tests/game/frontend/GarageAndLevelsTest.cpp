/*
 * Checks the garage showcase, truck buying, level locks, level pages and the loading of a chosen
 * level on the real menu scene. Each test writes the saved values first and then calls load, since
 * the menu takes its state from them as it starts. It then steps or presses controls, waits for
 * the panels and compares the screen with the saved values. Trucks and levels count from 1 on
 * screen, while their indices and the saved "SelectedCar" count from 0.
 */
#include <string>

#include "MenuFixture.h"
#include "frontend/LevelUnlocks.h"

using testing_support::MenuTest;

namespace {
// Reads the lock's own active flag, so the answer holds even while the level select around it is
// closed.
bool lockShown(engine::GameObject& button) { return button.child(1)->activeSelf(); }
}  // namespace

TEST_F(MenuTest, TheShowcaseStepsWithoutWrappingAndHidesTheArrowsAtTheEnds) {
    load();
    menu->PlayButton();
    seconds(0.5);
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->truckSelected, 1);
    // The fallback is 1 and owned is stored as 0, so this passes only if start-up really wrote the
    // key.
    EXPECT_EQ(eng().prefs().getInt("carspref1", 1), 0) << "the first truck is always owned";
    EXPECT_FALSE(eng().prefs().hasKey("SelectedCar")) << "start-up selects nothing";
    EXPECT_EQ(showcase->carPrice, (std::vector<int>{0, 1000, 2000, 3000, 4000, 5000, 6000, 7000}));

    // A step back from truck 1 moves nothing, yet it still shows the truck again, which hides the
    // left arrow and saves index 0 as the selection.
    showcase->PreviousCharacter();
    seconds(0.3);
    EXPECT_EQ(showcase->truckSelected, 1);
    EXPECT_FALSE(showcase->CSleft->activeSelf());
    EXPECT_EQ(eng().prefs().getInt("SelectedCar", -1), 0);

    // Seven steps lead from truck 1 to truck 8; the two extra ones prove that the end holds and
    // does not wrap to the first truck.
    for (int i = 0; i < 9; ++i) {
        showcase->NextCharacter();
        seconds(0.3);
        EXPECT_TRUE(showcase->CSleft->activeSelf());
    }
    EXPECT_EQ(showcase->truckSelected, 8);
    EXPECT_FALSE(showcase->CSright->activeSelf());
    EXPECT_TRUE(showcase->alltrucks[7]->activeSelf());
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(showcase->alltrucks[static_cast<size_t>(i)]->activeSelf());
    // Not owned: buy shown, proceed hidden and not pressable, price and coin shown.
    EXPECT_TRUE(shown("BuyCharacter"));
    EXPECT_FALSE(showcase->GoButton->activeSelf());
    EXPECT_FALSE(showcase->GoButton->getComponent<engine::ui::Button>()->interactable());
    EXPECT_TRUE(showcase->price[7]->enabled());
    EXPECT_EQ(showcase->price[7]->text(), "7000") << "the coin icon alone says what the price counts";
    EXPECT_TRUE(showcase->coinimg->getComponent<engine::ui::UiImage>()->enabled());
    EXPECT_EQ(eng().prefs().getInt("SelectedCar", -1), 0) << "a truck not owned is never selected";

    showcase->PreviousCharacter();
    seconds(0.3);
    EXPECT_TRUE(showcase->CSright->activeSelf());
    EXPECT_EQ(showcase->truckSelected, 7);
}

TEST_F(MenuTest, SteppingOntoAnOwnedTruckSelectsIt) {
    // Ownership is stored as 0, so this makes truck 3 owned. Truck 2 lies between and is not
    // owned, which is why the first step must save nothing and the second must save index 2.
    eng().prefs().setInt("carspref3", 0);
    load();
    menu->PlayButton();
    seconds(0.5);
    showcase->NextCharacter();
    seconds(0.3);
    EXPECT_FALSE(eng().prefs().hasKey("SelectedCar"));
    showcase->NextCharacter();
    seconds(0.3);
    EXPECT_EQ(eng().prefs().getInt("SelectedCar", -1), 2);
    EXPECT_TRUE(showcase->GoButton->activeSelf());
    EXPECT_FALSE(shown("BuyCharacter"));
}

// Leaving the garage on a truck not owned and coming back with Play shows truck 1 as it is: owned,
// so DRIVE and no BUY, and the BUY control cannot buy it (no coins, no purchase event).
TEST_F(MenuTest, ReenteringTheGarageShowsTruckOneReadyToDrive) {
    load();
    menu->PlayButton();
    seconds(0.5);
    showcase->NextCharacter();
    seconds(0.3);
    ASSERT_TRUE(shown("BuyCharacter"));
    menu->vehicletomodesel();
    seconds(0.5);
    menu->PlayButton();
    seconds(0.5);
    EXPECT_EQ(showcase->truckSelected, 1);
    EXPECT_TRUE(showcase->GoButton->activeSelf());
    EXPECT_TRUE(showcase->GoButton->getComponent<engine::ui::Button>()->interactable());
    EXPECT_FALSE(showcase->truck_BuyButton->activeSelf());
    // Called directly because the BUY control is hidden and could not be pressed. The method
    // itself has to refuse an owned truck.
    showcase->BuyCharacter();
    for (const auto& r : eng().analyticsEvents()) EXPECT_NE(r.name, "PurchaseEvents") << "an owned truck was bought";
    EXPECT_EQ(eng().prefs().getInt("Coins"), 0);
}

// Coins held at the start, and whether they are enough for truck 4.
struct Purchase {
    int coins;
    bool bought;
};
class Buying : public MenuTest, public ::testing::WithParamInterface<Purchase> {};

// Truck 4 costs 3000: exactly the price buys it and leaves 0; one coin short shows the popup only.
TEST_P(Buying, TruckFour) {
    const Purchase p = GetParam();
    eng().prefs().setInt("Coins", p.coins);
    load();
    menu->PlayButton();
    seconds(0.5);
    // Three steps from truck 1 reach truck 4. The assertion after the loop stops the test if they
    // did not, since all the later numbers belong to that truck.
    for (int i = 0; i < 3; ++i) {
        showcase->NextCharacter();
        seconds(0.3);
    }
    ASSERT_EQ(showcase->truckSelected, 4);
    press("BuyCharacter");
    EXPECT_EQ(shown("NotEnoughCoins"), !p.bought);
    EXPECT_EQ(eng().prefs().getInt("Coins"), p.bought ? 0 : p.coins);
    // Without a purchase the key stays absent and the fallback 1 is read. A purchase stores 0 here
    // and also selects the truck, saved as index 3.
    EXPECT_EQ(eng().prefs().getInt("carspref4", 1), p.bought ? 0 : 1);
    EXPECT_EQ(eng().prefs().getInt("SelectedCar", -1), p.bought ? 3 : -1);
    EXPECT_EQ(coinLabel(), std::to_string(p.bought ? 0 : p.coins));
    int purchases = 0;
    // Other events may be in the list, so only purchase events are counted and checked. A missing
    // parameter or value reads as an empty text and fails the comparison.
    for (const auto& r : eng().analyticsEvents())
        if (r.name == "PurchaseEvents") {
            ++purchases;
            EXPECT_EQ(r.parameter.value_or(""), "PurchaseSuccessful");
            EXPECT_EQ(r.value.value_or(""), "UnlockCar-4");
        }
    EXPECT_EQ(purchases, p.bought ? 1 : 0);
    EXPECT_EQ(showcase->purchaseCelebration->activeSelf(), p.bought);
    if (!p.bought) {
        press("CloseNotEnoughCoins");
        EXPECT_FALSE(shown("NotEnoughCoins"));
    }
}

INSTANTIATE_TEST_SUITE_P(ExactAndShort, Buying, ::testing::Values(Purchase{3000, true}, Purchase{2999, false}));

struct Locks {
    int unlocked;  // saved "UnlockLevels"; -1 leaves it absent
    int open;      // levels 1..open are open
};
class LevelLocks : public MenuTest, public ::testing::WithParamInterface<Locks> {};

TEST_P(LevelLocks, OpenTheLevelsUpToProgressPlusOne) {
    const Locks c = GetParam();
    if (c.unlocked >= 0) eng().prefs().setInt("UnlockLevels", c.unlocked);
    load();
    // Stops here on a wrong count, because the loop below indexes all hundred entries.
    ASSERT_EQ(menu->Levels.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        engine::GameObject& button = *menu->Levels[static_cast<size_t>(i)];
        EXPECT_EQ(button.name(), "Level " + std::to_string(i + 1));
        EXPECT_EQ(button.getComponent<LevelUnlocks>()->levelNo, i);
        // With 5 saved, levels 1 to 6 are open: i = 5 gives 6 > 6, no lock, and i = 6 gives 7 > 6,
        // locked. A saved 250 still opens just the hundred levels there are.
        EXPECT_EQ(lockShown(button), i + 1 > c.open) << "level " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelLocks,
                         ::testing::Values(Locks{-1, 1}, Locks{0, 1}, Locks{5, 6}, Locks{100, 100}, Locks{250, 100},
                                           Locks{-3, 1}));

// The select opens on the page of the next level to play; the arrows turn between the two pages,
// one shown at a time, and only the arrow that leads somewhere is shown.
struct Opening {
    int unlocked;  // saved "UnlockLevels"
    int page;      // the page shown first, 0 (levels 1-50) or 1 (51-100)
};
class LevelSelectPages : public MenuTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(LevelSelectPages, OpenOnTheNextLevelsPageAndTurn) {
    eng().prefs().setInt("UnlockLevels", GetParam().unlocked);
    load();
    menu->modesel();
    seconds(0.6);
    const int first = GetParam().page;
    // Page 0 is the panel named "lv1to5" and page 1 the one named "lv6to10", though each holds
    // fifty levels.
    const auto pageShown = [this](int page) { return shown(page == 0 ? "lv1to5" : "lv6to10"); };
    EXPECT_TRUE(pageShown(first));
    EXPECT_FALSE(pageShown(1 - first));
    EXPECT_EQ(shown("previousPage"), first == 1);
    EXPECT_EQ(shown("nextPage"), first == 0);
    // Only one arrow is shown on each page, and press demands a visible control, so the arrow
    // depends on the opening page.
    press(first == 0 ? "nextPage" : "previousPage");
    seconds(0.6);
    EXPECT_TRUE(pageShown(1 - first)) << "the other page slid in";
    EXPECT_FALSE(pageShown(first)) << "and the first slid out";
    EXPECT_EQ(world().find("pageRange")->getComponent<engine::ui::Text>()->text(),
              first == 0 ? "LEVELS 51-100" : "LEVELS 1-50");
    // Back and in again: the page of the next level once more.
    menu->backFromLevelSelect();
    seconds(0.6);
    menu->modesel();
    seconds(0.6);
    EXPECT_TRUE(pageShown(first));
    EXPECT_FALSE(pageShown(1 - first));
}

// The next level is the saved number plus one: 49 leads to level 50 on the first page, 50 to level
// 51 on the second. A negative number stays on the first page, and the largest int must reach the
// second without overflowing on the plus one.
INSTANTIATE_TEST_SUITE_P(Progress, LevelSelectPages,
                         ::testing::Values(Opening{0, 0}, Opening{48, 0}, Opening{49, 0}, Opening{50, 1}, Opening{100, 1},
                                           Opening{-7, 0}, Opening{2147483647, 1}));

// A level finished shows its best time under its number; one never finished shows none.
TEST_F(MenuTest, FinishedLevelsShowTheirBestTime) {
    // With 60 saved the next level is 61, so the select opens on the second page. Labels are found
    // only while shown, which is why level 55 is read first and levels 1 to 3 after turning back.
    eng().prefs().setInt("UnlockLevels", 60);
    eng().prefs().setInt("BestTime2", 83456);
    eng().prefs().setInt("BestTime55", 31000);
    eng().prefs().setInt("BestTime3", -20);
    load();
    menu->modesel();
    seconds(0.6);
    const auto best = [this](int level) -> std::string {
        // A level without a visible label gives an empty text, the value expected for no best
        // time.
        engine::GameObject* label = world().find("Best time " + std::to_string(level));
        return label ? label->getComponent<engine::ui::Text>()->text() : "";
    };
    EXPECT_EQ(best(55), "0:31.0");
    press("previousPage");
    seconds(0.6);
    // Saved times are milliseconds shown to a tenth: 83456 is 1 min 23.456 s, rounded to 1:23.5.
    EXPECT_EQ(best(2), "1:23.5");
    EXPECT_EQ(best(3), "") << "a saved time not above zero is none";
    EXPECT_EQ(best(1), "");
}

TEST_F(MenuTest, ALockedLevelSavesNothingAndAnOpenOneLoadsAfterTwoRealSeconds) {
    eng().prefs().setInt("UnlockLevels", 5);
    eng().prefs().setInt("LevelNo", 2);
    // The bar as the menu scene goes away.
    struct BarAtSwitch : engine::EngineSystem {
        // Points to the fixture's own pointer, which load fills only after this system has been
        // added. The null check covers any unloading before that.
        MainMenuController** menu = nullptr;
        float fill = -1.0f;
        void sceneUnloading() override {
            if (*menu && (*menu)->loadingProgbar) fill = (*menu)->loadingProgbar->fillAmount();
        }
    } atSwitch;
    atSwitch.menu = &menu;
    eng().addSystem(atSwitch);
    load();
    menu->modesel();
    // With 5 saved, levels 1 to 6 are open. Entry 6 is level 7 and is refused, so "LevelNo" keeps
    // its 2; entry 2 is level 3 and is accepted.
    menu->Levels[6]->getComponent<LevelUnlocks>()->levelSelect();
    EXPECT_EQ(eng().prefs().getInt("LevelNo"), 2);
    EXPECT_FALSE(shown("loading"));

    menu->Levels[2]->getComponent<LevelUnlocks>()->levelSelect();
    EXPECT_EQ(eng().prefs().getInt("LevelNo"), 3);
    EXPECT_TRUE(shown("loading"));
    const double tapped = eng().clock().realtime();
    bool sawPartial = false;
    // The scene name is tested before the menu is touched, because the menu goes away with its
    // scene. The ten-second limit ends the loop if the switch never comes.
    while (eng().scenes().activeName() == "Garage Car New" && eng().clock().realtime() < tapped + 10) {
        if (menu->sceneAo && !menu->sceneAo->isDone()) {
            EXPECT_GE(eng().clock().realtime() - tapped, 2.0 - 1e-6) << "no loading before 2 s of real time";
            const float fill = menu->loadingProgbar->fillAmount();
            const float progress = menu->sceneAo->progress();
            // The raw progress while below 0.9, then full.
            if (fill < 1.0f) {
                // Loading may move on after the bar was last set, so the bar may trail the
                // progress but must not be ahead of it.
                EXPECT_LE(fill, progress);
                EXPECT_LT(fill, 0.9f);
                sawPartial = sawPartial || fill > 0.0f;
            } else {
                EXPECT_GE(progress, 0.9f);
            }
        }
        frames(1);
    }
    EXPECT_EQ(eng().scenes().activeName(), "CarParking");
    EXPECT_GE(eng().clock().realtime() - tapped, 2.0);
    EXPECT_TRUE(sawPartial) << "the bar followed the load before it was full";
    EXPECT_FLOAT_EQ(atSwitch.fill, 1.0f) << "full once the load reported 0.9";
    // The system is a local object, so it must be taken out before it goes out of scope while the
    // engine lives on.
    eng().removeSystem(atSwitch);
}
