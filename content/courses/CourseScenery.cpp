#include "courses/CourseScenery.h"

#include <algorithm>
#include <cmath>

#include "courses/CourseFrame.h"
#include "courses/CoursePalette.h"

namespace content {

namespace {

using engine::Quat;
using engine::Vec3;
using engine::Vec4;
namespace pal = palette;

constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};

// A block standing lower than this stands at ground level and reaches down to the sea bed; a higher one
// stands on a raised road.
constexpr float kGroundLevel = 0.2f;

Vec4 darker(const Vec4& c, float share) { return {c.r * share, c.g * share, c.b * share, c.a}; }

// A point of a strip's frame: `along` its heading, `across` to its right, at height `y`.
Vec3 onStrip(const Vec3& start, float heading, float along, float across, float y) {
    return Vec3(start.x, y, start.z) + headingForward(heading) * along + headingRight(heading) * across;
}

// A column from the sea bed up to `top`, centred on `at` in the horizontal, size.x across and size.z along
// `q` (size.y is ignored).
void footing(MeshKit& s, const Vec3& at, const Vec3& size, float top, const Quat& q, const Vec4& colour) {
    s.box(Vec3(at.x, (top + kSeaBed) / 2, at.z), {size.x, top - kSeaBed, size.z}, q, colour);
}

// Red and white blocks along both edges of a strip whose top is at `top`.
void kerbs(MeshKit& s, const Vec3& start, float heading, float length, float width, float top) {
    const Quat q = headingRotation(heading);
    const float piece = 2.0f;
    int index = 0;
    for (float along = 0; along < length - 0.01f; along += piece, ++index) {
        const float size = std::min(piece, length - along);
        for (float side : {-1.0f, 1.0f})
            s.box(onStrip(start, heading, along + size / 2, side * (width - kKerbWidth) / 2, top + 0.06f),
                  {kKerbWidth, 0.12f, size}, q, index % 2 ? pal::kKerbWhite : pal::kKerbRed);
    }
}

void road(MeshKit& s, const CourseStrip& r) {
    const Quat q = headingRotation(r.heading);
    const float top = r.start.y + kSurfaceLift;
    const Vec3 middle = onStrip(r.start, r.heading, r.length / 2, 0, top - 0.05f);
    s.box(middle, {r.width, 0.1f, r.length}, q, pal::kAsphalt);
    footing(s, middle, {r.width, 0, r.length}, top - 0.1f, q, pal::kConcrete);
    kerbs(s, r.start, r.heading, r.length, r.width, top);
    if (r.width >= 5.0f)
        for (float along = 1.0f; along + 2.0f <= r.length; along += 4.0f)
            s.box(onStrip(r.start, r.heading, along + 1.0f, 0, top + 0.004f), {0.16f, 0.008f, 2.0f}, q, pal::kLaneMark);
}

void ramp(MeshKit& s, const CourseStrip& r) {
    const float rise = std::abs(r.rise);
    // A falling ramp is a rising one turned round: its high end at the start.
    const Quat q = headingRotation(r.heading) * (r.rise < 0 ? glm::angleAxis(glm::pi<float>(), kUp) : Quat(1, 0, 0, 0));
    const float low = std::min(r.start.y, r.start.y + r.rise) + kSurfaceLift;
    const Vec3 middle = onStrip(r.start, r.heading, r.length / 2, 0, low);
    // A flat ramp is a yellow slab on its base, whose top stays under the slab's so the two never flicker.
    const bool flat = rise < 0.01f;
    footing(s, middle, {r.width, 0, r.length}, flat ? low - 0.1f : low, headingRotation(r.heading), pal::kConcrete);
    if (flat) {
        s.box(middle - kUp * 0.05f, {r.width, 0.1f, r.length}, headingRotation(r.heading), pal::kRampYellow);
        return;
    }
    s.wedge(onStrip(r.start, r.heading, r.length / 2, 0, low + rise / 2), {r.width, rise, r.length}, q, pal::kRampYellow);
    // Orange edges that follow the slope, a hand's width proud of it.
    for (float side : {-1.0f, 1.0f})
        s.wedge(onStrip(r.start, r.heading, r.length / 2, side * (r.width / 2 - 0.2f), low + rise / 2 + 0.08f),
                {0.4f, rise, r.length}, q, pal::kRampOrange);
}

// Posts under a deck, from the sea bed to `bottom`, at both edges every few metres.
void pillars(MeshKit& s, const Vec3& start, float heading, float length, float width, float bottomAtStart,
             float bottomAtEnd, const Vec4& colour) {
    const Quat q = headingRotation(heading);
    const int count = std::max(2, static_cast<int>(length / 6.0f) + 1);
    for (int i = 0; i < count; ++i) {
        const float along = 0.4f + (length - 0.8f) * static_cast<float>(i) / static_cast<float>(count - 1);
        const float bottom = glm::mix(bottomAtStart, bottomAtEnd, along / length);
        for (float side : {-1.0f, 1.0f})
            footing(s, onStrip(start, heading, along, side * (width / 2 - 0.3f), 0), {0.35f, 0, 0.35f}, bottom, q,
                    colour);
    }
}

void bridge(MeshKit& s, const CourseStrip& b) {
    const Quat q = headingRotation(b.heading);
    const float top = b.start.y + kSurfaceLift;
    int index = 0;
    for (float along = 0; along < b.length - 0.01f; along += 1.0f, ++index) {
        const float size = std::min(1.0f, b.length - along);
        s.box(onStrip(b.start, b.heading, along + size / 2, 0, top - 0.15f), {b.width, 0.3f, size}, q,
              index % 2 ? pal::kWoodDark : pal::kWoodLight);
    }
    for (float side : {-1.0f, 1.0f})
        s.box(onStrip(b.start, b.heading, b.length / 2, side * (b.width / 2 - 0.08f), top + 0.07f), {0.16f, 0.14f, b.length},
              q, pal::kKerbRed);
    pillars(s, b.start, b.heading, b.length, b.width, top - 0.3f, top - 0.3f, pal::kSteel);
}

void plank(MeshKit& s, const CourseStrip& p) {
    const float slope = std::atan2(p.rise, p.length);
    const float run = std::hypot(p.length, p.rise);
    // Turning about the strip's right axis by -slope lifts its far end by `rise`.
    const Quat q = headingRotation(p.heading) * glm::angleAxis(-slope, Vec3(1, 0, 0));
    const Vec3 origin(p.start.x, p.start.y + kSurfaceLift, p.start.z);
    const float piece = 1.2f;
    int index = 0;
    for (float along = 0; along < run - 0.01f; along += piece, ++index) {
        const float size = std::min(piece, run - along);
        s.box(origin + q * Vec3(0, -0.1f, along + size / 2), {p.width, 0.2f, size}, q,
              index % 2 ? pal::kWoodDark : pal::kWoodLight);
    }
    const float bottom = p.start.y + kSurfaceLift - 0.2f;
    pillars(s, p.start, p.heading, p.length, p.width, bottom, bottom + p.rise, pal::kWoodDark);
}

void block(MeshKit& s, const CourseBlock& b) {
    const Quat q = headingRotation(b.heading);
    const Vec4 colour = pal::namedColour(b.colour).value_or(pal::kConcrete);
    // At ground level a concrete plinth carries it up out of the sea.
    if (b.position.y < kGroundLevel) {
        const float along = b.kind == CourseBlock::Kind::Wall ? b.size.z / 2 : 0.0f;
        footing(s, onStrip(b.position, b.heading, along, 0, 0), b.size, b.position.y, q, pal::kConcrete);
    }
    switch (b.kind) {
        case CourseBlock::Kind::Block: s.box(b.position + kUp * (b.size.y / 2), b.size, q, colour); break;
        case CourseBlock::Kind::Container: {
            s.box(b.position + kUp * (b.size.y / 2), b.size, q, colour);
            // Corrugated sides and a darker frame along the top edges.
            const Vec4 rib = darker(colour, 0.78f);
            for (float z = -b.size.z / 2 + 0.5f; z < b.size.z / 2 - 0.3f; z += 0.7f)
                for (float side : {-1.0f, 1.0f})
                    s.box(b.position + q * Vec3(side * (b.size.x / 2 + 0.02f), b.size.y / 2, z), {0.05f, b.size.y - 0.25f, 0.14f},
                          q, rib);
            for (float side : {-1.0f, 1.0f})
                s.box(b.position + q * Vec3(side * (b.size.x / 2 - 0.06f), b.size.y - 0.06f, 0), {0.14f, 0.14f, b.size.z + 0.02f},
                      q, rib);
            break;
        }
        case CourseBlock::Kind::Wall: {
            const float length = b.size.z;
            s.box(onStrip(b.position, b.heading, length / 2, 0, b.position.y + b.size.y / 2), {b.size.x, b.size.y, length}, q,
                  colour);
            int index = 0;
            for (float along = 0; along < length - 0.01f; along += 2.0f, ++index) {
                const float size = std::min(2.0f, length - along);
                s.box(onStrip(b.position, b.heading, along + size / 2, 0, b.position.y + b.size.y + 0.06f),
                      {b.size.x + 0.04f, 0.12f, size}, q, index % 2 ? pal::kKerbWhite : pal::kKerbRed);
            }
            break;
        }
    }
}

void finishArch(MeshKit& s, const CourseGate& g) {
    const Quat q = headingRotation(g.heading);
    const float base = g.position.y + kSurfaceLift;
    const float width = std::max(g.width, 12.0f);
    const float half = width / 2 + 0.6f;
    for (float side : {-1.0f, 1.0f})
        footing(s, onStrip(g.position, g.heading, 0, side * half, 0), {0.8f, 0, 0.8f}, base - 0.01f, q,
                pal::kConcrete);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 5; ++i)
            s.box(onStrip(g.position, g.heading, 0, side * half, base + 0.5f + static_cast<float>(i)), {0.6f, 1.0f, 0.6f}, q,
                  i % 2 ? pal::kKerbWhite : pal::kKerbRed);
    // A chequered banner over the road and a chequered line on it.
    const float square = 0.5f;
    const int columns = static_cast<int>((half * 2 + 0.6f) / square);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < columns; ++col) {
            const float across = -half - 0.3f + square * (static_cast<float>(col) + 0.5f);
            const Vec4& c = (row + col) % 2 ? pal::kFinishWhite : pal::kFinishBlack;
            s.box(onStrip(g.position, g.heading, 0, across, base + 5.25f + square * static_cast<float>(row)),
                  {square, square, 0.3f}, q, c);
        }
    const int lineColumns = static_cast<int>(width / square);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < lineColumns; ++col) {
            const float across = -width / 2 + square * (static_cast<float>(col) + 0.5f);
            const float along = (static_cast<float>(row) - 0.5f) * square;
            s.box(onStrip(g.position, g.heading, along, across, base + 0.004f), {square, 0.008f, square}, q,
                  (row + col) % 2 ? pal::kFinishWhite : pal::kFinishBlack);
        }
    s.box(onStrip(g.position, g.heading, 0, 0, base + 6.45f), {half * 2 + 0.6f, 0.4f, 0.32f}, q, pal::kFinishGreen);
}

