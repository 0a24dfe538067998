#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <utility>

#include "engine/core/PreferenceStore.h"
#include "profile/GraphicsSettings.h"
#include "profile/PrefKeys.h"

namespace {

// Whatever the saved state holds, the world is drawn at 50 to 100% of the screen: absent or 0 is the
// game's pick (the full size until it steps down), a value out of range the nearest end, a text where
// a number belongs the game's pick unless it reads cleanly as a whole number.
TEST(GraphicsSettingsTest, TheSavedResolutionScaleIsHeldToItsRange) {
    struct Case {
        std::optional<int32_t> saved;
        float scale;
    };
    const Case cases[] = {{std::nullopt, 1.0f}, {100, 1.0f}, {75, 0.75f}, {50, 0.5f},     {49, 0.5f},
                          {0, 1.0f},            {-7, 0.5f}, {INT32_MIN, 0.5f}, {101, 1.0f}, {INT32_MAX, 1.0f}};
    for (const Case& c : cases) {
        engine::PreferenceStore prefs;
        if (c.saved) prefs.setInt(PrefKeys::ResolutionScale, *c.saved);
        EXPECT_FLOAT_EQ(GraphicsSettings::resolutionScale(prefs), c.scale) << (c.saved ? *c.saved : -1);
    }
    for (const auto& [saved, scale] : {std::pair{"50%", 1.0f}, {"50", 0.5f}}) {
        engine::PreferenceStore text;
        text.setString(PrefKeys::ResolutionScale, saved);
        EXPECT_FLOAT_EQ(GraphicsSettings::resolutionScale(text), scale) << saved;
    }
    // The game's own pick is held to the range too.
    for (const auto& [picked, scale] : {std::pair{75, 0.75f}, {3, 0.5f}, {900, 1.0f}}) {
        engine::PreferenceStore prefs;
        prefs.setInt(PrefKeys::AutoResolutionScale, picked);
        EXPECT_FLOAT_EQ(GraphicsSettings::resolutionScale(prefs), scale) << picked;
    }
}

// The button goes AUTO -> 100 -> 75 -> 50 -> AUTO, each press saved; back on AUTO the game's pick starts
// again from the full size. The game steps down only on AUTO, one step at a time, never below 50.
TEST(GraphicsSettingsTest, TheButtonCyclesThroughAutoAndTheGameStepsDownOnlyOnAuto) {
    engine::PreferenceStore prefs;
    EXPECT_EQ(GraphicsSettings::detailLabel(prefs), "DETAIL AUTO");
    ASSERT_TRUE(GraphicsSettings::stepDownAutomatically(prefs));
    EXPECT_EQ(GraphicsSettings::resolutionPercent(prefs), 75);
    EXPECT_EQ(GraphicsSettings::detailLabel(prefs), "DETAIL AUTO");
    ASSERT_TRUE(GraphicsSettings::stepDownAutomatically(prefs));
    EXPECT_EQ(GraphicsSettings::resolutionPercent(prefs), 50);
    EXPECT_FALSE(GraphicsSettings::stepDownAutomatically(prefs)) << "50% is the lowest";
    EXPECT_EQ(prefs.getInt(PrefKeys::AutoResolutionScale), 50);

    const struct {
        int32_t saved;
        const char* label;
    } presses[] = {{100, "DETAIL 100%"}, {75, "DETAIL 75%"}, {50, "DETAIL 50%"}, {0, "DETAIL AUTO"}, {100, "DETAIL 100%"}};
    for (const auto& press : presses) {
        EXPECT_EQ(GraphicsSettings::stepResolution(prefs), press.saved);
        EXPECT_EQ(prefs.getInt(PrefKeys::ResolutionScale, -1), press.saved);
        EXPECT_EQ(GraphicsSettings::detailLabel(prefs), press.label);
        if (press.saved == 0) {
            EXPECT_EQ(GraphicsSettings::resolutionPercent(prefs), 100) << "AUTO starts again at the full size";
        }
    }
    EXPECT_FALSE(GraphicsSettings::stepDownAutomatically(prefs)) << "the player's pick stands";
    EXPECT_EQ(GraphicsSettings::resolutionPercent(prefs), 100);

    // A saved value between steps goes to the next step below it.
    prefs.setInt(PrefKeys::ResolutionScale, 90);
    EXPECT_EQ(GraphicsSettings::stepResolution(prefs), 75);
}

}  // namespace
