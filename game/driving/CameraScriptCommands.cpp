/*
 * Registers script commands that measure the driving camera or drive the truck to a chosen moment.
 * Watching puts a CameraWatch into the world, and the clearance check later reads its findings, so
 * the watch has to be started first in the same scene. The elevation check needs no watch, as it
 * measures the current frame's positions directly. Throughout, an empty result means success and a
 * string is the reason for failure.
 */
#include "driving/CameraScriptCommands.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "vehicle/TruckBounds.h"
#include "vehicle/VehicleController.h"
#include "driving/Autodrive.h"
#include "driving/CameraWatch.h"
#include "driving/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

// A jump is a stretch with no wheel down at least this long; a bump is shorter.
constexpr double kAirborneSeconds = 0.25;
// The limit used when no SPEED is given, so large that no real camera movement exceeds it.
constexpr double kAnySpeed = 1e30;

// A second watch is refused, so that the clearance check, which looks up a single CameraWatch, has
// just one set of findings to read.
engine::ScriptResult cameraWatch(engine::ScriptContext& context) {
    engine::World& world = context.engine().world();
    if (world.findObjectOfType<CameraWatch>()) return "the camera is watched already";
    if (!world.findObjectOfType<vehicle::VehicleController>()) return "there is no truck in this scene";
    world.createObject("CameraWatch").addComponent<CameraWatch>();
    return std::nullopt;
}

// Having watched no frames counts as a failure, since nothing was then proved. The report is
// printed before the verdict, so a passing run shows its figures too. Standing exactly at `margin`
// or moving at exactly `fastest` passes, but a single blocked frame fails.
engine::ScriptResult expectCameraClear(engine::ScriptContext& context, double margin, double fastest) {
    const CameraWatch* watch = context.engine().world().findObjectOfType<CameraWatch>();
    if (!watch) return "the camera is not watched here (camera-watch, in this scene)";
    const CameraWatch::Findings& seen = watch->findings();
    if (seen.frames == 0) return "no frame was watched";
    std::ostringstream report;
    report.precision(3);
    report << seen.frames << " frames watched, the eye at the nearest " << seen.nearest << " m from the truck ("
           << seen.nearestWhere << "), " << seen.blocked << " frames with scenery between the eye and the truck";
    if (seen.blocked > 0) report << " (the first " << seen.firstBlockedWhere << ")";
    report << "; the eye at the fastest " << seen.fastest << " m/s from one frame to the next, seen from the truck ("
           << seen.fastestWhere << ")";
    std::printf("camera: %s\n", report.str().c_str());
    if (seen.nearest < margin || seen.blocked > 0) return "the camera was not clear: " + report.str();
    if (seen.fastest > fastest) return "the view jumped: " + report.str();
    return std::nullopt;
}

// The eye's elevation above the truck: degrees above the horizon, seen from the middle of the truck.
engine::ScriptResult expectCameraElevation(engine::ScriptContext& context, double lowest, double highest) {
    engine::World& world = context.engine().world();
    const auto* truck = world.findObjectOfType<vehicle::VehicleController>();
    const engine::Camera* camera = engine::Camera::main(world);
    if (!truck || !camera) return "there is no truck and camera in this scene";
    vehicle::TruckBounds box(truck->transform());
    box.add(truck->gameObject());
    const engine::Vec3 way = camera->transform().position() - box.centre();
    // The angle is taken from the height over the horizontal distance, whatever the compass
    // direction: an eye 3 m up and 4 m away gives about 36.9 degrees. As the distance is not
    // negative, the result stays within -90 to 90, negative when the eye is below the middle of
    // the box.
    const double elevation = glm::degrees(std::atan2(way.y, std::hypot(way.x, way.z)));
    if (elevation >= lowest && elevation <= highest) return std::nullopt;
    std::ostringstream why;
    why.precision(3);
    why << "the eye stands " << elevation << " degrees above the truck, not " << lowest << " to " << highest;
    return why.str();
}

struct Moment {
    enum class Kind { Airborne, Landed, CourseZ } kind = Kind::Airborne;
    float z = 0.0f;
};

// Text that merely starts with "z=" is not enough: the rest must parse as a number, so "z=120"
// gives CourseZ at 120 and "z=far" gives nothing.
std::optional<Moment> parseMoment(const std::string& text) {
    if (text == "airborne") return Moment{Moment::Kind::Airborne};
    if (text == "landed") return Moment{Moment::Kind::Landed};
    if (text.rfind("z=", 0) == 0)
        if (auto z = engine::parseNumber(text.substr(2))) return Moment{Moment::Kind::CourseZ, static_cast<float>(*z)};
    return std::nullopt;
}

