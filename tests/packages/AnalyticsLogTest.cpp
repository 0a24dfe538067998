#include <fstream>
#include <nlohmann/json.hpp>

#include "analytics/AnalyticsService.h"
#include "engine/EngineFixture.h"
#include "engine/TempDir.h"
#include "engine/core/Analytics.h"

namespace {

TEST(AnalyticsLogTest, BothSinksAppendOneJsonObjectALine) {
    testing_support::TempDir dir;
    {
        engine::EngineConfig config;
        config.dataDir = dir.path();
        config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
        engine::Engine engine(std::move(config));
        // The first frame stands at time 0, so 61 frames of 1/60 s end at 60/60 = 1.0, the time
        // expected below.
        engine.runFrames(61);
        analytics::logEvent("LevelProgression", "Started", "Level7");
        engine::Analytics::customEvent("rated stars = 3");
        ASSERT_EQ(engine.analyticsEvents().size(), 2u);
        EXPECT_EQ(engine.analyticsEvents()[0].value, "Level7");
    }
    std::ifstream in(dir.path() / "events.jsonl");
    std::string first, second, extra;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    EXPECT_FALSE(std::getline(in, extra));
    const auto service = nlohmann::json::parse(first);
    EXPECT_EQ(service["sink"], "service");
    EXPECT_EQ(service["name"], "LevelProgression");
    EXPECT_EQ(service["parameter"], "Started");
    EXPECT_EQ(service["value"], "Level7");
    EXPECT_NEAR(service["time"].get<double>(), 1.0, 1e-9);
    const auto engineEvent = nlohmann::json::parse(second);
    EXPECT_EQ(engineEvent["sink"], "engine");
    EXPECT_EQ(engineEvent["name"], "rated stars = 3");
    // An engine event leaves these keys out altogether instead of writing them as null.
    EXPECT_FALSE(engineEvent.contains("parameter"));
    EXPECT_FALSE(engineEvent.contains("value"));
}

}  // namespace
