#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "ads/AdsService.h"
#include "analytics/DependencyCheck.h"
#include "engine/EngineFixture.h"
#include "engine/TempDir.h"
#include "packages/ads/UncappedInterstitials.h"
#include "engine/ui/Text.h"
#include "profile/PrefKeys.h"
#include "services/AdPlacements.h"
#include "services/AdsManager.h"
#include "services/CallAds.h"
#include "services/ConsentScript.h"
#include "services/IconAdView.h"
#include "services/NativeAdView.h"
#include "services/IRewardedVideoListener.h"

namespace {

using ads::AdsMode;
using ads::AdsService;

// Is both a component and a reward listener: the facade takes it as a component and pays it
// through the interface. The count, rather than a flag, lets the tests catch a double payment.
class PaidListener : public engine::Behaviour<PaidListener>, public IRewardedVideoListener {
public:
    int paid = 0;
    void RewardedVideoComplete() override { ++paid; }
};

// Compiles as a requester because it is a component, so the facade can only find out at run time
// that it cannot be paid.
class NotAListener : public engine::Behaviour<NotAListener> {};

// The facade and its service as the menu scene makes them, on the fixed-step engine.
class AdsManagerTest : public testing_support::EngineTest {
protected:
    // The mode is set through a free function and outlives the fixture, so a NoFill or Off test
    // would otherwise change the tests that run after it.
    ~AdsManagerTest() override { ads::setMode(AdsMode::Fill); }
    // Must last for the whole test: under a cap, an interstitial asked for soon after the start is
    // refused, and the tests below ask for one right away.
    testing_support::UncappedInterstitials uncapped;

    // The mode is set before the service exists and the service is made before the facade that
    // uses it. May be called again after world().clear(), as the table-driven tests do; both
    // pointers then refer to the new pair.
    void make(AdsMode mode = AdsMode::Fill) {
        ads::setMode(mode);
        service = &AdsService::create(world());
        world().createObject("AdsManager").addComponent<AdsManager>();
        frames(1);
        // Taken from the static instance after a frame, so the tests talk to the facade that
        // callers in the game would reach.
        facade = AdsManager::Instance.get();
    }
    // Started, and the first interstitial and rewarded video loaded (where the mode fills).
    void makeReady(AdsMode mode = AdsMode::Fill) {
        make(mode);
        // The delays add up because the loads are only requested once the service is initialised;
        // the extra 0.2 s keeps the check clear of the exact boundary.
        runFor(AdsService::kInitialiseDelay + AdsService::kLoadDelay + 0.2);
    }
    // Counts real time, since game time is held while a full-screen advert is up and a wait on it
    // would not end.
    void runFor(double seconds) { runUntilRealtime(eng().clock().realtime() + seconds); }
    void watchToTheEnd() { runFor(AdsService::kVideoSeconds + 0.1); }
    // Only waits. The request itself comes from the facade when the previous video completes, so
    // this is of use after a paid video.
    void reloadVideo() { runFor(AdsService::kLoadDelay + 0.1); }
    // Counts since the service was created, so a test that cares about one step takes a count
    // before it and compares.
    int requests(const char* op) const { return service->requestLog().count(op); }
    std::vector<std::string> facadeLines() const {
        std::vector<std::string> lines;
        // Matches the prefix only at the start of a line and cuts off its 12 characters:
        // "AdsManager: Reward Given!" becomes "Reward Given!".
        for (const std::string& line : log.lines)
            if (line.rfind("AdsManager: ", 0) == 0) lines.push_back(line.substr(12));
        return lines;
    }
    // The object belongs to the current scene, so unloadScene() destroys the listener while the
    // facade may still refer to it.
    PaidListener& listener(const char* name) { return world().createObject(name).addComponent<PaidListener>(); }

