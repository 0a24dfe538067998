/*
 * Checks that a recorded drive survives being turned into text and back, stops growing at a fixed
 * length, and is refused when its text is damaged or belongs to another level. A helper records
 * positions and angles that follow from the time alone, so expected values can be worked out. A
 * failed decode yields no record and fills in a reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "driving/GhostTrack.h"

namespace {

GhostTrack drive(int level, int truck, double seconds) {
    GhostTrack track(level, truck);
    // The small allowance keeps the last frame when the summed sixtieths land just past the end.
    for (double t = 0.0; t <= seconds + 1e-9; t += 1.0 / 60.0) {
        const float x = static_cast<float>(t * 10.0);
        track.recordUpTo(t, {{x, 0.5f, 2.0f}, glm::angleAxis(static_cast<float>(t), engine::Vec3(0, 1, 0))});
    }
    return track;
}

// Ten poses a second of the clock, read back as written, and in between the poses around it.
TEST(GhostTrackTest, ARecordReadsBackAsWrittenAndPlaysBetweenItsPoses) {
    const GhostTrack track = drive(41, 3, 12.0);
    // Twelve seconds give 120 poses plus the one at time zero.
    EXPECT_EQ(track.poses().size(), 121u);
    EXPECT_NEAR(track.seconds(), 12.0, 1e-9);
    std::string why;
    const auto read = GhostTrack::decode(track.encode(), 41, why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->truck(), 3);
    ASSERT_EQ(read->poses().size(), track.poses().size());
    EXPECT_NEAR(read->poseAt(5.05).position.x, 50.5f, 0.2f);
    // The quaternion's sign has to survive too: its negative is the same rotation, but its angle
    // would read about 1.28 instead of 5 radians.
    EXPECT_NEAR(glm::angle(read->poseAt(5.0).rotation), 5.0f, 0.01f);
    EXPECT_EQ(read->poseAt(99.0).position, read->poses().back().position) << "after the end it stands";
    EXPECT_EQ(read->poseAt(-1.0).position, read->poses().front().position);
    EXPECT_LT(track.encode().size(), 16u * 1024u * 12u / 60u + 64u) << "about 16 KB of text a minute";
}

TEST(GhostTrackTest, ALongRunKeepsItsFirstThreeMinutes) {
    GhostTrack track(1, 0);
    // One call far ahead has to fill in the poses due on the way, up to the cap.
    track.recordUpTo(600.0, {});
    EXPECT_EQ(track.poses().size(), GhostTrack::kMostPoses);
    std::string why;
    EXPECT_TRUE(GhostTrack::decode(track.encode(), 1, why));
}

// Whatever is stored, a record that is not this level's, cleanly, reads as none with a reason.
TEST(GhostTrackTest, ADamagedOrForeignRecordReadsAsNone) {
    const std::string good = drive(7, 0, 3.0).encode();
    std::string flipped = good;
    // Index 40 lies past the seven-character prefix, and the swap picks a letter that differs from
    // the one there.
    flipped[40] = flipped[40] == 'A' ? 'B' : 'A';
    const std::pair<std::string, int> cases[] = {
        {"", 7},
        {"not a ghost", 7},
        {"ghost1:", 7},
        {"ghost1:!!!!", 7},
        {good.substr(0, good.size() - 8), 7},
        {flipped, 7},
        {good, 8},
        {good + "AAAA", 7},
    };
    for (const auto& [text, level] : cases) {
        std::string why;
        EXPECT_FALSE(GhostTrack::decode(text, level, why)) << text.substr(0, 24) << " for level " << level;
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
