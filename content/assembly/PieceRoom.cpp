/*
 * Works out where a level's pieces lie seen from above, then which stretches of a piece's legs
 * stay clear of everything else there. planCourse runs the level generator in a throwaway world
 * and keeps plain world coordinates, so its plan outlives that world. clearRoom takes the plan,
 * walks each leg in steps, and asks crowded about every sample in every place the piece is used.
 * Legs and distances come back in the piece's own terms, so one answer serves all its copies.
 */
#include "assembly/PieceRoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "assembly/LevelGenerator.h"
#include "assembly/LevelRecipes.h"
#include "assembly/PieceLayout.h"
#include "assembly/Track.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;

// The road's concrete body is this wide (the asphalt and the kerbs on it), the pads this square.
constexpr float kBodyHalfWidth = kRoadWidth / 2 + 0.6f;
constexpr float kPadHalf = kPadSize / 2;
// The finish line's square.
constexpr float kFinishHalf = 6.0f;
// Room is measured every metre along a leg.
constexpr float kStep = 1.0f;

// Height is dropped and world z becomes the second coordinate, so roads that pass over one another
// count as meeting.
Vec2 flat(const Vec3& p) { return {p.x, p.z}; }

}  // namespace

// The assembler run on stand-ins: a root per piece with its code and an exit where the layout puts it.
CoursePlan planCourse(int level) {
    CoursePlan plan;
    plan.level = level;
    const auto recipe = pieceRecipe(level);
    if (!recipe) return plan;
    // The scheduler is built on the clock and the world on the scheduler, so this order of
    // declaration also tears them down safely, the world first.
    engine::Clock clock(std::make_unique<engine::FixedStepClockSource>(1.0));
    engine::RoutineScheduler routines(clock);
    engine::World world(routines);
    auto& generator = world.createObject("LevelGenerator").addComponent<LevelGenerator>();
    generator.startpint = &world.createObject("startpint");
    generator.startpint->transform().setPosition(assembledStart());
    generator.stoppoint = &world.createObject("stoppoint");
    generator.stoppoint->transform().setPosition(truckSpawnPosition());
    generator.stpoint = &world.createTemplate("stpoint");
    generator.finishline = &world.createTemplate("finishline");
    // Templates go into the list in index order, because the templateIndex read back below is used
    // to look up the layout again.
    for (int i = 0; i < 4; ++i) {
        const PieceLayout& layout = pieceLayout(i, level);
        engine::GameObject& root = world.createTemplate(std::string(codeName(layout.code)));
        engine::GameObject& exit = world.createObject("Exit", &root);
        exit.transform().setLocalPosition(layout.path.back());
        auto& track = root.addComponent<Track>();
        track.startpoint = &root;
        track.endpoint = &exit;
        track.val = layout.code;
        generator.list.emplace_back(&root);
    }
    if (recipe->third)
        generator.Generate1(recipe->first, recipe->second, *recipe->third);
    else
        generator.Generate(recipe->first, recipe->second);
    for (const auto& made : generator.madePieces()) {
        // Corners are stored in the piece's frame; the copy's transform turns and shifts them into
        // the world. A template copied twice gives two entries with the same index.
        std::vector<Vec2> corners;
        for (const Vec3& corner : pieceLayout(made.templateIndex, level).path)
            corners.push_back(flat(made.copy->transform().transformPoint(corner)));
        plan.pieces.push_back({made.templateIndex, std::move(corners)});
    }
    if (generator.madeStpoint()) plan.startPad = flat(generator.madeStpoint()->transform().position());
    if (generator.madeFinishLine()) plan.finish = flat(generator.madeFinishLine()->transform().position());
    return plan;
}

namespace {

// Distance from p to the segment, not to the endless line: with a (0,0), b (10,0) and p (13,4), t
// is clamped from 1.3 to 1 and the result is 5. A segment of no length counts as the point a.
float toStretch(const Vec2& p, const Vec2& a, const Vec2& b) {
    const Vec2 d = b - a;
    const float length2 = glm::dot(d, d);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, d) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + d * t));
}

// Zero inside the square, whose sides follow the world axes. With half 6 about the origin, (9,10)
// lies 3 and 4 outside, so 5 away.
float toSquare(const Vec2& p, const Vec2& centre, float half) {
    const Vec2 out = glm::max(glm::abs(p - centre) - Vec2(half), Vec2(0.0f));
    return glm::length(out);
}

// Whether a road at `p` would come nearer than `margin` to another piece's road or pads, or to the
// start pad or the finish.
bool crowded(const CoursePlan& plan, size_t self, const Vec2& p, float margin) {
    // The sample is on the road's middle, so its own half width joins the margin. Another road is
    // measured to its middle too and adds a second half width below; pads are measured to their
    // edge and do not. With a margin of 3.5, two road middles must be kRoadWidth + 4.7 apart.
    const float reach = kBodyHalfWidth + margin;
    if (toSquare(p, plan.startPad, kPadHalf) < reach || toSquare(p, plan.finish, kFinishHalf) < reach) return true;
    for (size_t k = 0; k < plan.pieces.size(); ++k) {
        // Skips by place in the plan, not by template, so a second copy of the same piece still
        // counts as another road.
        if (k == self) continue;
        const auto& corners = plan.pieces[k].corners;
        for (size_t i = 0; i + 1 < corners.size(); ++i)
            if (toStretch(p, corners[i], corners[i + 1]) < reach + kBodyHalfWidth) return true;
        for (const Vec2& corner : corners)
            if (toSquare(p, corner, kPadHalf) < reach) return true;
    }
    return false;
}

}  // namespace

std::vector<LegRoom> clearRoom(const CoursePlan& plan, int index, float margin) {
    const PieceLayout& layout = pieceLayout(index, plan.level);
    std::vector<LegRoom> room;
    bool used = false;
    for (const PlannedPiece& piece : plan.pieces) used = used || piece.index == index;
    if (!used) return room;
    for (int leg = 0; leg + 1 < static_cast<int>(layout.path.size()); ++leg) {
        const float length = glm::length(layout.path[static_cast<size_t>(leg + 1)] - layout.path[static_cast<size_t>(leg)]);
        // Off the piece's own pads: a leg's metres from one pad's edge to the next's.
        float from = -1.0f;
        // The small tolerance keeps a last sample that rounding would push past the far pad's
        // edge. A leg shorter than kPadSize gets no samples, hence no room.
        for (float s = kPadHalf; s <= length - kPadHalf + 1e-3f; s += kStep) {
            bool clear = true;
            for (size_t k = 0; k < plan.pieces.size() && clear; ++k) {
                if (plan.pieces[k].index != index) continue;
                const auto& corners = plan.pieces[k].corners;
                const Vec2 a = corners[static_cast<size_t>(leg)], b = corners[static_cast<size_t>(leg + 1)];
                // Copies may be turned differently, so the sample is placed by its share of the
                // leg, and one crowded copy rules it out for all.
                clear = !crowded(plan, k, a + (b - a) * (s / length), margin);
            }
            if (clear && from < 0.0f) from = s;
            // A run closes at a crowded sample or when the next step would leave the leg. Clear at
            // 10 to 14 and crowded at 15 gives 10 to 14; a lone clear sample has no length and is
            // dropped. Samples are positive, so -1 can mean that no run is open.
            if ((!clear || s + kStep > length - kPadHalf + 1e-3f) && from >= 0.0f) {
                const float to = clear ? s : s - kStep;
                if (to > from) room.push_back({leg, from, to});
                from = -1.0f;
            }
        }
    }
    return room;
}

}  // namespace content
