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
constexpr float kHazardCandidateStep = 3.0f;
constexpr float kGauntletReach = 40.0f;
constexpr float kLockstep = 0.35f;
constexpr float kObstacleSpacing = 12.0f;
constexpr float kObstacleFromHazard = 15.0f;

// A rise: its ramp up starts this far past the pad before it (the truck comes out of the corner and
// lines up) and its way down ends this far short of the pad after it (it settles and slows to turn).
constexpr float kRiseAfterPad = 8.0f;
constexpr float kRiseBeforePad = 12.0f;
// The ramps' slopes: up as the hand-built courses climb (8 m in 40), down a little steeper.
constexpr float kClimbSlope = 0.2f;
constexpr float kDescentSlope = 0.25f;
// The deck: at least this long, and on a leap the run along it to the kicker.
constexpr float kShortestDeck = 8.0f;
constexpr float kKickerLength = 5.0f;
// The leap: the kicker's lip, the water, and how far under the deck the landing ramp starts, sized so
// that every truck clears it at the speed the autopilot holds on the deck, with a margin for one that
// comes in slower (a revive from rest before it).
constexpr float kKickerRise = 1.3f;
// The water is wider than the longest truck, so one that falls short drops into the sea and is not left
// wedged between the deck and the landing ramp.
constexpr float kShortestGap = 7.5f;
constexpr float kLongestGap = 9.5f;
constexpr float kLandingDrop = 2.0f;
// The lowest deck worth a climb, and the lowest a leap starts from.
constexpr float kLowestDeck = 2.5f;
constexpr float kLowestLeap = 3.0f;
// Under a low deck the landing ramp starts this share of the deck's height lower (kLandingDrop at most).
constexpr float kLowDeckLandingDrop = 0.35f;
// The deck each level wants: this high at level 41, this much higher each level after.
constexpr float kLowestWantedDeck = 4.5f;
constexpr float kDeckPerLevel = 0.13f;
// Higher than this, a deck's ramps would leave no stretch of the piece for its hazards.
constexpr float kHighestWantedDeck = 9.0f;
// A stretch up to this long may be raised whole; a longer one with a leap keeps a share of itself at sea
// level.
constexpr float kLongestRoomForOneRise = 60.0f;
constexpr float kShareOfRoomRaised = 0.6f;
// Kept clear round a rise for the standing obstacles and the moving hazards: the run-up and the
// landing, as round a kicker.
constexpr float kRiseRunUp = 10.0f;
constexpr float kRiseLanding = 16.0f;
constexpr float kLeapLanding = 30.0f;
// A checkpoint stands this far past the pad it follows, or past the foot of a rise's way down; none
// this close before a leap's ramp up, where a truck revived from rest could not reach the speed to clear
// the water.
constexpr float kCheckpointAfterPad = 7.0f;
constexpr float kCheckpointAfterRise = 8.0f;
constexpr float kCheckpointBeforeLeap = 30.0f;
constexpr float kCheckpointBeforeHazard = 24.0f;
// A leg this long gets a checkpoint of its own (after the pad it starts from).
constexpr float kLegWithCheckpoint = 40.0f;
// A gate's posts stand just beyond the road's body: they keep this far (metres) from another road's edge.
constexpr float kGateFromOtherRoads = 0.5f;
// A moving hazard may stand on a deck this far from its ends, and this far short of a leap's kicker.
constexpr float kHazardOnDeckFromEnds = 10.0f;
constexpr float kHazardBeforeKicker = 22.0f;
// A truck that comes up the ramp slowly (from a revive at its foot) levels out and lines up before it
// meets a hazard on the deck.
constexpr float kHazardAfterClimb = 14.0f;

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

using Room = LegRoom;

float legLength(const PieceLayout& layout, int leg) {
    return glm::length(layout.path[static_cast<size_t>(leg + 1)] - layout.path[static_cast<size_t>(leg)]);
}

// What keeps something off a stretch of a leg (a kicker or a rise, with its run-up and its landing).
struct Taken {
    int leg;
    float from, to;
};

