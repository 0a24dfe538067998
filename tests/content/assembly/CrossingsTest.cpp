// Where the pieces of an assembled course cross or meet, each keeps its dressing off the other's road:
// in every level 41 to 100, as the driving scene builds it, no kerb, centre dash, guard rail or hazard
// stands on the drivable surface of another piece (its road and pads as the physics has them), while
// the kerbs elsewhere stay; where a Uturn follows a left the moving hazards stay; the finish lies where
// only the last piece leads, clear of the way along every piece before it; a raised road stands over the
// sea only, never over another piece's road; and every piece carries a checkpoint, linked to the one
// before it along the course.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Scenes.h"
#include "assembly/LevelGenerator.h"
#include "assembly/Track.h"
#include "engine/EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/MeshRenderer.h"
#include "driving/reviveManager.h"
#include "driving/reviveTriggerPoint.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The ground a piece's road covers, seen from above: the triangles of its collider.
struct Surface {
    std::vector<std::array<Vec2, 3>> triangles;

    // Whether `p` lies on it, a few centimetres in from its edges: a kerb may stand flush against
    // another road.
    bool covers(const Vec3& p) const {
        constexpr float kInside = 0.05f;
        const Vec2 q(p.x, p.z);
        for (const auto& t : triangles) {
            float in[3];
            bool flat = false;
            for (int e = 0; e < 3; ++e) {
                const Vec2 a = t[static_cast<size_t>(e)], b = t[static_cast<size_t>((e + 1) % 3)];
                const float length = glm::length(b - a);
                flat = flat || length < 1e-4f;
                in[e] = length < 1e-4f ? 0.0f : ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) / length;
            }
            const float area = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x);
            // A wall of the road's body seen from above is a line: it covers nothing.
            if (flat || std::abs(area) < 1e-3f) continue;
            const float turn = area > 0 ? 1.0f : -1.0f;
            if (in[0] * turn > kInside && in[1] * turn > kInside && in[2] * turn > kInside) return true;
        }
        return false;
    }
};

Surface surfaceOf(const engine::GameObject& piece) {
    Surface s;
    const engine::GameObject* road = piece.findChild("Road");
    if (!road) return s;
    const auto* collider = road->getComponent<engine::MeshCollider>();
    if (!collider) return s;
    const auto& v = collider->vertices();
    const auto& i = collider->indices();
    for (size_t k = 0; k + 2 < i.size(); k += 3) {
        std::array<Vec2, 3> t;
        for (int j = 0; j < 3; ++j) {
            const Vec3 w = road->transform().transformPoint(v[i[k + static_cast<size_t>(j)]]);
            t[static_cast<size_t>(j)] = {w.x, w.z};
        }
        s.triangles.push_back(t);
    }
    return s;
}

