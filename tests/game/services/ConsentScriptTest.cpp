#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "native/NativeLayer.h"
#include "engine/EngineFixture.h"
#include "engine/TempDir.h"
#include "profile/PrefKeys.h"
#include "services/ConsentScript.h"

namespace {

// One run of the game on a data folder that outlives it: the dialog's scene starts, the player
// answers (or not), the game ends.
class ConsentRun {
public:
    // The dialog and the address are set before the first frames, because the script decides in
    // its start whether the dialog stays up and time stops.
    explicit ConsentRun(const std::filesystem::path& dir) {
        engine::EngineConfig config;
        config.dataDir = dir;
        config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        dialog_ = &engine_->world().createObject("ConsentDialog");
        consent_ = &engine_->world().createObject("Consent").addComponent<ConsentScript>();
        consent_->dialog = dialog_;
        consent_->PrivacyPolicy = "https://example.com/privacy";
        engine_->runFrames(2);
    }
    // Ends the run explicitly, so the next run on this folder reads finished preferences.
    ~ConsentRun() { engine_->shutdown(); }

    bool dialogShown() const { return dialog_->activeSelf(); }
    double timeScale() const { return engine_->clock().timeScale(); }
    ConsentScript& consent() { return *consent_; }
    // A missing key reads as 0, the same as a stored 0.
    int pref(std::string_view key) { return engine_->prefs().getInt(key, 0); }
    bool hasPref(std::string_view key) { return engine_->prefs().hasKey(key); }

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* dialog_;
    ConsentScript* consent_;
};

class ConsentScriptTest : public ::testing::Test {
protected:
    ConsentScriptTest() {
        // Catches addresses instead of opening a browser. The function holds this, so the
        // destructor has to take it out again.
        native::setAddressOpener([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
    }
    ~ConsentScriptTest() override { native::setAddressOpener({}); }

    testing_support::TempDir dir;
    std::vector<std::string> opened;
};

TEST_F(ConsentScriptTest, FirstStartShowsTheDialogWithGameTimeStopped) {
    testing_support::LogCapture log;
    ConsentRun run(dir.path());
    EXPECT_TRUE(run.dialogShown());
    EXPECT_EQ(run.timeScale(), 0.0);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Initailizing start called..."), log.lines.end());
    // showConsent() means that the dialog is still due; it stays true until an answer settles the
    // matter.
    EXPECT_TRUE(ConsentScript::showConsent());
    EXPECT_FALSE(ConsentScript::getuserconsent());
}

TEST_F(ConsentScriptTest, EachAnswerIsStoredAndDecidesTheNextStart) {
    struct Case {
        const char* name;
        void (ConsentScript::*answer)();
        bool timeRunsAfter;  // right after the answer
        bool consent;
        bool dialogAtNextStart;
    };
    // Decline closes the dialog but leaves it due again at the next start. Opening the policy does
    // the reverse: the dialog stays up with time stopped, yet the next start goes without it.
    const Case cases[] = {
        {"Yes", &ConsentScript::Yes, true, true, false},
        {"No", &ConsentScript::No, true, false, false},
        {"Decline", &ConsentScript::Decline, true, false, true},
        {"privacy policy", &ConsentScript::openPrivacyPolicy, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for this case alone, so no answer stored by another case can decide its next
        // start.
        testing_support::TempDir folder;
        {
            ConsentRun first(folder.path());
            (first.consent().*c.answer)();
            EXPECT_EQ(first.dialogShown(), !c.timeRunsAfter);
            EXPECT_EQ(first.timeScale(), c.timeRunsAfter ? 1.0 : 0.0);
            EXPECT_EQ(ConsentScript::getuserconsent(), c.consent);
        }
        ConsentRun next(folder.path());
        EXPECT_EQ(next.dialogShown(), c.dialogAtNextStart);
        EXPECT_EQ(next.timeScale(), c.dialogAtNextStart ? 0.0 : 1.0);
        EXPECT_EQ(next.pref(PrefKeys::SetConsent), c.consent ? 1 : 0);
    }
    // Checked after the loop: across all four cases only the policy button opens an address.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
}

TEST_F(ConsentScriptTest, ReopenedDialogLeavesTimeRunningAndAnAnswerOverwrites) {
    {
        ConsentRun first(dir.path());
        first.consent().Yes();
    }
    ConsentRun run(dir.path());
    run.consent().ShowConsentDialog();
    EXPECT_TRUE(run.dialogShown());
    // Time is stopped by the start of the script, not by ShowConsentDialog(), so a dialog opened
    // from the settings does not pause the game.
    EXPECT_EQ(run.timeScale(), 1.0);
    run.consent().No();
    EXPECT_FALSE(run.dialogShown());
    EXPECT_EQ(run.timeScale(), 1.0);
    EXPECT_EQ(run.pref(PrefKeys::SetConsent), 0);
    EXPECT_EQ(run.pref(PrefKeys::ShowConsent), 1);
}

TEST_F(ConsentScriptTest, AStoredOtherSceneFlagIsResetInsteadOfShowingTheDialog) {
    {
        // Declining keeps the dialog due, so the next start reaches the branch that looks at the
        // flag.
        ConsentRun first(dir.path());
        first.consent().Decline();
    }
    {
        engine::EngineConfig config;
        config.dataDir = dir.path();
        engine::Engine engine(std::move(config));
        // Written by an engine without the dialog's scene, so no script can consume the flag
        // before the run under test.
        engine.prefs().setInt(PrefKeys::ComingFromOtherScene, 1);
    }
    ConsentRun run(dir.path());
    EXPECT_EQ(run.pref(PrefKeys::ComingFromOtherScene), 0);
    // Time is stopped even on this branch.
    EXPECT_EQ(run.timeScale(), 0.0);
    // The dialog keeps the state its scene built it in.
    EXPECT_TRUE(run.dialogShown());
}

}  // namespace
