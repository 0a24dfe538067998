#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "engine/core/PreferenceStore.h"
#include "profile/GraphicsSettings.h"
#include "profile/PrefKeys.h"

namespace {

// Whatever the saved state holds, the world is drawn at 50 to 100% of the screen: absent is the full
// size, a value out of range the nearest end, a text where a number belongs the full size.
TEST(GraphicsSettingsTest, TheSavedResolutionScaleIsHeldToItsRange) {
    struct Case {
        std::optional<int32_t> saved;
        float scale;
    };
    const Case cases[] = {{std::nullopt, 1.0f}, {100, 1.0f}, {75, 0.75f}, {50, 0.5f},     {49, 0.5f},
                          {0, 0.5f},            {-7, 0.5f}, {INT32_MIN, 0.5f}, {101, 1.0f}, {INT32_MAX, 1.0f}};
    for (const Case& c : cases) {
        engine::PreferenceStore prefs;
        if (c.saved) prefs.setInt(PrefKeys::ResolutionScale, *c.saved);
        EXPECT_FLOAT_EQ(GraphicsSettings::resolutionScale(prefs), c.scale) << (c.saved ? *c.saved : -1);
    }
    engine::PreferenceStore text;
    text.setString(PrefKeys::ResolutionScale, "50");
    EXPECT_FLOAT_EQ(GraphicsSettings::resolutionScale(text), 1.0f);
}

}  // namespace
