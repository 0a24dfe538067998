// `stunthaul course N` for every level: the assembled pieces join end to start, the finish line sits
// on the last exit, and the other levels report their kind.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "CourseCommand.h"

namespace {

// Runs the command in-process and parses what it printed. A nonzero result is recorded but does
// not stop the parse; output that is not JSON throws and fails the test.
nlohmann::json course(int level) {
    std::ostringstream out;
    EXPECT_EQ(printCourse(level, out), 0);
    return nlohmann::json::parse(out.str());
}

float distance(const nlohmann::json& a, const nlohmann::json& b) {
    const float dx = a[0].get<float>() - b[0].get<float>();
    const float dy = a[1].get<float>() - b[1].get<float>();
    const float dz = a[2].get<float>() - b[2].get<float>();
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The rows of the orientation table that move the third piece to a fixed position.
bool fixedRow(const std::string& a, const std::string& b, const std::string& c) {
    // Order matters: each row names the first, second and third piece.
    static const std::set<std::string> rows = {"left straight left", "left straight right", "left Uturn left",
                                               "left Uturn right", "left Uturn straight", "right straight Uturn",
                                               "Uturn right Uturn"};
    return rows.count(a + " " + b + " " + c) != 0;
}

TEST(CourseCommandTest, AssembledPiecesJoinAndTheFinishSitsOnTheLastExit) {
    for (int level = 41; level <= 100; ++level) {
        // Names the level in each failure, including those raised inside course().
        SCOPED_TRACE(level);
        const auto c = course(level);
        EXPECT_EQ(c["kind"], "assembled");
        const auto& pieces = c["pieces"];
        // Stops the test here, since the checks below read the first two pieces and the last.
        ASSERT_GE(pieces.size(), 2u);
        for (size_t i = 1; i < pieces.size(); ++i) {
            const float gap = distance(pieces[i]["entry"], pieces[i - 1]["exit"]);
            // Only the joint into the third piece may be loose. For left, straight, right, the gap
            // at i = 2 may reach just under 1.8, while the one at i = 1 must stay below 0.05.
            // Testing i first also keeps pieces[2] from being read on a two-piece course.
            const bool fixed = i == 2 && fixedRow(pieces[0]["code"], pieces[1]["code"], pieces[2]["code"]);
            EXPECT_LT(gap, fixed ? 1.8f : 0.05f) << "piece " << i;
        }
        ASSERT_FALSE(c["finish"].is_null());
        EXPECT_LT(distance(c["finish"]["position"], pieces.back()["exit"]), 0.05f);
        EXPECT_FALSE(c["stpoint"].is_null());
    }
}

TEST(CourseCommandTest, OtherLevelsReportTheirKind) {
    // 40 and 101 sit just outside the assembled range of 41 to 100.
    const std::pair<int, const char*> kinds[] = {{1, "hand-built"}, {39, "hand-built"}, {40, "hand-built"},
                                                 {101, "none"}, {0, "hand-built"}};
    for (auto [level, kind] : kinds) {
        const auto c = course(level);
        EXPECT_EQ(c["kind"], kind) << level;
        EXPECT_TRUE(c["pieces"].empty());
        EXPECT_TRUE(c["stpoint"].is_null());
        // The finish must be null exactly when the kind is none. The std::string makes this
        // compare text, not pointers.
        EXPECT_EQ(c["finish"].is_null(), std::string(kind) == "none") << level;
    }
}

}  // namespace
