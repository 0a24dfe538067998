#pragma once
// The driving scene's controller. When the scene's objects are created it sets the level up: game
// time running, a copy of the chosen truck, the course (a hand-built one, or one assembled from track
// pieces). During play it is the one place where the level's outcome is decided: the first of
// LevelComplete and LevelFail wins, and hands on to UIController's matching sequence.

#include <cstdint>
#include <vector>

#include "engine/Component.h"

class UIController;

// Every course carries an object of this name at its start: the revive point before any checkpoint.
inline constexpr const char* kStartRevivePoint = "Start revive point";

class GameManager : public engine::Behaviour<GameManager> {
public:
    std::vector<engine::Ref<engine::GameObject>> playerCars;
    std::vector<engine::Ref<engine::GameObject>> levels;
    int32_t levelNo = 1;
    int32_t activeCar = 0;
    engine::Ref<UIController> UC;
    engine::Ref<engine::GameObject> generator;
    bool isDebugging = false;

    void LevelComplete();
    void LevelFail();

    enum class Outcome { None, Completed, Failed };
    bool finished() const { return isFinished; }
    Outcome outcome() const { return outcome_; }
    // A revive opens the level's outcome again, so a later finish or crash can end it.
    void reopenOutcome() {
        isFinished = false;
        outcome_ = Outcome::None;
    }
    // The truck copy of this run, and the course copy of a hand-built level.
    engine::GameObject* playerTruck() const { return truck_.get(); }
    engine::GameObject* course() const { return course_.get(); }

    void awake() override;
    void start() override;

private:
    void buildCourse();
    void presetRevive();

    bool isFinished = false;
    Outcome outcome_ = Outcome::None;
    engine::Ref<engine::GameObject> truck_;
    engine::Ref<engine::GameObject> course_;
};