// The clear stretches, kept `fromEntry` past a leg's start and `beforeCorner` short of its end, with
// what is taken cut out of them.
std::vector<Room> roomsOf(const PieceLayout& layout, const std::vector<Room>& clear, const std::vector<Taken>& taken,
                          float fromEntry, float beforeCorner) {
    std::vector<Room> rooms;
    for (const Room& c : clear) {
        std::vector<Room> pieces{
            {c.leg, std::max(c.from, fromEntry), std::min(c.to, legLength(layout, c.leg) - beforeCorner)}};
        for (const Taken& t : taken) {
            if (t.leg != c.leg) continue;
            std::vector<Room> cut;
            for (const Room& r : pieces) {
                cut.push_back({r.leg, r.from, std::min(r.to, t.from)});
                cut.push_back({r.leg, std::max(r.from, t.to), r.to});
            }
            pieces = cut;
        }
        for (const Room& r : pieces)
            if (r.length() > 0.0f) rooms.push_back(r);
    }
    return rooms;
}

std::vector<Taken> takenBy(const PieceDressing& dressing, float runUp, float landing) {
    std::vector<Taken> taken;
    for (const PieceFeature& jump : dressing.jumps)
        taken.push_back({jump.leg, jump.along - runUp, jump.along + jump.length + landing});
    for (const PieceRise& rise : dressing.rises)
        taken.push_back({rise.leg, rise.along - std::max(runUp, kRiseRunUp),
                         rise.end() + (rise.leaps() ? std::clamp(landing, kRiseLanding, kLeapLanding) : kRiseLanding)});
    return taken;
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

// Every leg whole, for what the course takes away afterwards where another piece comes near.
std::vector<Room> wholeLegs(const PieceLayout& layout) {
    std::vector<Room> legs;
    for (int leg = 0; leg + 1 < static_cast<int>(layout.path.size()); ++leg) legs.push_back({leg, 0.0f, legLength(layout, leg)});
    return legs;
}

// The rooms' spots `step` metres apart, in order along each.
std::vector<std::pair<int, float>> spotsAlong(const std::vector<Room>& rooms, float step) {
    std::vector<std::pair<int, float>> spots;
    for (const Room& r : rooms)
        for (float along = r.from; along <= r.to; along += step) spots.emplace_back(r.leg, along);
    return spots;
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

// How far under a leap's deck its landing ramp starts: less under a low deck, so the ramp stays long
// enough to land on.
float landingDrop(float height) { return std::min(kLandingDrop, kLowDeckLandingDrop * height); }

// A rise `height` high that fits in `length` metres: its ramps' lengths and, for a leap, the water.
PieceRise riseOf(float height, bool leap, float gap) {
    PieceRise rise;
    rise.height = height;
    rise.climb = height / kClimbSlope;
    rise.deck = kShortestDeck + (leap ? kKickerLength : 0.0f);
    if (leap) {
        rise.gap = gap;
        rise.landingTop = height - landingDrop(height);
        rise.descent = rise.landingTop / kDescentSlope;
    } else {
        rise.descent = height / kDescentSlope;
    }
    return rise;
}

// The highest rise of its kind that fits in `length`: the deck and the water do not shrink, the ramps do.
float tallestFitting(float length, bool leap, float gap) {
    const PieceRise unit = riseOf(1.0f, leap, gap);
    const float flat = unit.deck + unit.gap;
    if (!leap) return (length - flat) / (1.0f / kClimbSlope + 1.0f / kDescentSlope);
    // The landing ramp falls from `height` less its drop: the whole drop above a deck that high.
    const float high = (length - flat + kLandingDrop / kDescentSlope) / (1.0f / kClimbSlope + 1.0f / kDescentSlope);
    if (high * kLowDeckLandingDrop >= kLandingDrop) return high;
    return (length - flat) / (1.0f / kClimbSlope + (1.0f - kLowDeckLandingDrop) / kDescentSlope);
}

// The rises on a piece: on each clear stretch long enough, one deck, higher as the levels go on and as
// high as the stretch allows (a long one keeps a part at sea level); a leap where the draw and the room
// say so, never with a crate on the bed. A stretch's rise takes the kickers that stood there.
std::vector<PieceRise> chooseRises(const PieceLayout& layout, const std::vector<Room>& clear, int level,
                                   float hardness, bool carriesLoad, Draws& draws) {
    std::vector<PieceRise> rises;
    const std::vector<Room> rooms = roomsOf(layout, clear, {}, kPadSize / 2 + kRiseAfterPad,
                                            kPadSize / 2 + kRiseBeforePad);
    for (const Room& room : rooms) {
        // A short stretch is left at sea level for the hazards on some levels, more often later on; not
        // the piece's first, so every piece that has room for a rise rises.
        const bool flat = draws.next() < 0.6f * hardness;
        if (room.length() < kLongestRoomForOneRise && flat && !rises.empty()) continue;
        // A long stretch keeps a part of itself at sea level for the hazards, unless its deck carries them.
        const float gap = kShortestGap + (kLongestGap - kShortestGap) * (0.3f + 0.7f * hardness) * draws.next();
        // A leap where the draw says so and the stretch has room for one.
        const bool leap = draws.next() < 0.7f + 0.2f * hardness && !carriesLoad &&
                          tallestFitting(room.length(), true, gap) >= kLowestLeap;
        const float share = leap ? kShareOfRoomRaised : 1.0f;
        const float length = std::max(std::min(room.length(), kLongestRoomForOneRise), share * room.length());
        // Each level a little higher than the one before, so that no two stand alike; a stretch too short
        // for that gets the tallest deck that fits, lower by a step that differs between levels of one
        // course shape.
        const float wanted = std::min(kLowestWantedDeck + kDeckPerLevel * static_cast<float>(level - kFirstAssembled),
                                      kHighestWantedDeck - 0.16f * static_cast<float>(level % 11));
        const float fitting = tallestFitting(length, leap, gap);
        const float height = wanted <= fitting ? wanted : fitting - 0.2f * static_cast<float>(level % 7);
        if (height < kLowestDeck) continue;
        PieceRise rise = riseOf(height, leap, gap);
        // What the ramps leave of the stretch goes to the deck, up to a length that still reads as a deck
        // and not a road on stilts.
        const float spare = length - (rise.end() - rise.along);
        const float extra = std::min(spare * 0.6f, (leap ? 30.0f : 40.0f) + 10.0f * draws.next());
        rise.deck += extra;
        rise.leg = room.leg;
        // Early or late in the stretch, so the hazards' stretch lies before it on some levels, after on others.
        const float slack = room.length() - (rise.end() - rise.along);
        rise.along = room.from + slack * (draws.next() < 0.5f ? 0.1f * draws.next() : 1.0f - 0.1f * draws.next());
        rises.push_back(rise);
    }
    return rises;
}

// A checkpoint after every pad the truck turns on where its leg has room for one (always on the first,
// after the junction with the piece before), and one past the way down of every rise; none just before a
// leap. On clear road only, so no gate stands on another piece's road. A piece that has room for none of
// these gets one after its last rise, or midway along its longest clear stretch.
std::vector<PieceCheckpoint> chooseCheckpoints(const PieceLayout& layout, const std::vector<Room>& clear,
                                               const std::vector<PieceRise>& rises) {
    std::vector<PieceCheckpoint> checkpoints;
    const auto onClearRoad = [&](int leg, float along) {
        return std::any_of(clear.begin(), clear.end(),
                           [&](const Room& r) { return r.leg == leg && along >= r.from && along <= r.to; });
    };
    const auto risesNear = [&](int leg, float along) {
        return std::any_of(rises.begin(), rises.end(), [&](const PieceRise& r) {
            return r.leg == leg && along > r.along - (r.leaps() ? kCheckpointBeforeLeap : 2.0f) &&
                   along < r.end() + 2.0f;
        });
    };
    const int legs = static_cast<int>(layout.path.size()) - 1;
    for (int leg = 0; leg < legs; ++leg) {
        const float length = legLength(layout, leg);
        if (leg > 0 && length < kLegWithCheckpoint) continue;
        // A short leg between two pads has its checkpoint midway.
        const float along = std::min(kPadSize / 2 + kCheckpointAfterPad, length / 2);
        if (onClearRoad(leg, along) && !risesNear(leg, along)) checkpoints.push_back({leg, along});
    }
    for (const PieceRise& rise : rises) {
        const float along = rise.end() + kCheckpointAfterRise;
        if (along < legLength(layout, rise.leg) - kPadSize / 2 - 2.0f && onClearRoad(rise.leg, along))
            checkpoints.push_back({rise.leg, along});
    }
    if (checkpoints.empty()) {
        for (const Room& r : clear) {
            float along = (r.from + r.to) / 2;
            for (const PieceRise& rise : rises)
                if (rise.leg == r.leg && rise.end() < r.to) along = std::max(along, std::min(r.to, rise.end() + 2.0f));
            if (!risesNear(r.leg, along)) {
                checkpoints = {{r.leg, along}};
                break;
            }
        }
    }
    std::sort(checkpoints.begin(), checkpoints.end(), [](const PieceCheckpoint& x, const PieceCheckpoint& y) {
        return x.leg != y.leg ? x.leg < y.leg : x.along < y.along;
    });
    return checkpoints;
}

// Whether a moving hazard at `along` would stand where a truck revived at a checkpoint from rest has too
// little road to time it, or inside that checkpoint's gate.
bool justPastACheckpoint(const std::vector<PieceCheckpoint>& checkpoints, int leg, float along) {
    return std::any_of(checkpoints.begin(), checkpoints.end(), [&](const PieceCheckpoint& c) {
        return c.leg == leg && along > c.along - kHazardSlowAfter - 4.0f && along < c.along + kCheckpointBeforeHazard;
    });
}

// The height of the deck at `along` on `leg`, 0 off the decks.
float deckUnder(const std::vector<PieceRise>& rises, int leg, float along) {
    for (const PieceRise& r : rises)
        if (r.leg == leg && along >= r.along + r.climb && along <= r.deckEnd()) return r.height;
    return 0.0f;
}

// A leg that rises has its leap (or its deck) for a stunt: a kicker of the plain road there goes.
bool underARise(const std::vector<PieceRise>& rises, const PieceFeature& jump) {
    return std::any_of(rises.begin(), rises.end(), [&](const PieceRise& r) { return r.leg == jump.leg; });
}

}  // namespace

float RoadSpan::heightAt(float along) const {
    if (water) return 0.0f;
    const float t = length() > 0.0f ? std::clamp((along - from) / length(), 0.0f, 1.0f) : 0.0f;
    return startHeight + (endHeight - startHeight) * t;
}

std::vector<RoadSpan> roadProfile(const PieceLayout& layout, const PieceDressing& dressing, int leg) {
    std::vector<PieceRise> rises;
    for (const PieceRise& r : dressing.rises)
        if (r.leg == leg) rises.push_back(r);
    std::sort(rises.begin(), rises.end(), [](const PieceRise& x, const PieceRise& y) { return x.along < y.along; });
    std::vector<RoadSpan> spans;
    float at = 0.0f;
    const auto add = [&](float length, float from, float to, bool water) {
        if (length <= 0.0f) return;
        spans.push_back({at, at + length, from, to, water});
        at += length;
    };
    for (const PieceRise& r : rises) {
        add(r.along - at, 0.0f, 0.0f, false);
        add(r.climb, 0.0f, r.height, false);
        add(r.deck, r.height, r.height, false);
        if (r.leaps()) {
            add(r.gap, 0.0f, 0.0f, true);
            add(r.descent, r.landingTop, 0.0f, false);
        } else {
            add(r.descent, r.height, 0.0f, false);
        }
    }
    add(legLength(layout, leg) - at, 0.0f, 0.0f, false);
    return spans;
}

float roadHeight(const std::vector<RoadSpan>& profile, float along) {
    for (const RoadSpan& span : profile)
        if (along <= span.to) return span.heightAt(along);
    return 0.0f;
}

PieceDressing dressPiece(const PieceLayout& layout, const CoursePlan& plan) {
    const int level = plan.level;
    PieceDressing dressing;
    dressing.jumps = layout.jumps;
    if (level < kFirstAssembled || level > kLastAssembled) return dressing;
    const int piece = static_cast<int>(layout.code);
    const float hardness =
        static_cast<float>(level - kFirstAssembled) / static_cast<float>(kLastAssembled - kFirstAssembled);
    Draws draws(level, piece);
    const std::vector<Room> clear = clearRoom(plan, piece);
    dressing.rises = chooseRises(layout, clear, level, hardness, assembledLoad(level).has_value(), draws);
    dressing.jumps.clear();
    for (const PieceFeature& jump : dressedJumps(layout, hardness, draws))
        if (!underARise(dressing.rises, jump)) dressing.jumps.push_back(jump);
    for (const PieceRise& rise : dressing.rises)
        if (rise.leaps())
            dressing.jumps.push_back({rise.leg, rise.deckEnd() - kKickerLength, kKickerRise, kKickerLength, rise.height});
    // Gates, hazards and obstacles keep off the other roads by less than a raised road does: a hazard that
    // still comes too near is taken away once the course stands.
    const std::vector<Room> open = clearRoom(plan, piece, kGateFromOtherRoads);
    // The piece's first checkpoint stands whatever comes; the others give way to the hazards placed
    // after it, as a hazard gives way to a checkpoint just before it.
    const std::vector<PieceCheckpoint> candidates = chooseCheckpoints(layout, open, dressing.rises);
    dressing.checkpoints.assign(candidates.begin(), candidates.begin() + (candidates.empty() ? 0 : 1));

    // Moving hazards: one a piece on the first levels, up to four on the last (as many as its clear
    // stretches and long decks hold); crushers join the hammers and sliders from level 55.
    std::vector<Room> hazardRooms = roomsOf(layout, wholeLegs(layout), takenBy(dressing, kHazardRunUp, kHazardLanding),
                                            kHazardAfterEntry, kHazardBeforeCorner);
    for (const PieceRise& rise : dressing.rises) {
        // Before a leap the truck needs the deck's last stretch to take up speed for the kicker again.
        const float before = rise.leaps() ? kHazardBeforeKicker : kHazardOnDeckFromEnds;
        if (rise.deck >= kHazardAfterClimb + before + 4.0f)
            hazardRooms.push_back({rise.leg, rise.along + rise.climb + kHazardAfterClimb, rise.deckEnd() - before});
    }
    const int movers = static_cast<int>(1.0f + 3.5f * hardness + 0.8f * draws.next());
    const int kinds = level < 55 ? 2 : 3;
    // Every spot of the rooms a few metres apart is a candidate, taken in turn from one the draw picks,
    // so the rooms hold as many as their length allows.
    const std::vector<std::pair<int, float>> spots = spotsAlong(hazardRooms, kHazardCandidateStep);
    const size_t first = spots.empty() ? 0 : static_cast<size_t>(draws.next() * static_cast<float>(spots.size()));
    int placed = 0;
    for (size_t n = 0; n < spots.size() && placed < movers; ++n) {
        const auto [leg, along] = spots[(first + n) % spots.size()];
        const Mover kind = static_cast<Mover>(std::min(kinds - 1, static_cast<int>(draws.next() * kinds)));
        const float u = draws.next();
        if (near(dressing.hazards, leg, along, kHazardSpacing, true)) continue;
        if (kind == Mover::Crusher && shortOfAJump(dressing.jumps, leg, along, kCrusherRunUp)) continue;
        if (justPastACheckpoint(dressing.checkpoints, leg, along)) continue;
        const Vec3 at = pointOn(layout, leg, along, 0.0f) + Vec3(0, deckUnder(dressing.rises, leg, along), 0);
        PieceHazard hazard = mover(kind, at, headingAlong(layout, leg), hardness, u);
        hazard.leg = leg;
        hazard.along = along;
        for (const PieceHazard& other : dressing.hazards)
            if (other.moves() && other.leg == leg && std::abs(other.along - along) < kGauntletReach &&
                std::abs(other.obstacle.motion.period - hazard.obstacle.motion.period) < kLockstep)
                hazard.obstacle.motion.period = other.obstacle.motion.period + 2 * kLockstep;
        dressing.hazards.push_back(hazard);
        ++placed;
    }

    for (size_t n = 1; n < candidates.size(); ++n) {
        const PieceCheckpoint& c = candidates[n];
        const bool shortOfAHazard = std::any_of(dressing.hazards.begin(), dressing.hazards.end(), [&](const PieceHazard& h) {
            return h.moves() && justPastACheckpoint({c}, h.leg, h.along);
        });
        if (!shortOfAHazard) dressing.checkpoints.push_back(c);
    }

    // Standing obstacles at the kerb, one to four a piece, on either side, clear of the moving ones.
    const std::vector<Room> rooms =
        roomsOf(layout, open, takenBy(dressing, kRunUp, kLanding), kAfterCorner, kBeforeCorner);
    const int count = 1 + static_cast<int>(hardness * 3.5f + draws.next());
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
