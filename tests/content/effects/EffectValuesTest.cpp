// Every effect preset, written out value by value (its objects with their local poses, each particle
// system's settings, each animator's motion sampled over a few seconds) and compared with the values
// kept in effect_values.txt beside this test, so a change of the presets' form never changes a look
// unnoticed. A deliberate change of a look rewrites that file: run with STUNTHAUL_WRITE_EFFECT_VALUES=1.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "effects/EffectPresets.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneDump.h"
#include "engine/particles/ParticleSystem.h"

namespace {

// Turns the effect presets into lines of text and holds them against the kept file one by one.
// describeEffects builds one preset at a time in an engine with a fixed step, and describeTree
// walks its objects, writing their poses, particle settings and sampled motion. Every float passes
// through number, so its rounding sets the smallest difference the comparison can see. The lines
// keep the order of the walk, so reordering presets, children or components counts as a change
// just as a new value does.
std::string number(float v) {
    char text[32];
    // Six significant digits hide float noise: 0.1f, a little over 0.1 as a double, prints as 0.1.
    // Minus zero equals 0.0 and so prints as 0, where %g alone would give -0.
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(v) == 0.0 ? 0.0 : static_cast<double>(v));
    return text;
}
std::string vec(const engine::Vec3& v) { return number(v.x) + "," + number(v.y) + "," + number(v.z); }
std::string vec(const engine::Vec4& v) { return vec(engine::Vec3(v)) + "," + number(v.w); }
std::string range(const engine::FloatRange& r) { return number(r.min) + ".." + number(r.max); }

std::string describe(const engine::ParticleSettings& s) {
    std::ostringstream out;
    // Flags print as 0 or 1 and enums as their numbers, so renumbering an enumerator changes the
    // text though the look stays. A setting that is not written here can change unnoticed.
    out << "duration=" << number(s.duration) << " looping=" << s.looping << " playOnAwake=" << s.playOnAwake
        << " space=" << static_cast<int>(s.simulationSpace) << " max=" << s.maxParticles << " seed=" << s.randomSeed
        << " lifetime=" << range(s.startLifetime) << " speed=" << range(s.startSpeed) << " size=" << range(s.startSize)
        << " rotation=" << range(s.startRotation) << " spin=" << range(s.angularVelocity)
        << " colour=" << vec(s.startColour) << " gravity=" << number(s.gravityModifier)
        << " rate=" << number(s.rateOverTime) << " bursts=";
    // A burst of 30 at half a second reads "0.5:30;", and an empty list leaves nothing after
    // "bursts=".
    for (const engine::ParticleBurst& b : s.bursts) out << number(b.time) << ":" << b.count << ";";
    out << " shape=" << static_cast<int>(s.shape) << " cone=" << number(s.coneAngle) << " radius=" << number(s.radius)
        << " box=" << vec(s.boxSize) << " sizeCurve=";
    for (const auto& k : s.sizeOverLifetime.keys()) out << number(k.time) << ":" << number(k.value) << ";";
    out << " colourCurve=";
    for (const auto& k : s.colourOverLifetime.keys()) out << number(k.time) << ":" << vec(k.colour) << ";";
    out << " blend=" << static_cast<int>(s.blend) << " texture=" << static_cast<int>(s.texture);
    return out.str();
}

void describeTree(const engine::GameObject& object, std::vector<std::string>& lines) {
    const engine::Transform& t = object.transform();
    lines.push_back(engine::objectPath(object) + " at=" + vec(t.localPosition()) +
                    " turned=" + vec(t.localEulerAngles()) + " scale=" + vec(t.localScale()));
    for (auto* system : object.getComponents<engine::ParticleSystem>())
        lines.push_back("  particles " + describe(system->settings()));
    for (auto* animator : object.getComponents<engine::Animator>()) {
        std::string motion = "  animator " + animator->currentState();
        // The motion is asked for ahead of the present moment, without running frames; a change
        // that agrees at these three moments goes unseen.
        for (double ahead : {0.5, 1.0, 2.5}) {
            engine::Vec3 position;
            engine::Quat rotation;
            // Without a pose the sample is left out, so the unset position and rotation are never
            // printed.
            if (animator->localPoseAhead(ahead, position, rotation))
                motion += " " + vec(position) + "/" + vec(engine::eulerFromQuat(rotation));
        }
        lines.push_back(motion);
    }
    for (size_t i = 0; i < object.childCount(); ++i) describeTree(*object.child(i), lines);
}

std::vector<std::string> describeEffects() {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    std::vector<std::string> lines;
    for (const content::EffectPreset& preset : content::effectPresets()) {
        engine::GameObject* effect = content::buildEffect(engine.world(), preset.name);
        // The sampled motion counts from the state after this one frame, so running more frames
        // here can shift an animator's values.
        engine.runFrame();
        describeTree(*effect, lines);
        engine.world().destroy(*effect);
        engine.runFrame();
    }
    lines.push_back("wheel dust " + describe(content::wheelDustSettings()));
    return lines;
}

TEST(EffectValues, EveryPresetHoldsTheValuesOfItsLook) {
    const std::string file = STUNTHAUL_EFFECT_VALUES;
    const std::vector<std::string> lines = describeEffects();
    // Only the variable's presence counts: set to 0 it still rewrites the file. The skip ends the
    // test, so a writing run is never reported as a passed comparison.
    if (std::getenv("STUNTHAUL_WRITE_EFFECT_VALUES")) {
        std::ofstream out(file);
        for (const std::string& line : lines) out << line << "\n";
        GTEST_SKIP() << "wrote " << file;
    }
    std::ifstream in(file);
    ASSERT_TRUE(in) << "no " << file;
    std::vector<std::string> kept;
    for (std::string line; std::getline(in, line);) kept.push_back(line);
    // Fatal, because the loop below indexes both lists by the same number.
    ASSERT_EQ(lines.size(), kept.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], kept[i]) << "line " << i + 1;
}

}  // namespace
