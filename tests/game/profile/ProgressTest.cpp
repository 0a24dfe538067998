#include <gtest/gtest.h>

#include <climits>

#include "engine/EngineFixture.h"
#include "profile/ControlScheme.h"
#include "profile/Progress.h"

namespace {

class ProgressTest : public testing_support::EngineTest {};

// A finish raises the saved progress to the level played and never lowers it; the hundred levels
// bound it, and a saved value of 100 or more is left as it is.
TEST_F(ProgressTest, AFinishUnlocksUpToTheLevelPlayedAndNeverLocksAgain) {
    struct Case {
        int32_t saved;
        int32_t played;
        int32_t after;
    };
    const Case cases[] = {{0, 1, 1}, {6, 7, 7}, {10, 3, 10}, {99, 100, 100}, {100, 101, 100},
                          {150, 3, 150}, {5, 101, 100}, {-4, 2, 2}};
    for (const Case& c : cases) {
        eng().prefs().setInt("UnlockLevels", c.saved);
        Progress::unlockThrough(c.played);
        EXPECT_EQ(eng().prefs().getInt("UnlockLevels"), c.after) << c.saved << " then level " << c.played;
    }
}

TEST_F(ProgressTest, NextCountsOnWithoutPassingThirtyTwoBits) {
    eng().prefs().setInt("LevelNo", 100);
    Progress::stepToNextLevel();
    EXPECT_EQ(Progress::level(), 101);
    eng().prefs().setInt("LevelNo", INT32_MAX);
    Progress::stepToNextLevel();
    EXPECT_EQ(Progress::level(), INT32_MAX);
}

// One table names each scheme; a saved number that names none reads as buttons where a choice is shown.
TEST(ControlSchemesTest, EverySchemeHasItsNameIconAndHintAndStrayNumbersReadAsButtons) {
    for (std::size_t i = 0; i < ControlSchemes::kCount; ++i) {
        const ControlSchemeInfo& info = ControlSchemes::all()[i];
        EXPECT_EQ(static_cast<std::size_t>(info.scheme), i);
        EXPECT_FALSE(info.name.empty() || info.icon.empty() || info.hint.empty());
    }
    for (int32_t stray : {-1, 4, INT32_MIN, INT32_MAX}) EXPECT_EQ(ControlSchemes::of(stray).scheme, ControlScheme::Buttons);
    EXPECT_EQ(ControlSchemes::of(2).name, "WHEEL");
}

}  // namespace
