/*
 * Keeps one run's outcome and its clock, which adds up over attempts. truckMoved starts the clock,
 * decide stops it and banks the reading, and revive reopens the outcome for the next attempt.
 */
#include "driving/LevelRun.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "profile/Progress.h"

LevelRun::LevelRun(int32_t levelNo) : levelNo_(levelNo), courseKind_(::courseKind(levelNo)) {}

LevelRun LevelRun::fromSavedState() { return LevelRun(Progress::level()); }

int32_t LevelRun::handBuiltCourse() const { return courseKind_ == CourseKind::HandBuilt ? courseLevel(levelNo_) : 0; }

bool LevelRun::decide(Outcome outcome, double gameTime) {
    // A level with no course (past the last one) has nothing to finish and nothing to fail.
    if (decided() || outcome == Outcome::None || courseKind_ == CourseKind::None) return false;
    outcome_ = outcome;
    decidedAt_ = gameTime;
    // Reads the clock while clockFrom_ still holds its start; clearing that first would lose this
    // attempt's seconds. With 20 s banked and a start at 50, a decision at 65 banks 35.
    banked_ = clockSeconds(gameTime);
    clockFrom_ = -1.0;
    return true;
}

void LevelRun::truckMoved(double gameTime) {
    if (!clockRunning() && !decided() && courseKind_ != CourseKind::None) clockFrom_ = gameTime;
}

double LevelRun::clockSeconds(double gameTime) const {
    return banked_ + (clockRunning() ? std::max(0.0, gameTime - clockFrom_) : 0.0);
}

void LevelRun::revive() {
    if (outcome_ == Outcome::Completed) return;
    // banked_ is left alone, so the seconds of failed attempts count toward the final time.
    outcome_ = Outcome::None;
    decidedAt_ = 0.0;
    crashReported_ = false;
    resultShown_ = false;
    ++attempt_;
}

bool LevelRun::takeCompletionReward() {
    if (outcome_ != Outcome::Completed || rewarded_) return false;
    rewarded_ = true;
    return true;
}