// Engages the autopilot and lets the game run until the moment comes or `seconds` run out. The
// autopilot is not disengaged on return, so the truck drives on while the script's next lines run.
engine::ScriptResult autodriveUntil(engine::ScriptContext& context, Moment moment, double seconds) {
    engine::World& world = context.engine().world();
    auto* truck = world.findObjectOfType<vehicle::VehicleController>();
    auto* manager = world.findObjectOfType<GameManager>();
    if (!truck || !manager) return "there is no truck to drive in this scene";
    if (manager->finished()) return "the level's outcome is already decided";
    if (!engageOnCourse(world, *truck)) return "this level has no way to the finish";

    const engine::Ref<vehicle::VehicleController> driven(truck);
    const engine::Ref<GameManager> level(manager);
    double inAir = 0.0;
    bool jumped = false;
    auto reached = [&] {
        // A lost truck, a lost level or a decided outcome also ends the wait, rather than using up
        // the whole time; the test after the wait tells these apart from the moment itself.
        if (!driven || !level || level->finished()) return true;
        // Any grounded frame sets the count back to zero, so short hops do not add up. At 0.02 s a
        // frame, the 13th frame in a row off the ground (0.26 s) is the first to count as
        // airborne.
        inAir = driven->grounded() ? 0.0 : inAir + engine::Time::deltaTime();
        // Remembered for the rest of the wait, because `inAir` is already zero again on the frame
        // of landing. Without it, Landed would hold at once for a truck standing on its wheels.
        jumped = jumped || inAir >= kAirborneSeconds;
        switch (moment.kind) {
        case Moment::Kind::Airborne: return inAir >= kAirborneSeconds;
        case Moment::Kind::Landed: return jumped && driven->grounded();
        case Moment::Kind::CourseZ: {
            const engine::Vec3 at = driven->transform().position();
            // Measured in the course's own frame, so Z means the same place on the course however
            // it is placed or turned; with no course, world z is used.
            const float z = level->course() ? level->course()->transform().inverseTransformPoint(at).z : at.z;
            return z >= moment.z;
        }
        }
        return true;
    };
    if (!context.runUntil(reached, seconds)) return "the moment did not come in " + std::to_string(seconds) + " s";
    if (!driven || !level || level->finished()) return "the level ended before the moment came";
    return std::nullopt;
}

// A check that every argument of a line is a number (of `unit`).
std::function<engine::ScriptResult(const engine::ScriptLine&)> allNumbers(std::string unit) {
    // The unit is captured by copy because the returned check outlives this call. Infinities and
    // NaN are refused as well: every comparison with NaN is false, so a NaN margin or speed could
    // never fail the clearance check.
    return [unit](const engine::ScriptLine& line) -> engine::ScriptResult {
        for (const auto& arg : line.args)
            if (const auto number = engine::parseNumber(arg.text); !number || !std::isfinite(*number))
                return "'" + arg.text + "' is not a number of " + unit;
        return std::nullopt;
    };
}

}  // namespace

void addCameraScriptCommands(engine::ScriptRunner& runner) {
    runner.addCommand({"camera-watch", 0, 0, "camera-watch", {},
                       [](const engine::ScriptLine&, engine::ScriptContext& context) { return cameraWatch(context); }});
    runner.addCommand({"expect-camera-clear", 1, 2, "expect-camera-clear METRES [SPEED]",
                       allNumbers("metres"),
                       [](const engine::ScriptLine& line, engine::ScriptContext& context) {
                           // The parse results are dereferenced without a test here, which relies
                           // on the number check above having accepted the line.
                           const double speed = line.args.size() > 1 ? *engine::parseNumber(line.args[1].text) : kAnySpeed;
                           return expectCameraClear(context, *engine::parseNumber(line.args[0].text), speed);
                       }});
    runner.addCommand({"expect-camera-elevation", 2, 2, "expect-camera-elevation LOWEST HIGHEST",
                       allNumbers("degrees"),
                       [](const engine::ScriptLine& line, engine::ScriptContext& context) {
                           return expectCameraElevation(context, *engine::parseNumber(line.args[0].text),
                                                        *engine::parseNumber(line.args[1].text));
                       }});
    // This command has a check of its own, since its first argument is a word or z=Z and its
    // second a duration. The run parses both again and dereferences them, so the two must keep
    // using the same parsers.
    runner.addCommand({"autodrive-until", 2, 2, "autodrive-until airborne|landed|z=Z SECONDS",
                       [](const engine::ScriptLine& line) -> engine::ScriptResult {
                           if (!parseMoment(line.args[0].text))
                               return "'" + line.args[0].text + "' is not airborne, landed or z=METRES";
                           if (!engine::parseSeconds(line.args[1].text)) return engine::notSecondsReason(line.args[1].text);
                           return std::nullopt;
                       },
                       [](const engine::ScriptLine& line, engine::ScriptContext& context) {
                           return autodriveUntil(context, *parseMoment(line.args[0].text),
                                                 *engine::parseSeconds(line.args[1].text));
                       }});
}
