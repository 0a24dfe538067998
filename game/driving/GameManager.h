#pragma once
// The driving scene's controller. When the scene's objects are created it sets the level up: game
// time running, a copy of the chosen truck, the course (a hand-built one, or one assembled from track
// pieces). During play it is the one place where the level's outcome is decided: the first of
// LevelComplete and LevelFail wins, and hands on to UIController's matching sequence.

#include <cstdint>
#include <optional>
#include <vector>

#include "driving/GhostTrack.h"
#include "driving/LevelResults.h"
#include "driving/LevelRunOwner.h"
#include "driving/reviveManager.h"

class UIController;

// Every course carries an object of this name at its start: the revive point before any checkpoint.
inline constexpr const char* kStartRevivePoint = "Start revive point";
// Every truck carries an object of this name at the middle of its bed's floor: a course's load is set
// down there, whichever truck plays.
inline constexpr const char* kLoadAnchor = "Load anchor";

class GameManager : public engine::Behaviour<GameManager, LevelRunOwner>, public ReviveWatcher {
public:
    std::vector<engine::Ref<engine::GameObject>> playerCars;
    std::vector<engine::Ref<engine::GameObject>> levels;
    int32_t levelNo = 1;
    int32_t activeCar = 0;
    engine::Ref<UIController> UC;
    engine::Ref<engine::GameObject> generator;
    bool isDebugging = false;
    // The level's silver and gold times, where it has them (the scene's data).
    std::optional<StarTargets> targets;

    void LevelComplete();
    void LevelFail();

    using Outcome = LevelRun::Outcome;
    // Set by the first outcome of the run (or of the attempt since the last revive).
    bool isFinished() const { return run_.decided(); }
    bool finished() const { return isFinished(); }
    Outcome outcome() const { return run_.outcome(); }

    // The run this scene plays. The scene's build may hand it over (it read the saved level to build
    // the course); otherwise setup reads it, or takes levelNo as placed when isDebugging is set.
    void beginRun(const LevelRun& run) {
        run_ = run;
        hasRun_ = true;
    }
    LevelRun& run() override { return run_; }
    const LevelRun& run() const override { return run_; }
    // What the completed run saved (its time, stars, whether it is the new best); none before.
    const std::optional<RunResult>& result() const { return result_; }
    // The run's poses so far, the ghost it leaves when it is the best.
    const GhostTrack& recording() const { return recording_; }
    // The truck copy of this run, and the course copy of a hand-built level.
    engine::GameObject* playerTruck() const { return truck_.get(); }
    engine::GameObject* course() const { return course_.get(); }

    void awake() override;
    void start() override;
    // Starts the run's clock at the first input that moves the truck, and records the truck's poses
    // while it runs.
    void update() override;
    // The revived truck carries its loads again, set down on its bed as at the start: a load left where
    // the crash happened would fall to the road and fail the run that the revive continues.
    void revived() override { loadTheBed(); }

private:
    void buildCourse();
    void presetRevive();
    void loadTheBed();

    void startClockOnMovingInput();

    LevelRun run_;
    bool hasRun_ = false;
    std::optional<RunResult> result_;
    GhostTrack recording_;
    engine::Ref<engine::GameObject> truck_;
    engine::Ref<engine::GameObject> course_;
};
