#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "driving/CourseProgress.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

std::vector<vehicle::GuidePoint> wayThrough(const std::vector<Vec3>& points) {
    std::vector<vehicle::GuidePoint> path;
    for (const Vec3& p : points) path.push_back({p, 10.0f});
    return path;
}

// Out 60 m, round a tight turn and back beside the way out, 10 m to its side, past the start pad.
std::vector<Vec3> uturn() {
    std::vector<Vec3> points{{0, 0, 0}, {0, 0, 60}};
    for (int degrees = 15; degrees < 180; degrees += 15) {
        const float a = glm::radians(static_cast<float>(degrees));
        points.push_back({5.0f - 5.0f * std::cos(a), 0.0f, 60.0f + 5.0f * std::sin(a)});
    }
    points.push_back({10, 0, 60});
    points.push_back({10, 0, -30});
    return points;
}

// Along the ground, up round a bend onto a deck 14 m high that passes over the first road at x = 50.
std::vector<Vec3> deckOverTheRoad() {
    return {{0, 0, 0}, {100, 0, 0}, {120, 7, 20}, {100, 14, 40}, {50, 14, 40}, {50, 14, -40}, {50, 7, -80}};
}

// How far along that way the deck stands right over the road below.
float deckOverTheCrossing() { return 100.0f + 2 * glm::distance(Vec3(100, 0, 0), Vec3(120, 7, 20)) + 50.0f + 40.0f; }

// A road, a 40 m gap to jump, the road on.
std::vector<Vec3> gap() { return {{0, 0, 0}, {40, 0, 0}, {80, 0, 0}, {140, 0, 0}}; }

// The metres along a polyline to each point and where a place lies.
struct Polyline {
    std::vector<Vec3> points;
    Vec3 at(float metres) const {
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const float length = glm::distance(points[i], points[i + 1]);
            if (metres <= length) return glm::mix(points[i], points[i + 1], metres / length);
            metres -= length;
        }
        return points.back();
    }
    float length() const {
        float total = 0.0f;
        for (size_t i = 0; i + 1 < points.size(); ++i) total += glm::distance(points[i], points[i + 1]);
        return total;
    }
};

// A truck's frame: where it stands, whether a wheel touches, and the place along the way that is
// the truth there, with how far behind it the measure may lag (in the air it holds).
struct Frame {
    Vec3 truck;
    bool onGround;
    float truth;
    float mayLag;
};

// Driving the way at 15 m/s, 1.5 m to its right (left of the way out, toward the way back).
std::vector<Frame> driveAlong(const Polyline& way, float from, float to) {
    std::vector<Frame> frames;
    for (float m = from; m <= to; m += 15.0f * kFrame) {
        const Vec3 here = way.at(m), ahead = way.at(m + 0.5f);
        Vec3 forward = ahead - here;
        forward.y = 0.0f;
        const Vec3 right = glm::length(forward) > 0.0f ? glm::normalize(Vec3(forward.z, 0.0f, -forward.x)) : Vec3(0.0f);
        frames.push_back({here + right * 1.5f + Vec3(0, 0.5f, 0), true, m, 3.0f});
    }
    return frames;
}

struct Case {
    std::string name;
    std::vector<Vec3> way;
    float startAt;  // where a revive put the truck, metres along; negative: the course's start
    std::vector<Frame> frames;
};

