/*
 * Parses a course's text into CourseData, one line at a time. Each line is split into a command
 * and arguments, the command is looked up in a table, and the reader found there takes the
 * arguments in order and adds what it read to the course. The first failure stops the parse,
 * discards the course and reports file, line and reason. loadCourse then checks the finished
 * course as a whole, which no single line can show.
 */
#include "courses/CourseLoader.h"

#include <cmath>
#include <functional>
#include <span>

#include "courses/CoursePalette.h"
#include "courses/CourseValidator.h"
#include "engine/core/Script.h"

namespace content {

namespace {

// Generous bounds that keep every number a course can hold meaningful (and the builder's meshes finite).
constexpr float kMaxCoordinate = 2000.0f;
constexpr float kMaxSize = 500.0f;
constexpr float kMaxSpeed = 40.0f;

// Reads a line's arguments in order, naming the piece and the argument in what it reports.
class ArgReader {
public:
    // Keeps references to both, so it must not outlive the line or the string. parseCourse hands
    // the same string to the piece's reader, so either of them can state why a line failed.
    ArgReader(const engine::ScriptLine& line, std::string& reason) : line_(line), reason_(reason) {}

    bool coordinate(float& out, const char* what) { return number(out, what, -kMaxCoordinate, kMaxCoordinate, false); }
    bool heading(float& out) { return number(out, "HEADING", -360.0f, 360.0f, false); }
    // A size: above zero, at most kMaxSize.
    bool size(float& out, const char* what) { return number(out, what, 0.0f, kMaxSize, true); }
    // Zero and negative values pass, so a strip can be level or run downhill.
    bool signedSize(float& out, const char* what) { return number(out, what, -kMaxSize, kMaxSize, false); }
    // Takes the next argument and writes to out only when it passes. The low end is excluded when
    // aboveLow is set: LENGTH 0 fails with "out of range (above 0 to 500)", while HEADING -360 is
    // accepted.
    bool number(float& out, const char* what, float low, float high, bool aboveLow) {
        if (next_ >= line_.args.size()) return fail(std::string("missing ") + what);
        const engine::ScriptArg& arg = line_.args[next_++];
        // Quoted text is never a number, so "12" in quotes is refused.
        const auto value = arg.quoted ? std::nullopt : engine::parseNumber(arg.text);
        if (!value) return fail(std::string(what) + " \"" + arg.text + "\" is not a number");
        const float v = static_cast<float>(*value);
        if (v > high || v < low || (aboveLow && v <= low)) {
            return fail(std::string(what) + " " + arg.text + " is out of range (" + (aboveLow ? "above " : "") +
                        trim(low) + " to " + trim(high) + ")");
        }
        out = v;
        return true;
    }
    bool colour(std::string& out) {
        if (!word(out, "COLOUR")) return false;
        // Checked here, so a misspelt colour is reported with its line instead of turning up while
        // the course is built.
        if (palette::namedColour(out)) return true;
        return fail("unknown colour \"" + out + "\"");
    }
    bool word(std::string& out, const char* what) {
        if (next_ >= line_.args.size()) return fail(std::string("missing ") + what);
        out = line_.args[next_++].text;
        return true;
    }
    bool more() const { return next_ < line_.args.size(); }
    // Nothing may follow the last argument.
    bool end() {
        if (!more()) return true;
        return fail("unexpected \"" + line_.args[next_].text + "\" after the last argument");
    }

private:
    static std::string trim(float v) {
        std::string s = std::to_string(v);
        // to_string writes six decimals: 2.500000 becomes 2.5 and 500.000000 becomes 500. The loop
        // ends once the dot is gone, so the zeros of 500 itself stay.
        while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
            const bool dot = s.back() == '.';
            s.pop_back();
            if (dot) break;
        }
        return s;
    }
    // Puts the line's command first, as in "road: missing WIDTH", and returns false so that a
    // reader can return the call directly.
    bool fail(std::string reason) {
        reason_ = line_.command + ": " + std::move(reason);
        return false;
    }
    const engine::ScriptLine& line_;
    std::string& reason_;
    size_t next_ = 0;
};

using Reader = std::function<bool(ArgReader&, CourseData&, int line, std::string& reason)>;

bool readPosition(ArgReader& a, engine::Vec3& p) {
    // The && chain fixes the order X, Y, Z and stops at the first bad value, so the reason kept is
    // that of the first fault.
    return a.coordinate(p.x, "X") && a.coordinate(p.y, "Y") && a.coordinate(p.z, "Z");
}

bool readStrip(ArgReader& a, CourseData& c, int line, CourseStrip::Kind kind, bool rises) {
    CourseStrip s;
    s.kind = kind;
    s.line = line;
    if (!readPosition(a, s.start) || !a.heading(s.heading) || !a.size(s.length, "LENGTH") || !a.size(s.width, "WIDTH"))
        return false;
    // RISE is read for ramps and planks only; on a road or bridge a further number is refused by
    // end().
    if (rises && !a.signedSize(s.rise, "RISE")) return false;
    // Stored before the end check: if something follows, parseCourse drops the whole course and
    // this strip goes with it.
    c.strips.push_back(s);
    return a.end();
}

bool readMotion(ArgReader& a, CourseMotion& m, std::string& reason) {
    // Motion is optional: with no arguments left the obstacle stands still, its kind None.
    if (!a.more()) return true;
    std::string kind;
    a.word(kind, "MOTION");
    if (kind == "swing") {
        m.kind = CourseMotion::Kind::Swing;
        // As an example, "swing 35 4" swings 35 degrees to each side in a cycle of four seconds.
        return a.number(m.amount, "DEGREES", 0.0f, 90.0f, true) && a.size(m.period, "PERIOD") && a.end();
    }
    if (kind == "slide") {
        m.kind = CourseMotion::Kind::Slide;
        return a.size(m.amount, "DISTANCE") && a.size(m.period, "PERIOD") && a.end();
    }
    if (kind == "bob") {
        m.kind = CourseMotion::Kind::Bob;
        return a.size(m.amount, "HEIGHT") && a.size(m.period, "PERIOD") && a.end();
    }
    if (kind == "turn") {
        m.kind = CourseMotion::Kind::Turn;
        // The sign gives the direction, and no period is read.
        return a.number(m.amount, "DEGREES_PER_SECOND", -720.0f, 720.0f, false) && a.end();
    }
    reason = "obstacle: unknown motion \"" + kind + "\" (swing, slide, turn or bob)";
    return false;
}

bool readObstacle(ArgReader& a, CourseData& c, int line, std::string& reason) {
    CourseObstacle o;
    o.line = line;
    std::string shape;
    if (!a.word(shape, "SHAPE")) return false;
    if (shape == "box") {
        o.shape = CourseObstacle::Shape::Box;
        if (!readPosition(a, o.position) || !a.heading(o.heading) || !a.size(o.size.x, "SX") ||
            !a.size(o.size.y, "SY") || !a.size(o.size.z, "SZ"))
            return false;
    } else if (shape == "hammer") {
        o.shape = CourseObstacle::Shape::Hammer;
        if (!readPosition(a, o.position) || !a.heading(o.heading) || !a.size(o.arm, "ARM") ||
            !a.size(o.size.x, "SX") || !a.size(o.size.y, "SY") || !a.size(o.size.z, "SZ"))
            return false;
    } else if (shape == "barrel") {
        o.shape = CourseObstacle::Shape::Barrel;
        if (!readPosition(a, o.position) || !a.heading(o.heading) || !a.size(o.size.x, "DIAMETER") ||
            !a.size(o.size.y, "HEIGHT"))
            return false;
        // A round shape has one width, so the depth copies the diameter.
        o.size.z = o.size.x;
    } else {
        reason = "obstacle: unknown shape \"" + shape + "\" (box, hammer or barrel)";
        return false;
    }
    // Motion runs to the end of the line and checks for leftovers itself, so no end() is needed
    // here.
    if (!readMotion(a, o.motion, reason)) return false;
    c.obstacles.push_back(o);
    return true;
}

bool readGate(ArgReader& a, CourseGate& g, int line) {
    g.line = line;
    // Also closes the line, so the callers need not call end() again.
    return readPosition(a, g.position) && a.heading(g.heading) && a.size(g.width, "WIDTH") && a.end();
}

struct PieceReader {
    std::string_view name;
    Reader read;
};

std::span<const PieceReader> pieceReaders() {
    using K = CourseStrip::Kind;
    // Built on the first call and kept until the program ends, so the span stays valid. Readers
    // that ignore the reason argument still report through ArgReader, which writes to the same
    // string.
    static const PieceReader table[] = {
        {"road", [](ArgReader& a, CourseData& c, int l, std::string&) { return readStrip(a, c, l, K::Road, false); }},
        {"ramp", [](ArgReader& a, CourseData& c, int l, std::string&) { return readStrip(a, c, l, K::Ramp, true); }},
        {"bridge", [](ArgReader& a, CourseData& c, int l, std::string&) { return readStrip(a, c, l, K::Bridge, false); }},
        {"plank", [](ArgReader& a, CourseData& c, int l, std::string&) { return readStrip(a, c, l, K::Plank, true); }},
        {"block",
         [](ArgReader& a, CourseData& c, int l, std::string&) {
             CourseBlock b;
             b.line = l;
             if (!readPosition(a, b.position) || !a.heading(b.heading) || !a.size(b.size.x, "SX") ||
                 !a.size(b.size.y, "SY") || !a.size(b.size.z, "SZ") || !a.colour(b.colour))
                 return false;
             c.blocks.push_back(b);
             return a.end();
         }},
        {"container",
         [](ArgReader& a, CourseData& c, int l, std::string&) {
             CourseBlock b;
             b.kind = CourseBlock::Kind::Container;
             b.line = l;
             // The size is fixed, so the line holds only pose and colour; the long side lies along
             // the heading.
             b.size = {2.44f, 2.6f, 12.2f};
             if (!readPosition(a, b.position) || !a.heading(b.heading) || !a.colour(b.colour)) return false;
             c.blocks.push_back(b);
             return a.end();
         }},
        {"wall",
         [](ArgReader& a, CourseData& c, int l, std::string&) {
             CourseBlock b;
             b.kind = CourseBlock::Kind::Wall;
             b.line = l;
             // Thickness and colour are fixed. LENGTH goes into z, so the wall runs along its
             // heading, and HEIGHT into y.
             b.size.x = 0.6f;
             b.colour = "concrete";
             if (!readPosition(a, b.position) || !a.heading(b.heading) || !a.size(b.size.z, "LENGTH") ||
                 !a.size(b.size.y, "HEIGHT"))
                 return false;
             c.blocks.push_back(b);
             return a.end();
         }},
        {"gap",
         [](ArgReader& a, CourseData& c, int l, std::string&) {
             CourseGap g;
             g.line = l;
             if (!a.coordinate(g.start.x, "X") || !a.coordinate(g.start.z, "Z") || !a.heading(g.heading) ||
                 !a.size(g.length, "LENGTH") || !a.size(g.width, "WIDTH"))
                 return false;
             c.gaps.push_back(g);
             return a.end();
         }},
        {"seesaw",
         [](ArgReader& a, CourseData& c, int l, std::string&) {
             CourseSeesaw s;
             s.line = l;
             if (!readPosition(a, s.pivot) || !a.heading(s.heading) || !a.size(s.length, "LENGTH") ||
                 !a.size(s.width, "WIDTH") || !a.number(s.tilt, "TILT", 0.0f, 30.0f, true))
                 return false;
             c.seesaws.push_back(s);
             return a.end();
         }},
        {"obstacle", readObstacle},
        {"load",
         [](ArgReader& a, CourseData& c, int l, std::string&) {
             CourseLoad load;
             load.line = l;
             // The line gives no heading: buildLoad sets the crate square to the course.
             if (!readPosition(a, load.position) || !a.size(load.size.x, "SX") || !a.size(load.size.y, "SY") ||
                 !a.size(load.size.z, "SZ") || !a.number(load.mass, "MASS", 0.0f, 5000.0f, true))
                 return false;
             c.loads.push_back(load);
             return a.end();
         }},
        {"checkpoint",
         [](ArgReader& a, CourseData& c, int l, std::string&) {
             CourseCheckpoint cp;
             if (!readGate(a, cp.gate, l)) return false;
             c.checkpoints.push_back(cp);
             return true;
         }},
        {"revive",
         [](ArgReader& a, CourseData& c, int l, std::string& reason) {
             // A revive line belongs to the latest checkpoint, even with other pieces between
             // them, and each checkpoint takes one. The empty test must come first, because back()
             // on an empty vector is undefined.
             if (c.checkpoints.empty() || c.checkpoints.back().hasRevive) {
                 reason = "revive point without a checkpoint before it";
                 return false;
             }
             CourseCheckpoint& cp = c.checkpoints.back();
             if (!readPosition(a, cp.revive.position) || !a.heading(cp.revive.heading)) return false;
             cp.hasRevive = true;
             cp.reviveLine = l;
             return a.end();
         }},
        {"finish",
         [](ArgReader& a, CourseData& c, int l, std::string& reason) {
             if (c.hasFinish) {
                 reason = "a second finish line (the first is on line " + std::to_string(c.finish.line) + ")";
                 return false;
             }
             // Set before the gate is read; a bad gate fails the whole course, so the flag never
             // gets out without its finish.
             c.hasFinish = true;
             return readGate(a, c.finish, l);
         }},
        {"guide",
         [](ArgReader& a, CourseData& c, int l, std::string&) {
             CourseGuidePoint g;
             g.line = l;
             if (!readPosition(a, g.position) || !a.number(g.speed, "SPEED", 0.0f, kMaxSpeed, true)) return false;
             c.guide.push_back(g);
             return a.end();
         }},
        {"name",
         [](ArgReader& a, CourseData& c, int, std::string& reason) {
             // A non-empty name means already named, which is why an empty one is refused below:
             // it would let a second name line through.
             if (!c.name.empty()) {
                 reason = "the course is named twice";
                 return false;
             }
             if (!a.word(c.name, "NAME")) return false;
             if (c.name.empty()) {
                 reason = "name: the name is empty";
                 return false;
             }
             return a.end();
         }},
    };
    return table;
}

}  // namespace