bool startsWith(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

class CrossingsTest : public testing_support::EngineTest {
protected:
    CrossingsTest() : physics(eng()) { content::registerScenes(eng().scenes()); }
    const LevelGenerator& open(int level) {
        eng().prefs().setInt("LevelNo", level);
        eng().prefs().setInt("Tutorial", 1);
        eng().scenes().loadNow(1);
        frames(2);
        const auto* generator = world().findObjectOfType<LevelGenerator>();
        EXPECT_NE(generator, nullptr);
        return *generator;
    }
    ~CrossingsTest() override { engine_.reset(); }
    engine::PhysicsSystem physics;
};

// The runs of kerb a piece has (a template: all it was made with; a copy: those still standing).
int kerbRuns(const engine::GameObject& piece, bool standing) {
    int runs = 0;
    for (const engine::GameObject* part : piece.children())
        runs += startsWith(part->name(), "Kerbs ") && (!standing || part->activeInHierarchy());
    return runs;
}

TEST_F(CrossingsTest, NoKerbOrHazardStandsOnAnotherPiecesRoad) {
    int kerbsMade = 0, kerbsKept = 0, crossed = 0;
    for (int level = 41; level <= 100 && crossed < 10; ++level) {
        const LevelGenerator& generator = open(level);
        std::vector<const engine::GameObject*> pieces;
        for (const auto& made : generator.madePieces())
            if (made.copy) {
                pieces.push_back(made.copy.get());
                kerbsMade += kerbRuns(*generator.list[static_cast<size_t>(made.templateIndex)], false);
                kerbsKept += kerbRuns(*made.copy, true);
            }
        ASSERT_GE(pieces.size(), 2u) << "level " << level;
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = 0; j < pieces.size(); ++j) {
                if (i == j) continue;
                const Surface other = surfaceOf(*pieces[j]);
                for (const engine::GameObject* part : pieces[i]->children()) {
                    const bool kerb = startsWith(part->name(), "Kerbs ");
                    if (!part->activeInHierarchy() || (!kerb && !startsWith(part->name(), "Hazard "))) continue;
                    for (const auto* renderer : part->getComponentsInChildren<engine::MeshRenderer>()) {
                        bool on = false;
                        for (const Vec3& local : renderer->mesh()->positions) {
                            const Vec3 p = renderer->transform().transformPoint(local);
                            if (!other.covers(p)) continue;
                            on = true;
                            ADD_FAILURE() << "level " << level << ": " << pieces[i]->name() << "/" << part->name()
                                          << " stands on " << pieces[j]->name() << "'s road at " << p.x << ", " << p.z;
                            break;
                        }
                        crossed += on;
                    }
                }
            }
    }
    // Only the runs on a crossing go: most of every road keeps its kerbs.
    EXPECT_GT(kerbsKept, kerbsMade * 85 / 100) << kerbsKept << " of " << kerbsMade << " runs of kerb kept";
}

// The moving hazards a piece has (a template: all it was dressed with; a copy: those still standing).
int movingHazards(const engine::GameObject& piece, bool standing) {
    int count = 0;
    for (const engine::GameObject* part : piece.children())
        count += startsWith(part->name(), "Hazard ") && (!standing || part->activeInHierarchy()) &&
                 !part->getComponentsInChildren<engine::Animator>().empty();
    return count;
}

// The levels where a Uturn follows a left: the Uturn runs back beside the left's long stretch, and with
// the left as narrow as elsewhere their crossings took every moving hazard away (level 96 kept none).
TEST_F(CrossingsTest, WhereAUturnFollowsALeftTheMovingHazardsStay) {
    for (int level : {67, 76, 85, 91, 96, 97}) {
        const LevelGenerator& generator = open(level);
        int dressed = 0, kept = 0;
        for (const auto& made : generator.madePieces())
            if (made.copy) {
                dressed += movingHazards(*generator.list[static_cast<size_t>(made.templateIndex)], false);
                kept += movingHazards(*made.copy, true);
            }
        EXPECT_GT(kept, 0) << "level " << level << ": all " << dressed << " moving hazards cleared";
    }
}

// The nearest the truck comes, driving `way`, to the square from `low` to `high` (a finish trigger seen
// from above).
float nearestApproach(const std::vector<Vec3>& way, const Vec2& low, const Vec2& high) {
    float nearest = 1e9f;
    for (size_t i = 0; i + 1 < way.size(); ++i)
        for (float t = 0; t <= 1.0f; t += 0.01f) {
            const Vec3 p = glm::mix(way[i], way[i + 1], t);
            const Vec2 q(p.x, p.z);
            const Vec2 outside = glm::max(glm::max(low - q, q - high), Vec2(0.0f));
            nearest = std::min(nearest, glm::length(outside));
        }
    return nearest;
}