std::vector<Case> cases() {
    std::vector<Case> table;
    {
        // The start pad 14 m short of the way, 10 m from the way back: waiting there reads 0.
        Case c{"waiting on the start pad beside the way back", uturn(), -1.0f, {}};
        for (int i = 0; i < 180; ++i) c.frames.push_back({{0, 0.5f, -14}, true, 0.0f, 0.0f});
        for (float z = -14; z < 0; z += 15.0f * kFrame) c.frames.push_back({{0, 0.5f, z}, true, 0.0f, 0.0f});
        table.push_back(c);
    }
    {
        const Polyline way{uturn()};
        table.push_back({"round a U-turn and back beside the way out", uturn(), -1.0f, driveAlong(way, 0, way.length())});
    }
    {
        const Polyline way{deckOverTheRoad()};
        table.push_back({"under the deck, then over the road below it", deckOverTheRoad(), -1.0f,
                         driveAlong(way, 0, way.length())});
        // Revived on the deck right above the road: the deck's place, not the road's below.
        const float deckAbove = deckOverTheCrossing();
        table.push_back({"revived on the deck over the road", deckOverTheRoad(), deckAbove,
                         driveAlong(way, deckAbove, way.length())});
        // Thrown off the deck just short of the crossing, falling past the road below: still the deck's
        // place while in the air.
        Case c{"falling off the deck past the road below", deckOverTheRoad(), -1.0f, driveAlong(way, 0, deckAbove - 2)};
        for (int i = 0; i <= 60; ++i) {
            const float s = static_cast<float>(i) / 60.0f;
            c.frames.push_back({glm::mix(Vec3(50, 14.5f, 2), Vec3(45, 0.8f, 2), s), false, deckAbove - 2, 3.0f});
        }
        table.push_back(c);
    }
    {
        // Up off the lip at 15 m/s, 20 m above the water at the top, down on the far side.
        Case c{"a jump high over a gap", gap(), -1.0f, driveAlong(Polyline{gap()}, 0, 40)};
        for (float x = 40; x < 80; x += 15.0f * kFrame) {
            const float height = 20.0f * (1.0f - std::pow((x - 60.0f) / 20.0f, 2.0f));
            c.frames.push_back({{x, 0.5f + height, 0}, false, x, 40.0f});
        }
        const auto on = driveAlong(Polyline{gap()}, 80, 140);
        c.frames.insert(c.frames.end(), on.begin(), on.end());
        table.push_back(c);
    }
    {
        // 30 m out, dropped into the water 8 m beside the way 25 m further on, and left to sink.
        Case c{"dropped into the water beside the way ahead", uturn(), -1.0f, driveAlong(Polyline{uturn()}, 0, 30)};
        for (int i = 0; i < 300; ++i)
            c.frames.push_back({{-8, -1.0f - 0.01f * static_cast<float>(i), 55}, i > 30, 30.0f, 0.5f});
        table.push_back(c);
    }
    {
        // Round the U-turn, 40 m back, then off the way back's inner side into the water, 3 m from the
        // way out: it is still beside the way back, where it left the road.
        const Polyline way{uturn()};
        const float left = 60.0f + (way.length() - 60.0f - 90.0f) + 40.0f;
        Case c{"off the way back toward the way out", uturn(), -1.0f, driveAlong(way, 0, left)};
        for (int i = 0; i <= 60; ++i) {
            const float s = static_cast<float>(i) / 60.0f;
            c.frames.push_back({glm::mix(Vec3(8.5f, 0.5f, 20), Vec3(3, -1.5f, 20), s), false, left, 3.0f});
        }
        table.push_back(c);
    }
    return table;
}

TEST(CourseProgressTest, FollowsTheTruckAlongTheWay) {
    for (const Case& c : cases()) {
        CourseProgress progress(wayThrough(c.way));
        const float length = Polyline{c.way}.length();
        if (c.startAt >= 0.0f) progress.restartAt(progress.placeOf(Polyline{c.way}.at(c.startAt) + Vec3(0, 0.5f, 0)));
        for (size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& f = c.frames[i];
            progress.follow(f.truck, f.onGround, kFrame);
            const float metres = progress.share() * length;
            ASSERT_LE(metres, f.truth + 3.0f) << c.name << ", frame " << i << ": ahead of the truck";
            ASSERT_GE(metres, f.truth - f.mayLag) << c.name << ", frame " << i << ": behind the truck";
        }
    }
}

TEST(CourseProgressTest, EndsAtTheFinishShortOfTheWaysEnd) {
    CourseProgress progress(wayThrough(gap()));
    progress.endAt(progress.placeOf({120, 0, 0}));
    progress.follow({60, 0.5f, 0}, true, kFrame);
    EXPECT_NEAR(progress.share(), 0.5f, 0.01f);
    progress.restartAt(130.0f);
    EXPECT_FLOAT_EQ(progress.share(), 1.0f);
}

// Where the deck passes over the road, a point on the deck is the deck's place and one on the road the
// road's: seen from above they would be the same.
TEST(CourseProgressTest, TellsTheDeckFromTheRoadBelowIt) {
    const CourseProgress progress(wayThrough(deckOverTheRoad()));
    EXPECT_NEAR(progress.placeOf({50, 14.5f, 0}), deckOverTheCrossing(), 0.5f);
    EXPECT_NEAR(progress.placeOf({50, 0.5f, 0}), 50.0f, 0.5f);
}

}  // namespace