    testing_support::LogCapture log;
    AdsService* service = nullptr;
    AdsManager* facade = nullptr;
};

TEST_F(AdsManagerTest, FirstFacadeClaimsTheInstanceAndSurvivesSceneChanges) {
    makeReady();
    ASSERT_NE(facade, nullptr);
    // Ordinary scene objects go here; the facade and the service have to stay, or the pointers
    // held by the fixture would dangle.
    world().unloadScene();
    // The menu scene loaded again brings its own facade: it removes itself.
    world().createObject("AdsManager").addComponent<AdsManager>();
    frames(2);
    EXPECT_EQ(AdsManager::Instance.get(), facade);
    EXPECT_EQ(world().findObjectsOfType<AdsManager>().size(), 1u);
    // A second subscription left behind by the removed facade would make one closed interstitial
    // request two loads.
    EXPECT_EQ(service->onInterstitialClosed.subscriberCount(), 1u);

    facade->CallInterstitialAd(AdPlacement::OnSuccess);
    ASSERT_TRUE(service->interstitialShowing());
    // Counted after the show, so that the one extra request can only come from the close.
    const int loadsBefore = requests("loadInterstitial");
    service->closeInterstitial();
    // The closed event is raised from the service's update and not inside closeInterstitial(), so
    // frames must pass before the facade can answer it.
    frames(2);
    EXPECT_EQ(requests("loadInterstitial"), loadsBefore + 1);
}

TEST_F(AdsManagerTest, InitialisedServiceLoadsOneOfEach) {
    make();
    // The facade waits for the initialised event; creating the pair alone requests nothing.
    EXPECT_EQ(requests("loadInterstitial"), 0);
    runFor(AdsService::kInitialiseDelay + 0.1);
    EXPECT_EQ(requests("loadInterstitial"), 1);
    EXPECT_EQ(requests("loadRewardedVideo"), 1);
}

TEST_F(AdsManagerTest, ServiceStartsWithTheStoredConsent) {
    struct Case {
        const char* name;
        // Keeps "never answered" apart from a stored 0, although both must start the service
        // without consent.
        std::optional<int> stored;
        bool granted;
    };
    // The case with no answer has to come first, because nothing in the loop removes the key once
    // a later case has stored it.
    for (const Case& c : {Case{"no answer", std::nullopt, false}, Case{"yes", 1, true}, Case{"no", 0, false}}) {
        SCOPED_TRACE(c.name);
        world().clear();
        // Stored before make(), since the facade hands the consent over as it starts the service.
        if (c.stored) engine::Prefs::setInt(PrefKeys::SetConsent, *c.stored);
        make();
        EXPECT_EQ(service->consentGranted(), c.granted);
    }
}

// An answer holds from the moment it is given, in the run it was given in, whichever way the dialog
// was opened (at the first start, or again from the settings).
TEST_F(AdsManagerTest, EveryConsentAnswerReachesTheServiceAtOnce) {
    using Answer = void (ConsentScript::*)();
    makeReady();
    auto& consent = world().createObject("Consent").addComponent<ConsentScript>();
    // The script opens and closes this object, so it is assigned before the frame in which the
    // script starts.
    consent.dialog = &world().createObject("ConsentDialog");
    frames(1);
    ASSERT_EQ(service->consentGranted(), false) << "started with no answer";
    // Both refusals follow a Yes, so a false result cannot be left over from the answer before.
    const std::pair<Answer, bool> answers[] = {
        {&ConsentScript::Yes, true}, {&ConsentScript::No, false}, {&ConsentScript::Yes, true},
        {&ConsentScript::Decline, false}};
    for (const auto& [answer, granted] : answers) {
        consent.ShowConsentDialog();
        (consent.*answer)();
        EXPECT_EQ(service->consentGranted(), granted);
        // The answer must also be the newest log entry, which shows that it was sent on during the
        // call, with no frame in between.
        EXPECT_EQ(service->requestLog().requests().back().op, "updateConsent");
    }
    EXPECT_EQ(requests("start"), 1) << "taken by the running service, not at a new start";
}

TEST_F(AdsManagerTest, NoInterstitialReadyShowsAndLoadsNothing) {
    for (AdsMode mode : {AdsMode::Fill, AdsMode::NoFill, AdsMode::Off}) {
        SCOPED_TRACE(std::string(ads::modeName(mode)));
        world().clear();
        make(mode);
        // Fill: asked before the service is ready; the others never have one.
        if (mode != AdsMode::Fill) runFor(AdsService::kInitialiseDelay + AdsService::kLoadDelay + 0.2);
        // The facade may already have requested loads by now, as NoFill does after its start, so
        // the check is for no further request and not for zero.
        const int loads = requests("loadInterstitial");
        // Both ways of asking give up without a load, unlike a rewarded video request, which
        // orders a video when none is ready.
        facade->CallInterstitialAd(AdPlacement::OnPause);
        facade->SHOW_INTERTITIAL(AdPlacement::MainMenu);
        EXPECT_FALSE(service->interstitialShowing());
        EXPECT_EQ(requests("showInterstitial"), 0);
        EXPECT_EQ(requests("loadInterstitial"), loads);
    }
}

TEST_F(AdsManagerTest, RewardedVideoPaysItsListenerOnceAndLoadsTheNext) {
    makeReady();
    PaidListener& menu = listener("menu");
    facade->CallRewardedAd(&menu);
    ASSERT_TRUE(service->rewardedVideoShowing());
    // Counted while the video is still running: the next load belongs to its completion, not to
    // its start.
    const int loads = requests("loadRewardedVideo");
    watchToTheEnd();
    EXPECT_EQ(menu.paid, 1);
    EXPECT_EQ(requests("loadRewardedVideo"), loads + 1);
    EXPECT_EQ(facadeLines(), (std::vector<std::string>{"Rewarded Button Clicked... showRewardedVideo",
                                                       "Rewarded Video Complete User Shall be rewarded"}));
    // Runs on well past the end, so that a completion raised a second time would show up as a
    // second payment.
    runFor(3.0);
    EXPECT_EQ(menu.paid, 1);
}

TEST_F(AdsManagerTest, TheLatestListenerIsPaidAndAnEmptyRequesterKeepsIt) {
    makeReady();
    PaidListener& first = listener("first");
    PaidListener& second = listener("second");
    facade->CallRewardedAd(&first);
    watchToTheEnd();
    reloadVideo();
    facade->CallRewardedAd(&second);
    watchToTheEnd();
    reloadVideo();
    // A null requester does not clear the stored listener, so second is paid again: first ends at
    // 1 and second at 1 + 1 = 2.
    facade->CallRewardedAd(nullptr);
    watchToTheEnd();
    EXPECT_EQ(first.paid, 1);
    EXPECT_EQ(second.paid, 2);
    // Subscribed exactly once however many requests there were.
    EXPECT_EQ(service->onRewardedVideoCompleted.subscriberCount(), 1u);
}

TEST_F(AdsManagerTest, ARequesterThatIsNoListenerIsPaidNothingAndNoVideoIsLoaded) {
    makeReady();
    PaidListener& earlier = listener("earlier");
    // Stores a valid listener first. If the stranger failed to replace it, earlier would be paid
    // for a video it did not ask for and end at 2.
    facade->CallRewardedAd(&earlier);
    watchToTheEnd();
    reloadVideo();
    NotAListener& stranger = world().createObject("stranger").addComponent<NotAListener>();
    facade->CallRewardedAd(&stranger);
    const int loads = requests("loadRewardedVideo");
    watchToTheEnd();
    EXPECT_EQ(earlier.paid, 1);
    // The next load is ordered only on the path that pays, so after this video none is on its way.
    EXPECT_EQ(requests("loadRewardedVideo"), loads);
    EXPECT_EQ(facadeLines().back(), "Call Back Object is Null, Cant Reward Users. Needs a Fix in Code.");
}

TEST_F(AdsManagerTest, AListenerWhoseSceneWasLeftCountsAsEmpty) {
    makeReady();
    PaidListener& menu = listener("menu");
    facade->CallRewardedAd(&menu);
    // Destroys the listener while its video is running. The service and the video go on, and the
    // facade has to notice that its reference is dead before using it.
    world().unloadScene();
    watchToTheEnd();
    EXPECT_EQ(facadeLines().back(), "Call Back Object is Null, Cant Reward Users. Needs a Fix in Code.");
}

TEST_F(AdsManagerTest, NoVideoReadyAsksForOneAndTellsThePlayer) {
    makeReady(AdsMode::NoFill);
    PaidListener& menu = listener("menu");
    // The load made at the start has been requested already and came back empty, so the test looks
    // for one request more.
    const int loads = requests("loadRewardedVideo");
    facade->CallRewardedAd(&menu);
    EXPECT_EQ(requests("loadRewardedVideo"), loads + 1);
    EXPECT_FALSE(service->rewardedVideoShowing());
    EXPECT_EQ(facadeLines(), (std::vector<std::string>{"Rewarded Button Clicked... showRewardedVideo",
                                                       "Rewarded Button Clicked... NotRewardedVideoAvailable 4"}));
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "toast: No Video is Availble, Please Try Later."),
              log.lines.end());
    engine::GameObject* toast = world().find("ToastText");
    ASSERT_NE(toast, nullptr);
    // The message is checked twice, as a log line and as the text of the object on screen, because
    // either could be lost without the other.
    EXPECT_EQ(toast->getComponent<engine::ui::Text>()->text(), "No Video is Availble, Please Try Later.");
    // No video is running; the wait gives a wrong payment time to appear and lets the toast
    // expire.
    watchToTheEnd();
    EXPECT_EQ(menu.paid, 0);
    EXPECT_EQ(world().find("ToastText"), nullptr) << "a toast goes after a few seconds";
}

