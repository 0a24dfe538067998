#pragma once
// One run of a level, from the driving scene's load to its end: which level is played (read once from
// the saved state), which kind of course it has, and its outcome. The level controller owns it; the
// flow controller, the obstacles, the finish line, the revive and the course build read it instead of
// keeping flags of their own, so a revive resets the run in exactly one place.
//
// A run is made of attempts: the first starts with the scene, and every revive starts another. What
// happened in an earlier attempt (a hazard still blinking from the crash that led to the revive) can
// no longer decide the run.

#include <cstdint>

#include "assembly/LevelRecipes.h"

class LevelRun {
public:
    enum class Outcome { None, Completed, Failed };

    explicit LevelRun(int32_t levelNo = 1);
    // The level stored under "LevelNo" (absent = 0).
    static LevelRun fromSavedState();

    int32_t levelNo() const { return levelNo_; }
    CourseKind courseKind() const { return courseKind_; }
    // The hand-built course this run plays (1 to 40), or 0 when it plays none.
    int32_t handBuiltCourse() const;

    // The first outcome of an attempt decides it; false when the run was already decided, and always
    // for a level without a course.
    bool decide(Outcome outcome, double gameTime);
    bool decided() const { return outcome_ != Outcome::None; }
    Outcome outcome() const { return outcome_; }
    // Game time at the decision (0 while undecided), and at the start of the run.
    double decidedAt() const { return decidedAt_; }
    double startedAt() const { return startedAt_; }
    void start(double gameTime) { startedAt_ = gameTime; }

    // The run's clock, the time a player is judged by: it runs from the first input that moves the
    // truck, in game time (so not while paused or under an advert), stops when an attempt is decided
    // and runs on from the first moving input after a revive (the crash panel does not count).
    void truckMoved(double gameTime);
    bool clockRunning() const { return clockFrom_ >= 0.0; }
    double clockSeconds(double gameTime) const;
    // The clock's reading at the decision: the time of a completed run.
    double runSeconds() const { return banked_; }

    // A hazard has reported the crash of this attempt; no hazard reacts again until a revive.
    bool crashReported() const { return crashReported_; }
    void reportCrash() { crashReported_ = true; }

    // A result panel (complete or fail) has been shown for this attempt.
    bool resultShown() const { return resultShown_; }
    void showResult() { resultShown_ = true; }

    int attempt() const { return attempt_; }
    // The run goes on after a crash: outcome, crash report and result panel open again, a new attempt.
    // A completed run is the player's and stays completed.
    void revive();

    // True exactly once, after the run was completed: the caller pays the coins and records the
    // progress. Whoever comes first (the complete panel, or the scene being left during the end wait)
    // settles it.
    bool takeCompletionReward();

private:
    int32_t levelNo_;
    CourseKind courseKind_;
    Outcome outcome_ = Outcome::None;
    double decidedAt_ = 0.0;
    double startedAt_ = 0.0;
    double clockFrom_ = -1.0;  // game time the clock last started at; < 0 while it stands
    double banked_ = 0.0;      // seconds counted before that
    bool crashReported_ = false;
    bool resultShown_ = false;
    bool rewarded_ = false;
    int attempt_ = 0;
};
