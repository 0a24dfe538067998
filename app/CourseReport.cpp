#include "CourseReport.h"

#include <algorithm>
#include <optional>
#include <cmath>
#include <vector>
#include <cstdio>
#include <string>

#include "ads/AdsMode.h"
#include "LevelDrive.h"
#include "vehicle/VehicleController.h"
#include "driving/CourseGuidePath.h"
#include "driving/GameManager.h"
#include "driving/obstacles.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "assembly/LevelRecipes.h"

namespace {

struct LevelFigures {
    bool finished = false;
    float roadLength = 0.0f;
    double finishSeconds = 0.0;
    double longestAir = 0.0;
    float highestDeck = 0.0f;
    int hazards = 0;    // obstacles that move
    int obstacles = 0;  // obstacles that stand still (the sea not counted)
    int leaps = 0;      // times in the air for kLeap or longer
    int turns = 0;      // sharp turns on the way (a junction pad's)

    // Moving hazards weigh most (a window to time), then air time (a landing to hold), every leap after
    // the longest, the sharp turns (a truck has to brake for each and steer round it), height (a fall to
    // fear) and standing obstacles; the drive's length adds a little (README, course report).
    double difficulty() const {
        return 2.0 * hazards + 1.0 * obstacles + 2.0 * longestAir + 1.0 * std::max(0, leaps - 1) + 0.5 * turns +
               0.25 * highestDeck + finishSeconds / 30.0;
    }
};

// A leap: this long in the air. A sharp turn: the way turns this much within kTurnReach metres.
constexpr double kLeap = 0.7;
constexpr float kSharpTurn = 60.0f;
constexpr float kTurnReach = 24.0f;

// The way's sharp turns: where its heading over the next kTurnReach metres differs from the heading over
// the last by kSharpTurn or more, counted once per turn.
int sharpTurns(const std::vector<vehicle::GuidePoint>& path) {
    std::vector<engine::Vec2> points;
    for (const auto& p : path)
        if (points.empty() || glm::distance(points.back(), engine::Vec2(p.position.x, p.position.z)) > 0.5f)
            points.emplace_back(p.position.x, p.position.z);
    // The way's point `metres` from point i, ahead (+) or behind (-), found by walking it.
    auto walk = [&](size_t i, float metres) {
        engine::Vec2 at = points[i];
        const int step = metres > 0 ? 1 : -1;
        float left = std::abs(metres);
        for (int k = static_cast<int>(i); k + step >= 0 && k + step < static_cast<int>(points.size()); k += step) {
            const engine::Vec2 next = points[static_cast<size_t>(k + step)];
            const float d = glm::distance(at, next);
            if (d >= left) return at + (next - at) * (left / d);
            left -= d;
            at = next;
        }
        return at;
    };
    int turns = 0;
    bool inTurn = false;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const engine::Vec2 in = points[i] - walk(i, -kTurnReach), out = walk(i, kTurnReach) - points[i];
        if (glm::length(in) < 1.0f || glm::length(out) < 1.0f) continue;
        const float turn = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f)));
        const bool sharp = turn >= kSharpTurn;
        if (sharp && !inTurn) ++turns;
        inTurn = sharp;
    }
    return turns;
}

void countCourse(engine::World& world, LevelFigures& figures) {
    const auto path = currentGuidePath(world);
    for (size_t i = 1; i < path.size(); ++i) figures.roadLength += glm::distance(path[i - 1].position, path[i].position);
    figures.turns = sharpTurns(path);
    for (const obstacles* hazard : world.findObjectsOfType<obstacles>()) {
        const engine::GameObject& object = hazard->gameObject();
        if (object.tag() == kGroundTag || hazard->isLoadedObs) continue;
        const bool moves = object.getComponent<engine::Animator>() ||
                           (object.transform().parent() && object.transform().parent()->gameObject().getComponent<engine::Animator>());
        ++(moves ? figures.hazards : figures.obstacles);
    }
}

// Watches the truck after every frame: its time in the air and the heights it stood on.
class Recorder {
public:
    explicit Recorder(engine::Engine& engine) : engine_(engine) {}

    void afterFrame() {
        engine::World& world = engine_.world();
        if (!truck_) truck_ = engine::Ref<vehicle::VehicleController>(world.findObjectOfType<vehicle::VehicleController>());
        if (!level_) level_ = engine::Ref<GameManager>(world.findObjectOfType<GameManager>());
        if (!truck_ || !level_ || figures.finished || level_->finished()) {
            if (level_ && level_->finished() && !decided_) {
                decided_ = true;
                figures.finished = level_->outcome() == GameManager::Outcome::Completed;
                figures.finishSeconds = engine_.clock().time() - startTime_;
            }
            return;
        }
        const double now = engine_.clock().time();
        if (!started_) {
            started_ = true;
            countCourse(world, figures);
            startTime_ = now;
            startHeight_ = truck_->transform().position().y;
        }
        if (truck_->wheelsOnGround() == 0) {
            if (airSince_ < 0) airSince_ = now;
            figures.longestAir = std::max(figures.longestAir, now - airSince_);
        } else {
            if (airSince_ >= 0 && now - airSince_ >= kLeap) ++figures.leaps;
            airSince_ = -1;
            if (truck_->wheelsOnGround() >= 3)
                figures.highestDeck = std::max(figures.highestDeck, truck_->transform().position().y - startHeight_);
        }
    }

    LevelFigures figures;

private:
    engine::Engine& engine_;
    engine::Ref<vehicle::VehicleController> truck_;
    engine::Ref<GameManager> level_;
    bool started_ = false, decided_ = false;
    double startTime_ = 0.0, airSince_ = -1.0;
    float startHeight_ = 0.0f;
};

LevelFigures driveLevel(int level) {
    std::optional<Recorder> recorder;
    driveLevelHeadless(level, "", [&recorder](engine::Engine& engine) {
        if (!recorder) recorder.emplace(engine);
        recorder->afterFrame();
    });
    return recorder ? recorder->figures : LevelFigures{};
}

}  // namespace

int printCourseReport(std::ostream& out, int first, int last) {
    engine::Log::setEchoToStderr(false);
    // Adverts would only stand in the way of the drive being measured.
    ads::setMode(ads::AdsMode::Off);
    out << "level  kind        road_m  finish_s  air_s  leaps  turns  deck_m  hazards  obstacles  difficulty\n";
    int unfinished = 0;
    for (int level = first; level <= last; ++level) {
        if (courseKind(level) == CourseKind::None) {
            char line[96];
            std::snprintf(line, sizeof line, "%5d  none\n", level);
            out << line;
            continue;
        }
        const LevelFigures f = driveLevel(level);
        if (!f.finished) ++unfinished;
        char finish[16] = "DNF";
        if (f.finished) std::snprintf(finish, sizeof finish, "%.1f", f.finishSeconds);
        char line[160];
        std::snprintf(line, sizeof line, "%5d  %-10s %7.0f  %8s  %5.2f  %5d  %5d  %6.1f  %7d  %9d  %10.1f\n", level,
                      courseKind(level) == CourseKind::HandBuilt ? "hand-built" : "assembled", f.roadLength, finish,
                      f.longestAir, f.leaps, f.turns, f.highestDeck, f.hazards, f.obstacles, f.difficulty());
        out << line << std::flush;
    }
    return unfinished == 0 ? 0 : 1;
}