TEST_F(AdsManagerTest, ASecondBannerHidesTheFirstAndAHiddenHandleIsHiddenAgain) {
    makeReady();
    facade->HIDE_BANNER();
    EXPECT_EQ(requests("hideBanner"), 0) << "no banner was ever shown";
    facade->SHOW_BANNER(AdPlacement::MainMenu);
    // The id is copied because the next banner replaces the facade's handle.
    const std::size_t first = facade->bannerHandle()->id;
    facade->CallBannerAd(AdPlacement::OnFailure);
    frames(1);
    const std::size_t second = facade->bannerHandle()->id;
    EXPECT_EQ(service->shownBanners(), std::vector<std::size_t>{second});
    EXPECT_NE(first, second);
    EXPECT_EQ(requests("hideBanner"), 1);
    facade->HIDE_BANNER();
    frames(1);
    EXPECT_TRUE(service->shownBanners().empty());
    ASSERT_NE(facade->bannerHandle(), nullptr) << "the handle stays after a hide";
    facade->SHOW_BANNER(AdPlacement::SelectionScene);
    // One hide came with the second banner, one from HIDE_BANNER and one more from this show: the
    // kept handle is hidden again although its banner is already gone.
    EXPECT_EQ(requests("hideBanner"), 3);
    std::vector<std::string> ops;
    // Lists banner requests in order, with "-" where a request has no placement, so the hide
    // before each later show is checked along with the totals.
    for (const ads::AdRequest& r : service->requestLog().requests())
        if (r.op.find("Banner") != std::string::npos) ops.push_back(r.op + " " + (r.placement ? std::to_string(*r.placement) : "-"));
    EXPECT_EQ(ops, (std::vector<std::string>{"showBanner 1", "hideBanner -", "showBanner 5", "hideBanner -",
                                             "hideBanner -", "showBanner 2"}));
}

