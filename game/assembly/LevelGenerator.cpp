/*
 * Assembles a course of two or three track pieces by posing the templates in `list` and copying
 * each once it stands right. Each later piece has its start point moved to the end point of the
 * piece before it, then takes its heading from tables keyed by the pieces' direction codes. The
 * finish line template is turned along with them and copied last, at the last piece's end point.
 * The order matters throughout: a template must be in its final pose before it is copied, and a
 * piece must be placed and turned before its end point is read.
 */
#include "assembly/LevelGenerator.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using C = CheckTrack;

struct SecondPieceTurn {
    C first, second;
    float secondHeading, finishHeading;
};

// Stage 1: keyed by the codes of the first and second piece.
constexpr SecondPieceTurn kStage1[] = {
    {C::left, C::right, 90, 90},      {C::left, C::straight, 0, 0},      {C::left, C::Uturn, 180, 0},
    {C::right, C::left, 90, 0},       {C::right, C::straight, 180, 0},   {C::right, C::Uturn, 0, 0},
    {C::straight, C::left, 0, 0},     {C::straight, C::right, 180, 0},   {C::straight, C::Uturn, -90, 90},
    {C::Uturn, C::left, -180, 0},     {C::Uturn, C::right, 0, 0},        {C::Uturn, C::straight, -90, 90},
};

// One row for each triple in which no code follows itself, 4 x 3 x 3 = 36. The second piece's
// heading is not repeated here, as it comes from stage 1. Where a position is given, it overrides
// the place the third piece got from joining its start point to the second piece's end.
struct ThirdPieceTurn {
    C first, second, third;
    std::optional<Vec3> position;
    float thirdHeading, finishHeading;
};

// Marks a row that leaves the third piece where it is and only turns it.
constexpr std::nullopt_t kStay = std::nullopt;

// Stage 2: keyed by all three codes. The positions are world coordinates of the driving scene's layout.
const ThirdPieceTurn kStage2[] = {
    {C::left, C::right, C::left, kStay, 0, 0},
    {C::left, C::right, C::straight, kStay, 90, 90},
    {C::left, C::right, C::Uturn, kStay, -90, 90},
    {C::left, C::straight, C::left, Vec3(-22.62f, 0, 17.59f), -90, 90},
    {C::left, C::straight, C::right, Vec3(-26.01f, 0, 17.59f), 90, 90},
    {C::left, C::straight, C::Uturn, kStay, -90, 90},
    {C::left, C::Uturn, C::left, Vec3(-8.83f, 0, 10.99f), -180, 0},
    {C::left, C::Uturn, C::right, Vec3(-8.88f, 0, 9.62f), 0, 0},
    {C::left, C::Uturn, C::straight, Vec3(-7.89f, 0, 9.01f), -90, 90},
    {C::right, C::left, C::right, kStay, 180, 0},
    {C::right, C::left, C::straight, kStay, 90, 90},
    {C::right, C::left, C::Uturn, kStay, -90, 90},
    {C::right, C::straight, C::left, kStay, 90, 90},
    {C::right, C::straight, C::right, kStay, -90, 90},
    {C::right, C::straight, C::Uturn, Vec3(29.7f, 0, 14.38f), 0, 0},
    {C::right, C::Uturn, C::left, kStay, -180, 0},
    {C::right, C::Uturn, C::right, kStay, 0, 0},
    {C::right, C::Uturn, C::straight, kStay, -90, 90},
    {C::straight, C::left, C::right, kStay, 90, 90},
    {C::straight, C::left, C::straight, kStay, 0, 0},
    {C::straight, C::left, C::Uturn, kStay, 180, 0},
    {C::straight, C::right, C::left, kStay, 90, 90},
    {C::straight, C::right, C::straight, kStay, 180, 0},
    {C::straight, C::right, C::Uturn, kStay, 0, 0},
    {C::straight, C::Uturn, C::left, kStay, -180, 0},
    {C::straight, C::Uturn, C::right, kStay, 0, 0},
    {C::straight, C::Uturn, C::straight, kStay, -90, 90},
    {C::Uturn, C::left, C::right, kStay, -90, 90},
    {C::Uturn, C::left, C::straight, kStay, 180, 0},
    {C::Uturn, C::left, C::Uturn, kStay, 0, 0},
    {C::Uturn, C::right, C::left, kStay, -90, 90},
    {C::Uturn, C::right, C::straight, kStay, 0, 0},
    {C::Uturn, C::right, C::Uturn, Vec3(-10.94f, 0, -3.66f), 180, 0},
    {C::Uturn, C::straight, C::left, kStay, 180, 0},
    {C::Uturn, C::straight, C::right, kStay, 0, 0},
    {C::Uturn, C::straight, C::Uturn, kStay, 90, 90},
};

// A heading about the vertical axis, pitch and roll zero, replacing the previous rotation.
void turnTo(GameObject& object, float heading) { object.transform().setEulerAngles({0, heading, 0}); }

void moveTo(GameObject& object, const Vec3& position) { object.transform().setPosition(position); }

}  // namespace

// The first piece has no predecessor, so its own code alone decides its heading. The result is
// empty for a value outside the four codes, which an enum stored as an integer can hold, and the
// callers then stop.
std::optional<float> firstPieceHeading(CheckTrack code) {
    switch (code) {
        case CheckTrack::left: return 0.0f;
        case CheckTrack::right: return 180.0f;
        case CheckTrack::straight: return 90.0f;
        case CheckTrack::Uturn: return -90.0f;
    }
    return std::nullopt;
}

