/*
 * Builds one level's course by loading the driving scene in an engine of its own, then reads the
 * result back out of the world as JSON. The level and truck are stored as preferences before the
 * load, so the scene's setup finds them there. No frame is run here, so positions and headings are
 * those the setup left.
 */
#include "CourseCommand.h"

#include <nlohmann/json.hpp>

#include "Scenes.h"
#include "driving/FinishLine.h"
#include "driving/GameManager.h"
#include "assembly/LevelGenerator.h"
#include "assembly/LevelRecipes.h"
#include "assembly/Track.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

using nlohmann::ordered_json;

ordered_json point(const engine::Vec3& p) { return ordered_json::array({p.x, p.y, p.z}); }

// A missing object becomes JSON null, so its key is printed either way.
ordered_json pose(const engine::GameObject* object) {
    if (!object) return nullptr;
    return {{"position", point(object->transform().position())}, {"heading", object->transform().eulerAngles().y}};
}

const char* kindName(CourseKind kind) {
    switch (kind) {
        case CourseKind::HandBuilt: return "hand-built";
        case CourseKind::Assembled: return "assembled";
        case CourseKind::None: return "none";
    }
    return "none";
}

}  // namespace

int printCourse(int level, std::ostream& out) {
    engine::Log::setEchoToStderr(false);
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    content::registerScenes(engine.scenes());
    engine.prefs().setInt("LevelNo", level);
    engine.prefs().setInt("SelectedCar", 0);
    engine.scenes().loadNow(*engine.scenes().indexOf(content::DrivingScene));

    ordered_json course = {{"level", level}, {"kind", kindName(courseKind(level))}, {"pieces", ordered_json::array()}};
    const engine::GameObject* finish = nullptr;
    const engine::GameObject* start = nullptr;
    // The generator's pieces count only on an assembled level. On other kinds the finish is looked
    // up in the scene and start stays null, so pieces prints as [] and stpoint as null.
    if (auto* generator = engine.world().findObjectOfType<LevelGenerator>(); generator && courseKind(level) == CourseKind::Assembled) {
        for (const auto& made : generator->madePieces()) {
            // A piece whose copy is gone is left out, so the array can be shorter than the
            // generator's list.
            if (!made.copy) continue;
            const Track* track = made.copy->getComponent<Track>();
            course["pieces"].push_back({{"template", made.templateIndex},
                                        {"code", codeName(track->val)},
                                        {"position", point(made.copy->transform().position())},
                                        {"heading", made.copy->transform().eulerAngles().y},
                                        {"entry", point(track->startpoint->transform().position())},
                                        {"exit", point(track->endpoint->transform().position())}});
        }
        finish = generator->madeFinishLine();
        start = generator->madeStpoint();
    } else if (auto* line = engine.world().findObjectOfType<FinishLine>()) {
        finish = &line->gameObject();
    }
    // finish and start point into the world, so they are read before it is cleared.
    course["finish"] = pose(finish);
    course["stpoint"] = pose(start);
    out << course.dump() << '\n';
    engine.world().clear();
    return 0;
}
