// The log's levels: a line below the chosen level is written nowhere (file or stderr) but still reaches
// the listeners; error lines carry their prefix.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/core/Log.h"

namespace {

using engine::Log;

// Reads to the end of the file; the empty braces are the end-of-stream iterator. A file that
// cannot be opened gives an empty text.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LogTest, LinesBelowTheLevelReachOnlyTheListeners) {
    struct Case {
        Log::Level level;
        const char* written;
    };
    // Each higher level drops the leading lines of the one before it. The "error: " prefix belongs
    // to the written form: listeners hear the bare "a loss".
    const Case cases[] = {
        {Log::Level::Debug, "a contact\nan answer\nerror: a loss\n"},
        {Log::Level::Info, "an answer\nerror: a loss\n"},
        {Log::Level::Error, "error: a loss\n"},
    };
    // Level and echo belong to the whole process, so both are set again at the end for the tests
    // that follow.
    const Log::Level before = Log::level();
    Log::setEchoToStderr(false);
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        const auto file = dir.path() / "engine.log";
        ASSERT_TRUE(Log::openFile(file));
        std::vector<std::string> heard;
        // The listener copies each line and writes into a local vector, so it has to be removed
        // before that vector goes out of scope.
        const int id = Log::addListener([&heard](bool, std::string_view line) { heard.emplace_back(line); });
        Log::setLevel(c.level);
        Log::debug("a contact");
        Log::info("an answer");
        Log::error("a loss");
        Log::removeListener(id);
        // Closed before it is read back, so that the comparison sees the finished file.
        Log::closeFile(file);
        EXPECT_EQ(fileText(file), c.written);
        EXPECT_EQ(heard, (std::vector<std::string>{"a contact", "an answer", "a loss"}));
    }
    Log::setLevel(before);
    Log::setEchoToStderr(true);
}

TEST(LogTest, LevelsAreNamedAsOnTheCommandLine) {
    EXPECT_EQ(Log::parseLevel("debug"), Log::Level::Debug);
    EXPECT_EQ(Log::parseLevel("info"), Log::Level::Info);
    EXPECT_EQ(Log::parseLevel("error"), Log::Level::Error);
    // Names match exactly: another case or an empty text gives no level instead of a default one.
    EXPECT_EQ(Log::parseLevel("Debug"), std::nullopt);
    EXPECT_EQ(Log::parseLevel(""), std::nullopt);
}

}  // namespace
