#include <gtest/gtest.h>

#include <vector>

#include "SlowFrames.h"

namespace {

// A device is slow when the middle of its frames is over the limit, not when a few frames are: a
// hitch, or one frame in three long, does not step the detail down; every other frame long does.
TEST(SlowFramesTest, TheMedianFrameOfAFullWindowDecides) {
    struct Case {
        const char* what;
        std::vector<double> pattern;  // repeated until a window of 1 s fills
        bool slow;
    };
    const Case cases[] = {
        {"paced at 60 a second", {1.0 / 60}, false},
        {"paced at 50 a second", {1.0 / 50}, false},
        {"40 a second", {1.0 / 40}, true},
        {"one long frame in three", {1.0 / 60, 1.0 / 60, 0.1}, false},
        {"one long frame in two", {1.0 / 60, 0.03}, true},
    };
    for (const Case& c : cases) {
        SlowFrames watch(1.0, 0.021);
        double gathered = 0.0;
        bool said = false;
        for (size_t i = 0; gathered < 1.0; ++i) {
            const double interval = c.pattern[i % c.pattern.size()];
            gathered += interval;
            said = watch.add(interval);
            if (gathered < 1.0) {
                ASSERT_FALSE(said) << c.what << ": the window is not full yet";
            }
        }
        EXPECT_EQ(said, c.slow) << c.what;
    }
}

// Each window starts empty: a slow window is told once, then the next one is gathered afresh, and a
// restart (a new level, a new detail) drops what was gathered.
TEST(SlowFramesTest, EachWindowStartsEmpty) {
    SlowFrames watch(0.5, 0.021);
    // Frames of 1/16 s, eight to a window (sums exact in binary).
    const double frame = 0.0625;
    int told = 0;
    for (int i = 0; i < 40; ++i) told += watch.add(frame) ? 1 : 0;
    EXPECT_EQ(told, 5) << "2.5 s of slow frames is five windows of half a second";
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(watch.add(frame));
    watch.restart();
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(watch.add(frame)) << "the frames before the restart still counted";
    EXPECT_TRUE(watch.add(frame));
}

}  // namespace
