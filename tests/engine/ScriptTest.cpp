/*
 * Checks the script runner from single lines up to whole runs. The first tests feed the tokenizer
 * and the number parsers directly. ScriptRunTest then takes a text through loading, prelude, first
 * scene and execution, with a callback that runs one engine frame whenever the script needs time
 * to pass. Its run() gives -1 for a text that does not load, 0 for success and 1 for a failed
 * expectation, and the tests match these with the exact error or log line.
 */
#include "EngineFixture.h"
#include "engine/core/ScriptRunner.h"

using namespace testing_support;
using engine::ScriptLine;

namespace {

TEST(ScriptTokenizerTest, SplitsQuotesAndComments) {
    struct Case {
        const char* line;
        std::string command;
        std::vector<std::pair<std::string, bool>> args;
    };
    // A # opens a comment only at the start of a word, so a#b stays whole. Blank and comment lines
    // succeed with an empty command, and a trailing carriage return is dropped.
    const Case cases[] = {
        {"wait 2", "wait", {{"2", false}}},
        {"  tap \"Level 1\"   # the first level", "tap", {{"Level 1", true}}},
        {"set-pref M_time \"2019-06-12 18:32:00\"", "set-pref", {{"M_time", false}, {"2019-06-12 18:32:00", true}}},
        {"expect-text coinText \"\"", "expect-text", {{"coinText", false}, {"", true}}},
        {"expect-text label \"say \\\"hi\\\"\"", "expect-text", {{"label", false}, {"say \"hi\"", true}}},
        {"tap a#b", "tap", {{"a#b", false}}},
        {"# only a comment", "", {}},
        {"   ", "", {}},
        {"quit\r", "quit", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptLine line;
        // The tokenizer returns its error, so a false result means the line was good.
        ASSERT_FALSE(engine::tokenizeScriptLine(c.line, line));
        EXPECT_EQ(line.command, c.command);
        ASSERT_EQ(line.args.size(), c.args.size());
        for (size_t i = 0; i < c.args.size(); ++i) {
            EXPECT_EQ(line.args[i].text, c.args[i].first);
            EXPECT_EQ(line.args[i].quoted, c.args[i].second);
        }
    }
    // In turn: a quote left open, text right after a closing quote, a quote inside a word, and a
    // quoted command.
    for (const char* bad : {"tap \"Level 1", "tap \"a\"b", "ta\"p\"", "\"wait\" 1"}) {
        ScriptLine line;
        EXPECT_TRUE(engine::tokenizeScriptLine(bad, line)) << bad;
    }
}

TEST(ScriptNumbersTest, AcceptOnlyWholeNumbers) {
    EXPECT_EQ(engine::parseInt32("-2147483648"), INT32_MIN);
    EXPECT_EQ(engine::parseInt32("+7"), 7);
    // 2147483648 is one more than INT32_MAX; it is refused, not wrapped or clamped.
    for (const char* bad : {"", "2147483648", "1.5", "12abc", " 3", "0x10", "-"}) EXPECT_FALSE(engine::parseInt32(bad)) << bad;
    EXPECT_EQ(engine::parseSeconds("0.25"), 0.25);
    for (const char* bad : {"-1", "nan", "inf", "2s", ""}) EXPECT_FALSE(engine::parseSeconds(bad)) << bad;
}

class ScriptRunTest : public EngineTest {
protected:
    ScriptRunTest() {
        eng().scenes().registerScene({"Menu", {}, {}});
        eng().scenes().registerScene({"Driving", {}, {}});
    }
    // Loads, applies the prelude, starts the menu and runs; the exit status.
    int run(const std::string& text) {
        std::string error;
        if (!runner.loadText("test.script", text, error)) {
            loadError = error;
            return -1;
        }
        runner.applyPrelude(eng());
        // Read between the prelude and the first scene, so it shows what a scene would find while
        // it is being built.
        preludeCoins = eng().prefs().getInt("Coins");
        eng().scenes().loadNow(0);
        // The runner's waits make time pass only through this callback, one engine frame a call.
        engine::ScriptContext context(eng(), [this] { eng().runFrame(); });
        return runner.run(context);
    }
    engine::ScriptRunner runner;
    std::string loadError;
    // -1 differs from the 0 that an unset pref reads as, so a run that never got past loading
    // shows.
    int32_t preludeCoins = -1;
};

TEST_F(ScriptRunTest, ABadLineFailsBeforeAnythingRunsNamingTheLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\nfly 3\n", "test.script:2: unknown command 'fly'"},
        {"wait\n", "test.script:1: wrong number of arguments; usage: wait SECONDS"},
        {"# setup\n\nwait soon\n", "test.script:3: 'soon' is not a number of seconds from 0 to 86400"},
        // Every wait and hold ends: no endless or overlong time.
        {"wait 1e300\n", "test.script:1: '1e300' is not a number of seconds from 0 to 86400"},
        {"wait 86401\n", "test.script:1: '86401' is not a number of seconds from 0 to 86400"},
        {"wait nan\n", "test.script:1: 'nan' is not a number of seconds from 0 to 86400"},
        {"set-pref Coins 1.5\n", "test.script:1: '1.5' is not a 32-bit whole number (quote it to make it a text)"},
        {"expect-scene \"Menu\n", "test.script:1: a quoted argument is not closed"},
        {"frames -3\n", "test.script:1: '-3' is not a frame count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script), -1);
        EXPECT_EQ(loadError, c.error);
        // All cases share one engine, so a frame run by an earlier case would show here too.
        EXPECT_EQ(eng().clock().frameCount(), 0u);
    }
}

TEST_F(ScriptRunTest, PreludeIsAppliedBeforeTheFirstSceneAndExpectationsPass) {
    // An unset pref reads as 0 or as empty text, depending on what is expected; expect-no-pref
    // then shows that those reads did not create it.
    const int status = run(
        "set-pref Coins 1000\n"
        "set-pref M_time \"2019-06-12 18:32:00\"\n"
        "expect-scene Menu\n"
        "wait 0.5\n"
        "frames 3\n"
        "expect-pref Coins 1000\n"
        "expect-pref M_time \"2019-06-12 18:32:00\"\n"
        "expect-pref Missing 0\n"
        "expect-pref MissingText \"\"\n"
        "expect-no-pref Missing\n"
        "set-pref LevelNo 3\n"
        "expect-pref LevelNo 3\n"
        "expect-timescale 1\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(preludeCoins, 1000);
    // The first frame is at real time 0, so wait 0.5 at 1/60 s takes 31 frames; then 3 more.
    EXPECT_EQ(eng().clock().frameCount(), 34u);
}

TEST_F(ScriptRunTest, AFailedExpectationStopsTheRunWithOneErrorLine) {
    LogCapture log;
    EXPECT_EQ(run("wait 0.1\nexpect-pref Coins 5\nwait 100\n"), 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "error: test.script:2: expect-pref: Coins is 0, expected 5");
    EXPECT_LT(eng().clock().realtime(), 1.0) << "nothing after the failure ran";
}

// Reloads the active scene once, some frames in; kept across scenes so it outlives its own reload.
class ReloadOnce : public engine::Behaviour<ReloadOnce> {
public:
    int framesLeft = 10;
    void update() override {
        // The count goes on below zero after the tenth update, so the reload happens just once.
        if (--framesLeft == 0) engine::Scenes::reload();
    }
};

TEST_F(ScriptRunTest, WaitSceneWaitsForANewLoadOfTheScene) {
    engine::GameObject& reloader = world().createObject("reloader");
    // Needed before run() as well: its loadNow(0) would otherwise remove the reloader before the
    // script starts.
    world().keepAcrossScenes(reloader);
    reloader.addComponent<ReloadOnce>();
    EXPECT_EQ(run("wait-scene Menu 1\n"), 0) << "a reload of the active scene counts";
    EXPECT_GT(eng().clock().frameCount(), 10u);
    LogCapture log;
    // This run's own loadNow(0) comes before the script starts, and the reloader's count is
    // already past zero, so no new load arrives in time.
    EXPECT_EQ(run("wait-scene Menu 0.5\n"), 1) << "the scene already active does not";
    EXPECT_EQ(log.lines.at(0), "error: test.script:1: wait-scene: no new load of \"Menu\" within 0.5 s (the scene is \"Menu\")");
}

TEST_F(ScriptRunTest, QuitEndsTheRunWithSuccess) {
    // The scene is Menu, so the second line would fail if quit let it run; the run below shows
    // that it does fail on its own.
    EXPECT_EQ(run("quit\nexpect-scene Driving\n"), 0);
    LogCapture log;
    EXPECT_EQ(run("expect-scene Driving\n"), 1);
    EXPECT_EQ(log.lines.at(0), "error: test.script:1: expect-scene: the scene is \"Menu\", expected \"Driving\"");
}

}  // namespace