void seesawStand(MeshKit& s, const CourseSeesaw& w) {
    const Quat q = headingRotation(w.heading);
    const float height = w.pivot.y + kSurfaceLift - 0.45f;
    footing(s, onStrip(w.pivot, w.heading, 0, 0, 0), {w.width - 0.4f, 0, 0.8f}, height, q, pal::kSteel);
}

}  // namespace

// Two striped posts outside the gate's width and a banner between them.
void sculptCheckpointGate(MeshKit& s, const CourseGate& g) {
    const Quat q = headingRotation(g.heading);
    const float base = g.position.y + kSurfaceLift;
    const float half = g.width / 2 + 0.5f;
    // The posts stand beside the road, so they reach down to the sea bed on footings of their own, whose
    // tops stay under the road's surface where a post stands on the road.
    for (float side : {-1.0f, 1.0f})
        footing(s, onStrip(g.position, g.heading, 0, side * half, 0), {0.5f, 0, 0.5f}, base - 0.01f, q,
                pal::kConcrete);
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i)
            s.cylinder(onStrip(g.position, g.heading, 0, side * half, base + 0.5f + static_cast<float>(i)), 0.2f, 1.0f, q,
                       i % 2 ? pal::kKerbWhite : pal::kCheckpointBlue, 10);
    s.box(onStrip(g.position, g.heading, 0, 0, base + 4.3f), {half * 2 + 0.4f, 0.6f, 0.2f}, q, pal::kCheckpointBlue);
}

