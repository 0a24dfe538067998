#pragma once
// A hand-built course as its file describes it, in the course's own frame: the truck starts at the
// origin heading +Z at y = 0, above the sea (CourseFrame.h), headings are degrees about Y (a positive
// heading turns +Z toward +X), lengths in metres. Every piece keeps the line it came from, for the
// validator's reports.

#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace content {

// A drivable strip: it starts at `start` (the middle of its near edge, at its top) and runs `length`
// along `heading`; its top rises by `rise` over that length (a ramp or a sloped plank).
struct CourseStrip {
    enum class Kind { Road, Ramp, Bridge, Plank };
    Kind kind = Kind::Road;
    engine::Vec3 start{0.0f};
    float heading = 0.0f;
    float length = 0.0f;
    float width = 0.0f;
    float rise = 0.0f;
    int line = 0;
};

// Solid scenery: a plain box, a shipping container or a guard wall, standing on `position` (the middle of
// its bottom face).
struct CourseBlock {
    enum class Kind { Block, Container, Wall };
    Kind kind = Kind::Block;
    engine::Vec3 position{0.0f};
    float heading = 0.0f;
    engine::Vec3 size{1.0f};
    std::string colour;
    int line = 0;
};

// Open water between roads: nothing is built there, and the sea under it ends the run.
struct CourseGap {
    engine::Vec3 start{0.0f};  // y is ignored: the water is the sea
    float heading = 0.0f;
    float length = 0.0f;
    float width = 0.0f;
    int line = 0;
};

// How an obstacle moves about its rest pose (none, or one of the animator's procedural clips). Axes are
// the obstacle's own: swing about its forward axis (across the road for a heading-0 obstacle), slide
// along its right axis, turn about up, bob along up.
struct CourseMotion {
    enum class Kind { None, Swing, Slide, Turn, Bob };
    Kind kind = Kind::None;
    float amount = 0.0f;  // swing: degrees to each side; slide, bob: metres to each side; turn: degrees/s
    float period = 0.0f;  // seconds per cycle (not for turn)
};

// A solid hazard: touching it ends the run. A box sits centred on `position`; a hammer hangs from
// `position` (its pivot) on an arm of `arm` metres with its head `size` at the arm's end; a barrel is a
// cylinder of diameter size.x and height size.y centred on `position`.
struct CourseObstacle {
    enum class Shape { Box, Hammer, Barrel };
    Shape shape = Shape::Box;
    engine::Vec3 position{0.0f};
    float heading = 0.0f;
    engine::Vec3 size{1.0f};
    float arm = 0.0f;
    CourseMotion motion;
    int line = 0;
};

// A plank that tips toward the side the truck is on, about a pivot under its middle at `pivot`.
struct CourseSeesaw {
    engine::Vec3 pivot{0.0f};
    float heading = 0.0f;
    float length = 0.0f;
    float width = 0.0f;
    float tilt = 0.0f;  // degrees to each side
    int line = 0;
};

// Cargo on the truck's bed: a crate that must not touch the ground.
struct CourseLoad {
    engine::Vec3 position{0.0f};
    engine::Vec3 size{1.0f};
    float mass = 0.0f;
    int line = 0;
};

struct CoursePose {
    engine::Vec3 position{0.0f};
    float heading = 0.0f;
};

// A gate across the course, `width` metres wide, centred on `position` at road height.
struct CourseGate {
    engine::Vec3 position{0.0f};
    float heading = 0.0f;
    float width = 0.0f;
    int line = 0;
};

struct CourseCheckpoint {
    CourseGate gate;
    bool hasRevive = false;
    CoursePose revive;
    int reviveLine = 0;
};

struct CourseGuidePoint {
    engine::Vec3 position{0.0f};
    float speed = 0.0f;  // m/s from this point to the next
    int line = 0;
};

struct CourseData {
    std::string fileName;
    std::string name;
    std::vector<CourseStrip> strips;
    std::vector<CourseBlock> blocks;
    std::vector<CourseGap> gaps;
    std::vector<CourseObstacle> obstacles;
    std::vector<CourseSeesaw> seesaws;
    std::vector<CourseLoad> loads;
    std::vector<CourseCheckpoint> checkpoints;
    bool hasFinish = false;
    CourseGate finish;
    std::vector<CourseGuidePoint> guide;
    int lineCount = 0;
};

}  // namespace content