TEST_F(AdsManagerTest, CallAdsForwardsToTheFacadeAndAnswersItsCallbacks) {
    makeReady();
    engine::GameObject& label = world().createObject("rewardText");
    auto& text = label.addComponent<engine::ui::Text>();
    CallAds& forwarder = world().createObject("CallAds").addComponent<CallAds>();
    forwarder.rewardText = &text;
    frames(1);
    forwarder.CallBigBannerAd();
    EXPECT_EQ(service->requestLog().requests().back().placement, AdPlacement::OnFailure);
    forwarder.CallBannerAd();
    EXPECT_EQ(service->requestLog().requests().back().placement, AdPlacement::SelectionScene);
    forwarder.CallIntAd();
    EXPECT_TRUE(service->interstitialShowing());
    // Closed before the video is requested, so the two full-screen advert kinds are not up
    // together.
    service->closeInterstitial();
    forwarder.CallRewardedAd();
    watchToTheEnd();
    // The forwarder writes this text when it is paid, which proves that it passed itself on as the
    // listener.
    EXPECT_EQ(text.text(), "Reward Given via Listener");
}

TEST_F(AdsManagerTest, AdViewsShowTheirAdvertWhileTheirObjectIsActive) {
    // Not makeReady(): the views must first be seen while the service has not started yet.
    make();
    engine::GameObject& iconSlot = world().createObject("IconSlot");
    iconSlot.addComponent<IconAdView>().animationType = 2;
    engine::GameObject& nativeSlot = world().createObject("NativeSlot");
    nativeSlot.addComponent<NativeAdView>();
    frames(1);
    // Before the service started: the icon view asks nothing, the native view asks anyway.
    EXPECT_EQ(requests("showIconAd"), 0);
    EXPECT_EQ(requests("showNativeAd"), 1);
    runFor(AdsService::kInitialiseDelay + 0.1);
    // Deactivating the slot is enough to withdraw its advert; the test calls no method of the
    // view.
    iconSlot.setActive(false);
    nativeSlot.setActive(false);
    EXPECT_EQ(requests("removeIconAd"), 1);
    EXPECT_EQ(requests("hideNativeAd"), 1);
    iconSlot.setActive(true);
    nativeSlot.setActive(true);
    frames(1);
    EXPECT_TRUE(service->iconAdShown(iconSlot));
    EXPECT_TRUE(service->nativeAdShown());
    EXPECT_EQ(service->requestLog().requests().back().placement, AdPlacement::Default);
    iconSlot.setActive(false);
    nativeSlot.setActive(false);
    frames(1);
    EXPECT_FALSE(service->iconAdShown(iconSlot));
    EXPECT_FALSE(service->nativeAdShown());
}