TEST_F(CrossingsTest, TheFinishIsReachedOnlyAtTheEndOfTheCourse) {
    // A truck on the way of an earlier piece keeps this far from the finish's trigger: its half width and
    // a swing out of line to spare.
    constexpr float kClear = 3.0f;
    for (int level = 41; level <= 100; ++level) {
        const LevelGenerator& generator = open(level);
        const engine::GameObject* finish = generator.madeFinishLine();
        ASSERT_NE(finish, nullptr) << "level " << level;
        const auto* trigger = finish->getComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        Vec2 low(1e9f), high(-1e9f);
        for (float x : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) {
                const Vec3 corner =
                    finish->transform().transformPoint(trigger->center() + trigger->size() * Vec3(x, 0, z));
                low = glm::min(low, Vec2(corner.x, corner.z));
                high = glm::max(high, Vec2(corner.x, corner.z));
            }
        const auto& made = generator.madePieces();
        for (size_t i = 0; i + 1 < made.size(); ++i) {
            const engine::GameObject& piece = *made[i].copy;
            const Track* track = piece.getComponent<Track>();
            ASSERT_NE(track, nullptr);
            std::vector<Vec3> way;
            for (const Vec3& point : track->guide) way.push_back(piece.transform().transformPoint(point));
            way.push_back(track->endpoint->transform().position());
            EXPECT_GE(nearestApproach(way, low, high), kClear)
                << "level " << level << ": the way along piece " << i + 1 << " (" << piece.name()
                << ") runs by the finish";
        }
    }
}

}  // namespace

TEST_F(CrossingsTest, ARaisedRoadStandsOverTheSeaAndEveryPieceHasACheckpoint) {
    constexpr float kRaised = 0.5f;
    int raisedLevels = 0;
    for (int level = 41; level <= 100; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelGenerator& generator = open(level);
        std::vector<const engine::GameObject*> pieces;
        for (const auto& made : generator.madePieces())
            if (made.copy) pieces.push_back(made.copy.get());
        ASSERT_GE(pieces.size(), 2u);
        std::vector<Surface> surfaces;
        for (const engine::GameObject* piece : pieces) surfaces.push_back(surfaceOf(*piece));
        bool raised = false;
        for (size_t a = 0; a < pieces.size(); ++a) {
            const engine::GameObject* road = pieces[a]->findChild("Road");
            ASSERT_NE(road, nullptr);
            const auto* collider = road->getComponent<engine::MeshCollider>();
            ASSERT_NE(collider, nullptr);
            // The raised road's corners, a metre apart at least: a body that stood over another road would
            // put many of them there.
            std::vector<Vec3> corners;
            for (const Vec3& v : collider->vertices()) {
                const Vec3 w = road->transform().transformPoint(v);
                if (w.y < kRaised) continue;
                const bool seen = std::any_of(corners.begin(), corners.end(), [&](const Vec3& c) {
                    return std::abs(c.x - w.x) < 1.0f && std::abs(c.z - w.z) < 1.0f;
                });
                if (!seen) corners.push_back(w);
            }
            raised = raised || !corners.empty();
            for (const Vec3& w : corners)
                for (size_t b = 0; b < pieces.size(); ++b) {
                    if (b == a) continue;
                    ASSERT_FALSE(surfaces[b].covers(w))
                        << "piece " << a << " stands " << w.y << " m up over piece " << b << "'s road at " << w.x << ", "
                        << w.z;
                }
        }
        raisedLevels += raised;

        // Along the course, each checkpoint removes the one before it, the last of the piece before
        // for a piece's first, and reports to the scene's revive manager.
        const auto* revive = world().findObjectOfType<reviveManager>();
        const engine::GameObject* previous = nullptr;
        for (size_t a = 0; a < pieces.size(); ++a) {
            const auto checkpoints = pieces[a]->getComponentsInChildren<reviveTriggerPoint>();
            EXPECT_GE(checkpoints.size(), 1u) << "piece " << a << " has no checkpoint";
            for (const reviveTriggerPoint* checkpoint : checkpoints) {
                EXPECT_EQ(checkpoint->previousPosition.get(), previous) << "piece " << a;
                EXPECT_EQ(checkpoint->Rm.get(), revive);
                previous = &checkpoint->gameObject();
            }
        }
    }
    EXPECT_GE(raisedLevels, 55) << "most assembled levels have a raised road";
}