void sculptHammerFrame(MeshKit& s, const CourseObstacle& o) {
    const Quat q = headingRotation(o.heading);
    float reach = o.size.x / 2 + 1.0f;
    if (o.motion.kind == CourseMotion::Kind::Swing) reach += o.arm * std::sin(glm::radians(o.motion.amount));
    reach = std::max(reach, 5.5f);
    const float top = o.position.y + 0.3f;
    for (float side : {-1.0f, 1.0f})
        footing(s, onStrip(o.position, o.heading, 0, side * reach, 0), {0.4f, 0, 0.4f}, top, q, pal::kSteel);
    // The beam over the top is plain steel like its posts: only what moves and ends a run is striped.
    s.box(onStrip(o.position, o.heading, 0, 0, top + 0.2f), {reach * 2 + 0.4f, 0.4f, 0.4f}, q, pal::kSteel);
}

void sculptScenery(const CourseData& course, MeshKit& sculpt) {
    for (const CourseStrip& strip : course.strips) {
        switch (strip.kind) {
            case CourseStrip::Kind::Road: road(sculpt, strip); break;
            case CourseStrip::Kind::Ramp: ramp(sculpt, strip); break;
            case CourseStrip::Kind::Bridge: bridge(sculpt, strip); break;
            case CourseStrip::Kind::Plank: plank(sculpt, strip); break;
        }
    }
    for (const CourseBlock& b : course.blocks) block(sculpt, b);
    for (const CourseCheckpoint& cp : course.checkpoints) sculptCheckpointGate(sculpt, cp.gate);
    if (course.hasFinish) finishArch(sculpt, course.finish);
    for (const CourseObstacle& o : course.obstacles)
        if (o.shape == CourseObstacle::Shape::Hammer) sculptHammerFrame(sculpt, o);
    for (const CourseSeesaw& w : course.seesaws) seesawStand(sculpt, w);
}

}  // namespace content