// Returns null for an index outside the list, an empty slot, or a piece without a Track or either
// of its end markers. Callers that got a piece can therefore use startpoint and endpoint without
// testing them.
Track* LevelGenerator::piece(int32_t index) const {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !list[index]) return nullptr;
    Track* track = list[index]->getComponent<Track>();
    return track && track->startpoint && track->endpoint ? track : nullptr;
}

// Needs an index that piece() accepts, as the result is used unchecked; both generating methods
// test theirs beforehand. The index is recorded with the copy, and the Ref lets readers of
// madePieces_ test whether the copy is still there.
void LevelGenerator::copyPiece(int32_t index) {
    GameObject& copy = gameObject().world().instantiate(piece(index)->gameObject());
    madePieces_.push_back({index, engine::Ref<GameObject>(copy)});
}

// Sets only the position. The heading is the one Rot left on the template, so Rot has to run
// first.
void LevelGenerator::copyFinishLineAt(const Track& last) {
    moveTo(*finishline, last.endpoint->transform().position());
    madeFinishLine_ = &gameObject().world().instantiate(*finishline);
}

void LevelGenerator::copyStpoint() {
    moveTo(*stpoint, stoppoint->transform().position());
    madeStpoint_ = &gameObject().world().instantiate(*stpoint);
}

// The arguments are indexes into `list`; the codes that choose the headings come from the pieces'
// own `val`.
void LevelGenerator::Generate(int32_t first, int32_t second) {
    a = first;
    b = second;
    // Cleared before the checks, so a call that fails does not leave an earlier course's pieces on
    // record.
    madePieces_.clear();
    Track* one = piece(a);
    Track* two = piece(b);
    if (!one || !two || !startpint || !stoppoint || !stpoint || !finishline) {
        engine::Log::error("LevelGenerator: the course's pieces or markers are missing");
        return;
    }
    moveTo(one->gameObject(), startpint->transform().position());
    copyStpoint();
    const auto heading = firstPieceHeading(one->val);
    // The start pad is already copied here, so an unknown code leaves the pad without any pieces.
    if (!heading) return;
    turnTo(one->gameObject(), *heading);
    copyPiece(a);
    // The end point is read only now that the first piece has its place and heading; read earlier,
    // it would give the joint of the old pose.
    moveTo(*two->startpoint, one->endpoint->transform().position());
    Rot();
    copyPiece(b);
    copyFinishLineAt(*two);
}

void LevelGenerator::StartPadAlone() {
    madePieces_.clear();
    if (!stoppoint || !stpoint) {
        engine::Log::error("LevelGenerator: the start pad or its marker is missing");
        return;
    }
    copyStpoint();
}

// Works like Generate with one more joint, but tests the first heading before anything is copied,
// so an unknown code leaves no new start pad either.
void LevelGenerator::Generate1(int32_t first, int32_t second, int32_t third) {
    a = first;
    b = second;
    c = third;
    madePieces_.clear();
    Track* one = piece(a);
    Track* two = piece(b);
    Track* three = piece(c);
    if (!one || !two || !three || !startpint || !stoppoint || !stpoint || !finishline) {
        engine::Log::error("LevelGenerator: the course's pieces or markers are missing");
        return;
    }
    const auto heading = firstPieceHeading(one->val);
    if (!heading) return;
    turnTo(one->gameObject(), *heading);
    copyStpoint();
    moveTo(one->gameObject(), startpint->transform().position());
    copyPiece(a);
    moveTo(*two->startpoint, one->endpoint->transform().position());
    // The second piece needs its heading before it is copied and before its end point places the
    // third. This call already poses the third piece too, but the move below shifts its start
    // point afterwards.
    Rot();
    copyPiece(b);
    moveTo(*three->startpoint, two->endpoint->transform().position());
    // The same settings again: now they reach the third piece after its move, and the finish line.
    Rot();
    copyPiece(c);
    copyFinishLineAt(*three);
}

// Applies the table settings for the codes of the current pieces, and changes templates only,
// never copies. Since headings and positions are absolute, calling it twice does not add up. Left,
// straight, left gives the second piece 0, then the third (-22.62, 0, 17.59) and -90.
void LevelGenerator::Rot() {
    Track* one = piece(a);
    Track* two = piece(b);
    if (!one || !two || !finishline) return;
    const CheckTrack first = one->val;
    const CheckTrack second = two->val;
    // Equal neighbours and unknown codes have no row, so nothing is turned and the templates keep
    // the headings they had.
    if (first == second || !isKnownCode(first) || !isKnownCode(second)) return;
    for (const SecondPieceTurn& row : kStage1) {
        if (row.first != first || row.second != second) continue;
        turnTo(two->gameObject(), row.secondHeading);
        turnTo(*finishline, row.finishHeading);
        break;
    }
    // The two-piece course also comes here, with whatever `c` holds.
    Track* three = piece(c);
    if (!three) return;
    const CheckTrack third = three->val;
    if (third == second || !isKnownCode(third)) return;
    for (const ThirdPieceTurn& row : kStage2) {
        if (row.first != first || row.second != second || row.third != third) continue;
        if (row.position) moveTo(three->gameObject(), *row.position);
        turnTo(three->gameObject(), row.thirdHeading);
        // Replaces the finish heading stage 1 has just set: for left, straight, left it goes from
        // 0 to 90.
        turnTo(*finishline, row.finishHeading);
        break;
    }
}
