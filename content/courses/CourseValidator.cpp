/*
 * Checks a parsed course rule by rule and stops at the first broken one, returning its message, or
 * nullopt when all of them hold. The structural checks come first because later ones lean on them:
 * the walk along the guide path needs a finish and at least two points. One segment index is
 * carried from gate to gate, so no gate may be met on an earlier segment than the gate before it.
 * The placement checks then measure from each item to the nearest strip, seesaw or guide point.
 */
#include "courses/CourseValidator.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "courses/CourseFrame.h"

namespace content {

namespace {

std::string at(const CourseData& c, int line, const std::string& reason) {
    return c.fileName + ":" + std::to_string(std::max(line, 1)) + ": " + reason;
}

std::string metres(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", v);
    return text;
}

float distanceToCourse(const CourseData& c, const engine::Vec3& p) {
    float best = std::numeric_limits<float>::max();
    for (const CourseStrip& s : c.strips)
        best = std::min(best, distanceToFootprint(p, s.start, s.heading, s.length, s.width));
    // A seesaw is stored by its pivot at mid-length, so a 10 m one starts 5 m behind the pivot.
    for (const CourseSeesaw& s : c.seesaws)
        best = std::min(best, distanceToFootprint(p, s.pivot - headingForward(s.heading) * (s.length / 2), s.heading,
                                                  s.length, s.width));
    // Height is left out: a position 5 m above a guide point and 3 m to its side is 3 m away.
    for (const CourseGuidePoint& g : c.guide) best = std::min(best, glm::length(engine::Vec2(p.x - g.position.x, p.z - g.position.z)));
    return best;
}

// The first guide segment at or after `from` that crosses the gate, or -1.
int crossingSegment(const CourseData& c, const CourseGate& gate, int from) {
    // The gate is tested as a line between its two ends: a width of 8 m puts them 4 m either side
    // of its centre.
    const engine::Vec3 half = headingRight(gate.heading) * (gate.width / 2);
    // The search includes `from` itself, so one long segment may cross several gates.
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i + 1 < c.guide.size(); ++i)
        if (segmentsCross(c.guide[i].position, c.guide[i + 1].position, gate.position - half, gate.position + half))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

std::optional<std::string> validateCourse(const CourseData& c) {
    if (c.name.empty()) return at(c, 1, "the course has no name");
    for (const CourseCheckpoint& cp : c.checkpoints)
        if (!cp.hasRevive) return at(c, cp.gate.line, "checkpoint without a revive point");
    if (!c.hasFinish) return at(c, c.lineCount, "no finish line");
    // front() needs a non-empty path, so an empty one is reported at lineCount instead.
    if (c.guide.size() < 2)
        return at(c, c.guide.empty() ? c.lineCount : c.guide.front().line, "no guide path (at least two guide points)");
    const CourseGuidePoint& first = c.guide.front();
    if (glm::length(engine::Vec2(first.position.x, first.position.z)) > 4.0f)
        return at(c, first.line, "the guide path must start at the truck (within 4 m of the origin)");

    // The autopilot must drive through every checkpoint in order, then the finish.
    int segment = 0;
    for (size_t i = 0; i < c.checkpoints.size(); ++i) {
        segment = crossingSegment(c, c.checkpoints[i].gate, segment);
        if (segment < 0)
            return at(c, c.checkpoints[i].gate.line,
                      "the guide path does not pass through checkpoint " + std::to_string(i + 1) + " after the ones before it");
    }
    if (crossingSegment(c, c.finish, segment) < 0)
        return at(c, c.finish.line, "the guide path does not pass through the finish line");

    for (const CourseObstacle& o : c.obstacles) {
        const float away = distanceToCourse(c, o.position);
        if (away > kObstacleReach)
            return at(c, o.line, "obstacle out of the course (" + metres(away) + " from every road and guide point)");
    }
    for (const CourseGap& g : c.gaps) {
        // A gap is judged by its middle: one 6 m long is measured 3 m past its start.
        const float away = distanceToCourse(c, g.start + headingForward(g.heading) * (g.length / 2));
        if (away > kObstacleReach)
            return at(c, g.line, "gap out of the course (" + metres(away) + " from every road and guide point)");
    }
    for (const CourseCheckpoint& cp : c.checkpoints) {
        const float away = distanceToCourse(c, cp.revive.position);
        if (away > 2.0f) return at(c, cp.reviveLine, "revive point off the course (" + metres(away) + " from the road)");
    }
    for (const CourseLoad& load : c.loads) {
        const engine::Vec3& p = load.position;
        if (std::abs(p.x) > 1.0f || p.y < 1.0f || p.y > 3.0f || p.z < -2.5f || p.z > 0.0f)
            return at(c, load.line, "the load must sit on the truck's bed (x -1 to 1, y 1 to 3, z -2.5 to 0)");
    }
    return std::nullopt;
}

}  // namespace content
