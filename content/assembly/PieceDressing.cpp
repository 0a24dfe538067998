#include "assembly/PieceDressing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content {

namespace {

using engine::Vec3;

constexpr int kFirstAssembled = 41;
constexpr int kLastAssembled = 100;
// The road's top, where obstacles stand.
constexpr float kDeck = 0.04f;
// Standing obstacles keep this far inside the road's edge.
constexpr float kInsideEdge = 0.1f;
// Nothing stands at the kerb this close to a stretch's start, where a heavy truck out of the corner is
// still swinging back to the line (by up to 3 m), or this close to its end, where it slows to turn.
constexpr float kAfterCorner = 45.0f;
constexpr float kBeforeCorner = 20.0f;
// Kept clear before a ramp (the truck lines up) and after its lip (it lands and settles).
constexpr float kRunUp = 6.0f;
constexpr float kLanding = 16.0f;
// A moving hazard needs room for the truck to slow before it and to wait short of it, and the
// corner's slowing after it; around a jump, a run-up that ends in its window and a landing settled
// before the next.
constexpr float kHazardAfterEntry = 30.0f;
constexpr float kHazardBeforeCorner = 26.0f;
constexpr float kHazardRunUp = 20.0f;
// A crusher comes down from above, where the autopilot's timing sees a tall truck least well, and the
// truck speeds up for the jump just past it: it keeps further from a ramp.
constexpr float kCrusherRunUp = 28.0f;
constexpr float kHazardLanding = 40.0f;
// Two moving hazards on one stretch: a gauntlet the truck takes in one go (it waits before the first
// until the way is clear past both), as the hand-built courses space theirs; never in lockstep.
constexpr float kHazardSpacing = 16.0f;
constexpr float kGauntletReach = 40.0f;
constexpr float kLockstep = 0.35f;
constexpr float kObstacleSpacing = 12.0f;
constexpr float kObstacleFromHazard = 15.0f;

// A small deterministic mix of the level, the piece and a draw's number: the same level gets the
// same dressing on every run and every machine.
float draw(int level, int piece, int n) {
    uint32_t x = static_cast<uint32_t>(level) * 0x9E3779B1u ^ static_cast<uint32_t>(piece + 1) * 0x85EBCA77u ^
                 static_cast<uint32_t>(n + 7) * 0xC2B2AE3Du;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    x *= 0x297A2D39u;
    x ^= x >> 15;
    return static_cast<float>(x & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

// One piece's draws, numbered in the order they are made.
class Draws {
public:
    Draws(int level, int piece) : level_(level), piece_(piece) {}
    float next() { return draw(level_, piece_, n_++); }

private:
    int level_, piece_, n_ = 0;
};

// A stretch of one leg where something may stand, from `from` to `to` metres along it.
struct Room {
    int leg;
    float from, to;
    float length() const { return to - from; }
};

float legLength(const PieceLayout& layout, int leg) {
    return glm::length(layout.path[static_cast<size_t>(leg + 1)] - layout.path[static_cast<size_t>(leg)]);
}

// The stretches `fromEntry` past a leg's start and `beforeCorner` short of its end, clear of the jumps'
// run-ups and landings.
std::vector<Room> roomsOf(const PieceLayout& layout, const std::vector<PieceFeature>& jumps, float fromEntry,
                          float beforeCorner, float runUp, float landing) {
    std::vector<Room> rooms;
    for (int leg = 0; leg + 1 < static_cast<int>(layout.path.size()); ++leg) {
        std::vector<Room> pieces{{leg, fromEntry, legLength(layout, leg) - beforeCorner}};
        for (const PieceFeature& jump : jumps) {
            if (jump.leg != leg) continue;
            std::vector<Room> cut;
            for (const Room& r : pieces) {
                cut.push_back({leg, r.from, std::min(r.to, jump.along - runUp)});
                cut.push_back({leg, std::max(r.from, jump.along + jump.length + landing), r.to});
            }
            pieces = cut;
        }
        for (const Room& r : pieces)
            if (r.length() > 0.0f) rooms.push_back(r);
    }
    return rooms;
}

// A place in the rooms, each metre of them as likely as any other.
std::pair<int, float> spotIn(const std::vector<Room>& rooms, float u) {
    float total = 0.0f;
    for (const Room& r : rooms) total += r.length();
    float at = u * total;
    for (const Room& r : rooms) {
        if (at <= r.length()) return {r.leg, r.from + at};
        at -= r.length();
    }
    return {rooms.back().leg, rooms.back().to};
}

Vec3 pointOn(const PieceLayout& layout, int leg, float along, float aside) {
    const Vec3 a = layout.path[static_cast<size_t>(leg)], b = layout.path[static_cast<size_t>(leg + 1)];
    const Vec3 d = glm::normalize(b - a);
    return a + d * along + Vec3(d.z, 0, -d.x) * aside;
}

float headingAlong(const PieceLayout& layout, int leg) {
    const Vec3 d = layout.path[static_cast<size_t>(leg + 1)] - layout.path[static_cast<size_t>(leg)];
    return glm::degrees(std::atan2(d.x, d.z));
}

// Higher lips as the levels go on; a jump with little road after it grows less.
std::vector<PieceFeature> dressedJumps(const PieceLayout& layout, float hardness, Draws& draws) {
    std::vector<PieceFeature> jumps;
    for (PieceFeature jump : layout.jumps) {
        const float roadAfter = legLength(layout, jump.leg) - jump.along - jump.length;
        const float growth = roadAfter > 40.0f ? 0.45f : 0.15f;
        jump.height *= 0.85f + growth * hardness + 0.1f * draws.next();
        jumps.push_back(jump);
    }
    return jumps;
}

// The moving hazards, in the sizes and rates the hand-built courses prove fair for every truck (the
// crusher rising a little higher, since a truck may meet it straight out of a corner), a little quicker
// as the levels go on; `at` is on the driving line at road level, `heading` the road's.
enum class Mover { Hammer, Slider, Crusher };

PieceHazard mover(Mover kind, const Vec3& at, float heading, float hardness, float u) {
    PieceHazard h;
    CourseObstacle& o = h.obstacle;
    o.heading = heading;
    o.shape = CourseObstacle::Shape::Box;
    switch (kind) {
        case Mover::Hammer:
            // Hung over the middle of the road, swinging across it.
            o.shape = CourseObstacle::Shape::Hammer;
            o.arm = 5.5f;
            o.size = {1.6f, 1.4f, 1.0f};
            o.position = at + Vec3(0, kDeck + 7.0f, 0);
            o.motion = {CourseMotion::Kind::Swing, 55.0f, 4.9f - 0.7f * hardness + 0.25f * u};
            h.passSpeed = 9.0f;
            break;
        case Mover::Slider:
            // A block sliding from kerb to kerb.
            o.size = {3.0f, 2.4f, 1.5f};
            o.position = at + Vec3(0, kDeck + o.size.y / 2, 0);
            o.motion = {CourseMotion::Kind::Slide, 5.0f, 6.0f - 0.6f * hardness + 0.3f * u};
            h.passSpeed = 9.0f;
            break;
        case Mover::Crusher:
            // A block that comes down onto the road and rises clear of the tallest truck.
            o.size = {6.0f, 2.2f, 2.0f};
            o.position = at + Vec3(0, kDeck + 4.4f, 0);
            o.motion = {CourseMotion::Kind::Bob, 2.6f, 6.2f - 1.0f * hardness + 0.3f * u};
            h.passSpeed = 9.0f;
            break;
    }
    return h;
}

// A barrel or a block at the kerb, off the driving line.
CourseObstacle standing(const PieceLayout& layout, int leg, float along, float side, float u) {
    CourseObstacle o;
    o.heading = headingAlong(layout, leg);
    if (u < 0.5f) {
        o.shape = CourseObstacle::Shape::Barrel;
        o.size = {1.0f, 1.2f, 1.0f};
    } else {
        o.shape = CourseObstacle::Shape::Box;
        o.size = {0.8f + 0.5f * u, 1.0f, 1.2f + 0.8f * u};
    }
    const float aside = kRoadWidth / 2 - kInsideEdge - o.size.x / 2;
    o.position = pointOn(layout, leg, along, side * aside) + Vec3(0, kDeck + o.size.y / 2, 0);
    return o;
}

bool near(const std::vector<PieceHazard>& hazards, int leg, float along, float distance, bool moving) {
    return std::any_of(hazards.begin(), hazards.end(), [&](const PieceHazard& h) {
        return h.moves() == moving && h.leg == leg && std::abs(h.along - along) < distance;
    });
}

bool shortOfAJump(const std::vector<PieceFeature>& jumps, int leg, float along, float distance) {
    return std::any_of(jumps.begin(), jumps.end(), [&](const PieceFeature& jump) {
        return jump.leg == leg && along < jump.along && jump.along - along < distance;
    });
}

}  // namespace

PieceDressing dressPiece(const PieceLayout& layout, int level) {
    PieceDressing dressing;
    dressing.jumps = layout.jumps;
    if (level < kFirstAssembled || level > kLastAssembled) return dressing;
    const int piece = static_cast<int>(layout.code);
    const float hardness =
        static_cast<float>(level - kFirstAssembled) / static_cast<float>(kLastAssembled - kFirstAssembled);
    Draws draws(level, piece);
    dressing.jumps = dressedJumps(layout, hardness, draws);

    // Moving hazards: none on the first levels, up to three a piece on the last (as many as its clear
    // stretches hold); crushers join the hammers and sliders from level 55.
    const std::vector<Room> hazardRooms = roomsOf(layout, dressing.jumps, kHazardAfterEntry, kHazardBeforeCorner,
                                                  kHazardRunUp, kHazardLanding);
    const int movers = static_cast<int>(-0.4f + 3.2f * hardness + 0.8f * draws.next());
    const int kinds = level < 55 ? 2 : 3;
    for (int k = 0, tries = 0; k < movers && tries < 8 && !hazardRooms.empty(); ++tries) {
        const auto [leg, along] = spotIn(hazardRooms, draws.next());
        const Mover kind = static_cast<Mover>(std::min(kinds - 1, static_cast<int>(draws.next() * kinds)));
        const float u = draws.next();
        if (near(dressing.hazards, leg, along, kHazardSpacing, true)) continue;
        if (kind == Mover::Crusher && shortOfAJump(dressing.jumps, leg, along, kCrusherRunUp)) continue;
        PieceHazard hazard = mover(kind, pointOn(layout, leg, along, 0.0f), headingAlong(layout, leg), hardness, u);
        hazard.leg = leg;
        hazard.along = along;
        for (const PieceHazard& other : dressing.hazards)
            if (other.moves() && other.leg == leg && std::abs(other.along - along) < kGauntletReach &&
                std::abs(other.obstacle.motion.period - hazard.obstacle.motion.period) < kLockstep)
                hazard.obstacle.motion.period = other.obstacle.motion.period + 2 * kLockstep;
        dressing.hazards.push_back(hazard);
        ++k;
    }

    // Standing obstacles at the kerb, one to four a piece, on either side, clear of the moving ones.
    const std::vector<Room> rooms = roomsOf(layout, dressing.jumps, kAfterCorner, kBeforeCorner, kRunUp, kLanding);
    const int count = 1 + static_cast<int>(hardness * 2.5f + draws.next());
    for (int k = 0, tries = 0; k < count && tries < 24 && !rooms.empty(); ++tries) {
        const auto [leg, along] = spotIn(rooms, draws.next());
        const float side = draws.next() < 0.5f ? -1.0f : 1.0f;
        const float u = draws.next();
        if (near(dressing.hazards, leg, along, kObstacleFromHazard, true) ||
            near(dressing.hazards, leg, along, kObstacleSpacing, false))
            continue;
        dressing.hazards.push_back({leg, along, standing(layout, leg, along, side, u), 0.0f});
        ++k;
    }
    return dressing;
}

std::optional<CourseLoad> assembledLoad(int level) {
    constexpr int kFirstLoaded = 44, kEvery = 5;
    if (level < kFirstLoaded || level > kLastAssembled || (level - kFirstLoaded) % kEvery != 0) return std::nullopt;
    const float hardness =
        static_cast<float>(level - kFirstAssembled) / static_cast<float>(kLastAssembled - kFirstAssembled);
    CourseLoad load;
    const float side = 0.8f + 0.3f * hardness;
    load.size = {side, 0.7f, side};
    load.mass = 40.0f + 40.0f * hardness;
    return load;
}

}  // namespace content
