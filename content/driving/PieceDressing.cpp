#include "driving/PieceDressing.h"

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
// Obstacles beside the way: their middle this far from the centre line, inside the kerb.
constexpr float kBesideLine = 3.7f;
// Nothing stands this close to a stretch's ends (the pads, where the truck turns and straightens).
constexpr float kClearOfCorners = 20.0f;
// Kept clear before a ramp (the truck lines up) and after its lip (it lands and settles).
constexpr float kRunUp = 6.0f;
constexpr float kLanding = 16.0f;
// A moving hazard needs room for the truck to slow before it, and the corner's slowing after it.
constexpr float kHazardBeforeCorner = 30.0f;
constexpr float kHazardAfterEntry = 40.0f;
constexpr float kObstacleSpacing = 12.0f;
// How far a gate bar rises above, and comes down from, its middle height.
constexpr float kCrusherTravel = 2.5f;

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

// A stretch of one leg where something may stand, from `from` to `to` metres along it.
struct Room {
    int leg;
    float from, to;
};

float legLength(const PieceLayout& layout, int leg) {
    return glm::length(layout.path[static_cast<size_t>(leg + 1)] - layout.path[static_cast<size_t>(leg)]);
}

// The stretches clear of corners and, unless `aroundJumps`, of the jumps' run-ups and landings.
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
            if (r.to > r.from) rooms.push_back(r);
    }
    return rooms;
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
std::vector<PieceFeature> dressedJumps(const PieceLayout& layout, int level, int piece, float hardness) {
    std::vector<PieceFeature> jumps;
    int n = 0;
    for (PieceFeature jump : layout.jumps) {
        const float roadAfter = legLength(layout, jump.leg) - jump.along - jump.length;
        const float growth = roadAfter > 40.0f ? 0.45f : 0.15f;
        jump.height *= 0.85f + growth * hardness + 0.1f * draw(level, piece, n++);
        jumps.push_back(jump);
    }
    return jumps;
}

CourseObstacle standing(const Vec3& at, float heading, bool barrel, float r) {
    CourseObstacle o;
    o.heading = heading;
    if (barrel) {
        o.shape = CourseObstacle::Shape::Barrel;
        o.size = {0.9f, 1.2f, 0.9f};
    } else {
        o.shape = CourseObstacle::Shape::Box;
        o.size = {1.0f + 0.3f * r, 1.0f, 1.2f + 0.8f * r};
    }
    o.position = at + Vec3(0, kDeck + o.size.y / 2, 0);
    return o;
}

// A gate bar across the whole road, rising out of the way and coming down onto it: the truck gets
// through while it is up, for nearly half of every period (over a third for the tallest truck); the
// period never drops below 5 s.
CourseObstacle crusher(const Vec3& at, float heading, float period) {
    CourseObstacle o;
    o.shape = CourseObstacle::Shape::Box;
    o.heading = heading;
    o.size = {kRoadWidth - 1.0f, 1.0f, 1.2f};
    o.position = at + Vec3(0, kDeck + kCrusherTravel + o.size.y / 2, 0);
    o.motion = {CourseMotion::Kind::Bob, kCrusherTravel, period};
    return o;
}

}  // namespace

PieceDressing dressPiece(const PieceLayout& layout, int level) {
    PieceDressing dressing;
    dressing.jumps = layout.jumps;
    if (level < kFirstAssembled || level > kLastAssembled) return dressing;
    const int piece = static_cast<int>(layout.code);
    const float hardness = static_cast<float>(level - kFirstAssembled) / static_cast<float>(kLastAssembled - kFirstAssembled);
    dressing.jumps = dressedJumps(layout, level, piece, hardness);

    // One moving hazard on the pieces the level picks (more of them as the levels go on), in the
    // longest clear stretch the piece has.
    const bool hazardHere = level >= 48 && draw(level, piece, 50) < 0.35f + 0.6f * hardness;
    std::vector<Room> hazardRooms =
        roomsOf(layout, dressing.jumps, kHazardAfterEntry, kHazardBeforeCorner, kRunUp + 14.0f, kLanding + 8.0f);
    float hazardAt = -1.0f;
    int hazardLeg = -1;
    if (hazardHere && !hazardRooms.empty()) {
        const Room room = *std::max_element(hazardRooms.begin(), hazardRooms.end(),
                                            [](const Room& x, const Room& y) { return x.to - x.from < y.to - y.from; });
        hazardLeg = room.leg;
        hazardAt = room.from + (room.to - room.from) * draw(level, piece, 51);
        const float period = 7.0f - 1.8f * hardness + 0.6f * draw(level, piece, 52);
        dressing.hazards.push_back({room.leg, hazardAt,
                                    crusher(pointOn(layout, room.leg, hazardAt, 0.0f), headingAlong(layout, room.leg), period)});
    }

    // Obstacles at the kerb, one to four a piece, on either side, never beside a moving hazard.
    const std::vector<Room> rooms = roomsOf(layout, dressing.jumps, kClearOfCorners, kClearOfCorners, kRunUp, kLanding);
    if (rooms.empty()) return dressing;
    const int count = 1 + static_cast<int>(hardness * 2.5f + draw(level, piece, 60));
    std::vector<std::pair<int, float>> placed;
    for (int k = 0, tries = 0; k < count && tries < 24; ++tries) {
        const Room& room = rooms[static_cast<size_t>(draw(level, piece, 100 + tries) * static_cast<float>(rooms.size()))];
        const float along = room.from + (room.to - room.from) * draw(level, piece, 200 + tries);
        auto tooClose = [&](int leg, float at) { return leg == room.leg && std::abs(at - along) < kObstacleSpacing; };
        if (tooClose(hazardLeg, hazardAt)) continue;
        if (std::any_of(placed.begin(), placed.end(), [&](const auto& p) { return tooClose(p.first, p.second); })) continue;
        const float side = draw(level, piece, 300 + tries) < 0.5f ? -1.0f : 1.0f;
        const float r = draw(level, piece, 400 + tries);
        dressing.hazards.push_back({room.leg, along,
                                    standing(pointOn(layout, room.leg, along, side * kBesideLine), headingAlong(layout, room.leg),
                                             r < 0.5f, r)});
        placed.emplace_back(room.leg, along);
        ++k;
    }
    return dressing;
}

}  // namespace content