std::optional<CourseData> parseCourse(std::string_view fileName, std::string_view text, std::string& error) {
    CourseData course;
    course.fileName = std::string(fileName);
    int number = 0;
    size_t at = 0;
    // With <=, the position just past the end is visited too: an empty text counts as one line,
    // while the empty rest after a final newline is met and uncounted below. A last line without a
    // newline simply runs to the end of the text.
    while (at <= text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view raw = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // A final newline ends the last line rather than starting an empty one.
        if (end == text.size() && raw.empty() && number > 1) {
            --number;
            break;
        }
        // Captures by reference, so the report carries the number of the current line, in the form
        // "file:12: reason".
        auto fail = [&](const std::string& reason) {
            error = std::string(fileName) + ":" + std::to_string(number) + ": " + reason;
            return std::nullopt;
        };
        engine::ScriptLine line;
        // The tokenizer returns a reason for failure; no value means the line was split.
        if (auto reason = engine::tokenizeScriptLine(raw, line)) return fail(*reason);
        // Lines without a command are skipped but still counted, so reported numbers match the
        // text.
        if (line.command.empty()) continue;
        const PieceReader* reader = nullptr;
        for (const PieceReader& r : pieceReaders())
            if (r.name == line.command) reader = &r;
        if (!reader) return fail("unknown piece \"" + line.command + "\"");
        std::string reason;
        ArgReader args(line, reason);
        if (!reader->read(args, course, number, reason)) return fail(reason);
    }
    course.lineCount = number;
    return course;
}

std::optional<CourseData> loadCourse(std::string_view fileName, std::string_view text, std::string& error) {
    auto course = parseCourse(fileName, text, error);
    if (!course) return std::nullopt;
    // Only a course that parsed is validated, and the fault is passed on as the validator worded
    // it, with no file or line added here.
    if (auto fault = validateCourse(*course)) {
        error = *fault;
        return std::nullopt;
    }
    return course;
}

}  // namespace content
