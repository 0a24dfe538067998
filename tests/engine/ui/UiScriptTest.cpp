/*
 * Runs short text scripts against a small menu and checks what comes back: the result code, the
 * logged error, the printed listing or the dumped file. Text is first loaded by the runner, where
 * malformed arguments are refused before any command runs, and then run with a context that can
 * advance the engine a frame at a time. The commands have to be registered with the runner before
 * a script using them is loaded. The menu's sizes, offsets and creation order are part of the
 * expected results.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/TempDir.h"
#include "engine/core/ScriptRunner.h"
#include "engine/ui/UiScriptCommands.h"

using namespace testing_support;
using namespace engine::ui;

namespace {

// A menu: a play button, a level button under a dialog, a greyed-out button, a sound toggle, a title,
// a bar a quarter full.
class UiScriptTest : public UiTest {
protected:
    UiScriptTest() {
        engine::addUiScriptCommands(runner);
        // Centred 200 units below the middle of a 1280 x 720 window: x is 640 - 150 = 490 and y is
        // 360 + 200 - 50 = 510, the numbers the listing test looks for.
        Button& play = createButton(canvas(), "PlayButton", "PLAY", Place::centered({300, 100}, {0, -200}));
        play.onClick().addListener([this] { ++plays; });
        createButton(canvas(), "Level 1", "1", Place::centered({100, 100}, {-300, 0}));
        createButton(canvas(), "Locked", "2", Place::centered({100, 100}, {300, 0})).setInteractable(false);
        createToggle(canvas(), "Sound", "Sound", Place::at({0, 1}, {40, -40}, {260, 60}), true);
        createText(canvas(), "coinText", "250", Place::at({1, 1}, {-40, -40}, {200, 60}));
        // Created after "Level 1" and centred on the same point, so it is drawn over that button
        // and takes its presses; created earlier, it would not cover it.
        createPanel(canvas(), "dialog", Place::centered({300, 300}, {-300, 0}));
        createText(canvas(), "Hidden", "gone", Place::centered({10, 10})).gameObject().setActive(false);
        UiImage& bar = createImage(canvas(), "progressBar", Place::at({0, 1}, {40, -120}, {400, 20}), {1, 1, 1, 1});
        bar.setType(ImageType::FilledHorizontal);
        bar.setFillAmount(0.25f);
    }
    // Returns -1 when the text is refused at load, with the reason in loadError, and otherwise the
    // runner's own result: 0 when the script passes, 1 when a command fails. loadError keeps the
    // last refusal, so it means something only after a -1.
    int run(const std::string& text) {
        std::string error;
        if (!runner.loadText("ui.script", text, error)) {
            loadError = error;
            return -1;
        }
        // Each frame a command asks for is a full engine frame, so injected touches travel through
        // the same input and UI systems as in play.
        engine::ScriptContext context(eng(), [this] { eng().runFrame(); });
        return runner.run(context);
    }
    // The error line of a failing script.
    std::string failure(const std::string& text) {
        // Captures the log around the run and hands back its last line, or an empty string if
        // nothing was logged.
        LogCapture log;
        EXPECT_EQ(run(text), 1) << text;
        return log.lines.empty() ? "" : log.lines.back();
    }
    engine::ScriptRunner runner;
    std::string loadError;
    int plays = 0;
};

TEST_F(UiScriptTest, TapPressesThroughTheFingerPath) {
    // Two taps and one toggle take two frames each and the four expect lines take none, which
    // makes the 6 frames counted at the end.
    EXPECT_EQ(run("tap PlayButton\ntap PlayButton\ntoggle Sound\nexpect-text coinText 250\n"
                  "expect-active PlayButton\nexpect-inactive Hidden\nexpect-fill progressBar 0.2 0.3\n"),
              0);
    EXPECT_EQ(plays, 2);
    EXPECT_FALSE(world().find("Sound")->getComponent<Toggle>()->isOn());
    // A tap is a touch down, a frame, the release, a frame.
    EXPECT_EQ(eng().clock().frameCount(), 6u);
}

TEST_F(UiScriptTest, FailuresSayWhy) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Each script is a single line, hence the ":1:" in every message. The objects exist for these
    // failures: "Locked" is not interactable, "Level 1" lies under the dialog, and "Hidden" has
    // the expected text but is inactive.
    const Case cases[] = {
        {"tap Nowhere\n", "error: ui.script:1: tap: no object named \"Nowhere\""},
        {"tap Hidden\n", "error: ui.script:1: tap: \"Hidden\" is not active"},
        {"tap coinText\n", "error: ui.script:1: tap: \"coinText\" is not a control on a canvas (no Button or Toggle)"},
        {"tap Locked\n", "error: ui.script:1: tap: \"Locked\" is not interactable"},
        {"tap \"Level 1\"\n", "error: ui.script:1: tap: \"Level 1\" is covered by \"Canvas/dialog\" at its centre"},
        {"toggle PlayButton\n", "error: ui.script:1: toggle: \"PlayButton\" is not a toggle"},
        {"expect-text coinText 300\n", "error: ui.script:1: expect-text: \"coinText\" reads \"250\", expected \"300\""},
        {"expect-text Hidden gone\n", "error: ui.script:1: expect-text: no active text named \"Hidden\""},
        {"expect-active Hidden\n", "error: ui.script:1: expect-active: \"Canvas/Hidden\" is not active"},
        {"expect-inactive PlayButton\n", "error: ui.script:1: expect-inactive: \"Canvas/PlayButton\" is active"},
        {"expect-inactive Nothing\n", "error: ui.script:1: expect-inactive: no object named \"Nothing\""},
        {"expect-fill progressBar 0.5 1\n", "error: ui.script:1: expect-fill: \"progressBar\" is filled 0.2500, not 0.5 to 1"},
        {"expect-fill coinText 0 1\n", "error: ui.script:1: expect-fill: no active image named \"coinText\""},
    };
    for (const Case& c : cases) EXPECT_EQ(failure(c.script), c.error);
    // "toggle PlayButton" names a real button, yet must be refused without pressing it.
    EXPECT_EQ(plays, 0);

    // From here the scripts fail at load, so run() gives -1 and no command is carried out.
    EXPECT_EQ(run("tap\n"), -1);
    EXPECT_EQ(loadError, "ui.script:1: wrong number of arguments; usage: tap NAME");
    EXPECT_EQ(run("expect-text a b c\n"), -1);
    // The quoted empty string counts as an argument, so this gets past the argument count and is
    // refused for being empty.
    EXPECT_EQ(run("dump-scene \"\"\n"), -1);
    EXPECT_EQ(loadError, "ui.script:1: an empty file name");
    // A bound outside 0 to 1 is a mistake in the script itself and is caught at load, unlike the
    // 0.5 to 1 range above, which is valid and fails only against the bar's 0.25.
    EXPECT_EQ(run("expect-fill progressBar 0 1.5\n"), -1);
    EXPECT_EQ(loadError, "ui.script:1: '1.5' is not a share from 0 to 1");
}

TEST_F(UiScriptTest, ListControlsAndDumpScene) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(run("list-controls\n"), 0);
    const std::string listing = testing::internal::GetCapturedStdout();
    // The checks search for fragments, so the order of the listing and any other controls in it do
    // not matter.
    EXPECT_NE(listing.find("\"PlayButton\" Button interactable (490, 510, 300 x 100)"), std::string::npos) << listing;
    EXPECT_NE(listing.find("\"Locked\" Button not-interactable"), std::string::npos) << listing;
    EXPECT_NE(listing.find("\"Sound\" Toggle interactable (40, 40, 260 x 60) on"), std::string::npos) << listing;

    TempDir dir;
    const auto file = dir.path() / "scene.jsonl";
    EXPECT_EQ(run("dump-scene " + file.string() + "\n"), 0);
    std::ifstream in(file);
    std::string line;
    bool sawButton = false;
    size_t count = 0;
    // Each line has to be a complete JSON value by itself; parse throws on a malformed one, which
    // fails the test.
    while (std::getline(in, line)) {
        ++count;
        const auto object = nlohmann::json::parse(line);
        if (object["path"] == "Canvas/PlayButton") {
            // Without this flag the checks in this block would pass unnoticed if no line had the
            // button's path.
            sawButton = true;
            EXPECT_EQ(object["name"], "PlayButton");
            EXPECT_EQ(object["tag"], "Untagged");
            EXPECT_EQ(object["active"], true);
            EXPECT_EQ(object["position"].size(), 3u);
            EXPECT_EQ(object["euler"].size(), 3u);
            // Compares whole arrays, so the order of the components matters as well as their
            // names.
            EXPECT_EQ(object["components"], (nlohmann::json{"RectTransform", "UiImage", "Button"}));
        }
        if (object["name"] == "Hidden") {
            EXPECT_EQ(object["active"], false);
        }
    }
    EXPECT_TRUE(sawButton);
    // One line per live object, no more and no fewer.
    EXPECT_EQ(count, world().liveObjects().size());
}

}  // namespace
