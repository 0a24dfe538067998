#pragma once
// Whether the device keeps up: frame intervals gathered over a window of a few seconds, their median
// against a limit. The median, so that a few long frames (a hitch, a notification) say nothing, and a
// display that paces frames (60 Hz, or 50) says "keeps up" however the frames are spread.

#include <vector>

class SlowFrames {
public:
    SlowFrames(double windowSeconds, double slowFrameSeconds) : window_(windowSeconds), slowFrame_(slowFrameSeconds) {}

    // Adds a frame's interval. True when it fills a window whose median is over the limit; each window
    // then starts empty.
    bool add(double intervalSeconds);
    void restart();

private:
    double window_;
    double slowFrame_;
    std::vector<double> intervals_;
    double gathered_ = 0.0;
};