TEST_F(AdsManagerTest, CallersWithoutAFacadeSkipTheirRequest) {
    // The instance is static, so it is cleared here instead of relying on what ran before.
    AdsManager::Instance.reset();
    CallAds& forwarder = world().createObject("CallAds").addComponent<CallAds>();
    frames(1);
    forwarder.CallIntAd();
    forwarder.CallRewardedAd();
    forwarder.CallBannerAd();
    EXPECT_EQ(AdsManager::Instance.get(), nullptr);
    // The calls must not create a service on demand either.
    EXPECT_EQ(AdsService::shared(), nullptr);
}

TEST_F(AdsManagerTest, TheTestCallSendsTheTestEvent) {
    makeReady();
    facade->AnalyticsTestCall();
    ASSERT_FALSE(eng().analyticsEvents().empty());
    const engine::AnalyticsRecord& event = eng().analyticsEvents().back();
    EXPECT_EQ(event.sink, "service");
    EXPECT_EQ(event.name, "TestEvents");
    EXPECT_EQ(event.parameter, "Test");
    EXPECT_EQ(event.value, "T");
    // Called directly, without a video, to reach the facade's own callback and its log line.
    facade->onRewardedVideoCompleted();
    EXPECT_EQ(facadeLines().back(), "Reward Given!");
}

// Lines arrive from the check's worker thread too.
class LockedLog {
public:
    LockedLog() {
        // The callback may run on another thread, so the list is only touched under the mutex. The
        // line is a view and is copied into a string of its own.
        id_ = engine::Log::addListener([this](bool isError, std::string_view line) {
            std::lock_guard lock(mutex_);
            if (isError) errors_.emplace_back(line);
        });
    }
    // The callback holds this, so it has to be removed before the members are destroyed.
    ~LockedLog() { engine::Log::removeListener(id_); }
    // Returns a copy made under the lock, which the caller can read while more lines arrive.
    std::vector<std::string> errors() {
        std::lock_guard lock(mutex_);
        return errors_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> errors_;
    int id_;
};

TEST(AnalyticsDependencyCheckTest, AFailedCheckWritesOneErrorLineAndAdvertsGoOn) {
    testing_support::TempDir dir;
    // A folder where the event log should be: the analytics service cannot record.
    std::filesystem::create_directories(dir.path() / "events.jsonl");
    LockedLog log;
    {
        engine::EngineConfig config;
        config.dataDir = dir.path();
        config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
        engine::Engine engine(std::move(config));
        AdsService& service = AdsService::create(engine.world());
        engine.world().createObject("AdsManager").addComponent<AdsManager>();
        engine.runFrames(2);
        // Waits for the worker, so the error line is written before the engine runs on and is shut
        // down.
        analytics::waitForDependencyCheck();
        // 60 steps of 1/60 s give one second, enough for the service to start and request its
        // first load.
        engine.runFrames(60);
        EXPECT_TRUE(service.isStarted());
        EXPECT_EQ(service.requestLog().count("loadInterstitial"), 1);
    }
    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "AdsManager: Could not resolve all analytics dependencies: status 1 (event log not writable)");
}

TEST(AnalyticsDependencyCheckTest, AnAvailableServiceIsReadiedOnTheWorker) {
    testing_support::TempDir dir;
    // Written on the worker and read here, hence atomic. It starts at -1 so that a callback that
    // never ran cannot pass for status 0.
    std::atomic<int> status{-1};
    analytics::checkDependencies(dir.path(), [&status](analytics::DependencyStatus s) {
        status = static_cast<int>(s);
        analytics::readyDefaultApp();
    });
    // Must come before the end of the test, because the callback holds a reference to the local
    // status.
    analytics::waitForDependencyCheck();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(analytics::defaultAppReady());
}

}  // namespace
