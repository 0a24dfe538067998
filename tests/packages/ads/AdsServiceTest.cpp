/*
 * Drives the advert service through stepped time and checks what it shows, raises and logs. The
 * fixture's make sets the mode and creates the service, startAndLoad also starts it and requests
 * both kinds of advert, and runFor moves realtime on while an EventCounter tallies the events. The
 * mode, the interstitial cap and the placement rules are set by free functions, not on a service,
 * so a test that changes one must have it put back. The plain tests cover the command-line parsers
 * and the request file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "ads/AdsService.h"
#include "ads/PlacementRules.h"
#include "UncappedInterstitials.h"
#include "engine/EngineFixture.h"
#include "engine/TempDir.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {

using ads::AdsMode;
using ads::AdsService;

// Counts how often an event of the service was raised.
class EventCounter : public engine::Behaviour<EventCounter> {
public:
    int initialised = 0, failed = 0, closed = 0, completed = 0;
    void listenTo(AdsService& service) {
        service.onInitialised.subscribe(*this, "count", [this] { ++initialised; });
        service.onInterstitialFailedToLoad.subscribe(*this, "count", [this] { ++failed; });
        service.onInterstitialClosed.subscribe(*this, "count", [this] { ++closed; });
        service.onRewardedVideoCompleted.subscribe(*this, "count", [this] { ++completed; });
    }
};

// The service and the counter both live in the world. After world().clear() the two pointers are
// stale until make runs again, so the table tests call make or startAndLoad before touching them.
class AdsServiceTest : public testing_support::EngineTest {
protected:
    // The mode is set first, so the new service is created in it. The counter subscribes only
    // after one frame has run, so an event raised in that frame would not be counted.
    void make(AdsMode mode) {
        ads::setMode(mode);
        service = &AdsService::create(world());
        counter = &world().createObject("counter").addComponent<EventCounter>();
        frames(1);
        counter->listenTo(*service);
    }
    ~AdsServiceTest() override { ads::setMode(AdsMode::Fill); }
    // Measures realtime, not game time, so the wait also ends while an advert holds game time or
    // the time scale is 0.
    void runFor(double seconds) { runUntilRealtime(eng().clock().realtime() + seconds); }
    // Started, with an interstitial and a rewarded video loaded where the mode fills.
    void startAndLoad(AdsMode mode) {
        make(mode);
        service->startService(true);
        runFor(AdsService::kInitialiseDelay + 0.1);
        service->loadInterstitial();
        service->loadRewardedVideo();
        runFor(AdsService::kLoadDelay + 0.1);
    }
    // A missing object gives "<hidden>", so a failed comparison shows a readable value. An object
    // that is found must carry a Text component, because its text is read directly.
    std::string textOf(const char* name) {
        engine::GameObject* object = world().find(name);
        return object ? object->getComponent<engine::ui::Text>()->text() : "<hidden>";
    }

    // As a member it lifts the cap before the test body and restores the default afterwards, so a
    // test may set its own cap in between.
    testing_support::UncappedInterstitials uncapped;
    AdsService* service = nullptr;
    EventCounter* counter = nullptr;
};

TEST_F(AdsServiceTest, StartsAfterAShortDelayAndRaisesInitialisedOnce) {
    make(AdsMode::Fill);
    service->startService(false);
    // The two waits straddle the delay: 0.1 s before it nothing has started, and 0.3 s later, 0.2
    // s past it, the service is up.
    runFor(AdsService::kInitialiseDelay - 0.1);
    EXPECT_FALSE(service->isStarted());
    EXPECT_EQ(counter->initialised, 0);
    runFor(0.3);
    EXPECT_TRUE(service->isStarted());
    // The second start carries the opposite consent. It must neither raise the event again nor
    // change the answer, so the consent stays false.
    service->startService(true);
    runFor(1.0);
    EXPECT_EQ(counter->initialised, 1);
    EXPECT_EQ(service->consentGranted(), false);
}

TEST_F(AdsServiceTest, ModesDecideWhatIsAvailable) {
    struct Case {
        AdsMode mode;
        bool started;
        bool available;
        bool failedLoadReported;
    };
    for (const Case& c : {Case{AdsMode::Fill, true, true, false}, Case{AdsMode::NoFill, true, false, true},
                          Case{AdsMode::Off, false, false, false}}) {
        SCOPED_TRACE(std::string(ads::modeName(c.mode)));
        world().clear();
        startAndLoad(c.mode);
        // startAndLoad ends just after the load delay; the extra wait gives NoFill time to report
        // its failure.
        runFor(AdsService::kFailDelay);
        EXPECT_EQ(service->isStarted(), c.started);
        EXPECT_EQ(service->isInterstitialAvailable(4), c.available);
        EXPECT_EQ(service->isRewardedVideoAvailable(15), c.available);
        EXPECT_EQ(counter->failed > 0, c.failedLoadReported);
        // Called in all three modes whatever the answer above, so the service itself must refuse
        // when nothing is available.
        service->showInterstitial(4);
        EXPECT_EQ(service->interstitialShowing(), c.available);
    }
}

TEST_F(AdsServiceTest, InterstitialShowsFullScreenAndItsCloseButtonRaisesClosed) {
    startAndLoad(AdsMode::Fill);
    service->showInterstitial(4);
    ASSERT_TRUE(service->interstitialShowing());
    EXPECT_EQ(textOf("InterstitialCaption"), "Sample advert - placement 4");
    // Shown once: the next one needs a new load.
    EXPECT_FALSE(service->isInterstitialAvailable(4));
    world().find("CloseAd")->getComponent<engine::ui::Button>()->click();
    EXPECT_FALSE(service->interstitialShowing());
    EXPECT_EQ(counter->closed, 0) << "raised from the service's update, not inside the press";
    frames(1);
    EXPECT_EQ(counter->closed, 1);
}

TEST_F(AdsServiceTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    startAndLoad(AdsMode::Fill);
    service->showRewardedVideo(15);
    ASSERT_TRUE(service->rewardedVideoShowing());
    frames(1);
    EXPECT_EQ(textOf("RewardCountdown"), "Reward in 5 s");
    // Leaves a little under 1.2 s of the video, for which the label must read 2: the countdown
    // rounds up.
    runFor(AdsService::kVideoSeconds - 1.2);
    EXPECT_EQ(textOf("RewardCountdown"), "Reward in 2 s");
    EXPECT_EQ(counter->completed, 0);
    runFor(1.3);
    EXPECT_FALSE(service->rewardedVideoShowing());
    EXPECT_EQ(counter->completed, 1);

    // A skipped video forfeits the reward.
    service->loadRewardedVideo();
    runFor(AdsService::kLoadDelay + 0.1);
    service->showRewardedVideo(15);
    runFor(2.0);
    world().find("SkipAd")->getComponent<engine::ui::Button>()->click();
    // Runs a whole video length beyond the skip, so a reward that was only delayed would show up
    // as a count of 2.
    runFor(AdsService::kVideoSeconds);
    EXPECT_FALSE(service->rewardedVideoShowing());
    EXPECT_EQ(counter->completed, 1);
}

TEST_F(AdsServiceTest, RewardedVideoRunsWhileGameTimeIsStopped) {
    startAndLoad(AdsMode::Fill);
    // With the scale at 0 game time stands still, so the reward can only come if the video counts
    // realtime.
    engine::Time::setTimeScale(0.0);
    service->showRewardedVideo(15);
    runFor(AdsService::kVideoSeconds + 0.1);
    EXPECT_EQ(counter->completed, 1);
}

TEST_F(AdsServiceTest, BannersAreTiedToTheirHandles) {
    startAndLoad(AdsMode::Fill);
    auto first = ads::BannerView::make();
    auto second = ads::BannerView::make();
    EXPECT_NE(first->id, second->id);
    EXPECT_EQ(first->kind, ads::kDefaultBannerKind);
    service->showBanner(1, *first);
    service->showBanner(2, *second);
    EXPECT_EQ(service->shownBanners(), (std::vector<std::size_t>{first->id, second->id}));
    service->hideBanner(*first);
    frames(1);
    EXPECT_EQ(service->shownBanners(), std::vector<std::size_t>{second->id});
    // The placement number in the text proves that the banner left standing is the second
    // handle's.
    EXPECT_EQ(textOf("AdBannerText"), "Sample advert - placement 2");
    // Showing again with the same handle replaces its banner.
    service->showBanner(5, *second);
    frames(1);
    EXPECT_EQ(service->shownBanners(), std::vector<std::size_t>{second->id});
    EXPECT_EQ(textOf("AdBannerText"), "Sample advert - placement 5");
    service->hideAllAds();
    frames(1);
    EXPECT_TRUE(service->shownBanners().empty());
    EXPECT_EQ(world().find("AdBanner"), nullptr);
}

TEST_F(AdsServiceTest, IconAndNativeAdvertsSitOverTheirHostObject) {
    startAndLoad(AdsMode::Fill);
    engine::GameObject& canvas = engine::ui::createCanvas(world(), "Canvas");
    engine::GameObject& host = engine::ui::createElement(canvas, "IconSlot", engine::ui::Place::centered({120, 120})).gameObject();
    engine::GameObject& card = engine::ui::createElement(canvas, "NativeSlot", engine::ui::Place::centered({400, 200})).gameObject();
    service->showIconAd(host, ads::IconAnimation::Pulse, true, 27);
    service->showNativeAd(card, 27);
    frames(2);
    ASSERT_NE(host.findChild("IconAd"), nullptr);
    ASSERT_NE(card.findChild("NativeAd"), nullptr);
    EXPECT_TRUE(service->iconAdShown(host));
    EXPECT_TRUE(service->nativeAdShown());
    service->removeIconAd(host);
    service->hideNativeAd();
    frames(1);
    EXPECT_EQ(host.findChild("IconAd"), nullptr);
    EXPECT_EQ(card.findChild("NativeAd"), nullptr);
    EXPECT_FALSE(service->iconAdShown(host));
}

TEST_F(AdsServiceTest, NoFillReportsFailedLoadsAtAGrowingInterval) {
    // Not startAndLoad, which would request a load of its own and so add to both counts below.
    make(AdsMode::NoFill);
    service->startService(true);
    runFor(AdsService::kInitialiseDelay + 0.1);
    // Every report asks again at once, as the facade does.
    engine::GameObject& asker = world().createObject("asker");
    // This counter only owns the subscription; listenTo is not called on it, so its own totals
    // stay 0.
    auto& again = asker.addComponent<EventCounter>();
    service->onInterstitialFailedToLoad.subscribe(again, "reload", [this] { service->loadInterstitial(); });
    service->loadInterstitial();
    // The wait doubles from 1 to 2 to 4 s, so failures fall 1, 3 and 7 s after the first request.
    // At 7.2 s the log holds that request and three repeats, 4 in all, the last still unanswered.
    runFor(1.0 + 2.0 + 4.0 + 0.2);
    EXPECT_EQ(counter->failed, 3);
    EXPECT_EQ(service->requestLog().count("loadInterstitial"), 4);
}

// The cap as a network's configuration sets it: the first interstitial no sooner than the interval
// after the start, then at most one an interval; the game's requests are still answered and recorded.
TEST_F(AdsServiceTest, TheFrequencyCapSpacesInterstitialsAndRecordsEachAnswer) {
    constexpr double kInterval = 10.0;
    ads::setInterstitialCap(kInterval);
    startAndLoad(AdsMode::Fill);
    EXPECT_FALSE(service->isInterstitialAvailable(8)) << "too soon after the start";
    service->showInterstitial(8);
    EXPECT_FALSE(service->interstitialShowing()) << "a caller that does not ask first is capped too";
    EXPECT_TRUE(service->isRewardedVideoAvailable(15)) << "the videos the player asks for are never capped";
    const auto& log = service->requestLog();
    EXPECT_EQ(log.count("isInterstitialAvailable", "capped"), 1);
    // The refused show is logged under its own operation and does not add to the availability
    // count above.
    EXPECT_EQ(log.count("showInterstitial", "capped"), 1);
    EXPECT_EQ(log.count("isRewardedVideoAvailable", "ready"), 1);

    // The interstitial from startAndLoad is still unused, since the capped show consumed nothing;
    // only the interval has to pass.
    runFor(kInterval);
    ASSERT_TRUE(service->isInterstitialAvailable(4));
    service->showInterstitial(4);
    EXPECT_TRUE(service->interstitialShowing());
    EXPECT_EQ(log.count("showInterstitial", "shown"), 1);
    service->closeInterstitial();
    service->loadInterstitial();
    runFor(AdsService::kLoadDelay + 0.1);
    EXPECT_FALSE(service->isInterstitialAvailable(5)) << "loaded, but the last one was shown too recently";
    runFor(kInterval);
    EXPECT_TRUE(service->isInterstitialAvailable(5));
    EXPECT_EQ(log.count("isInterstitialAvailable", "capped"), 2);
}

TEST_F(AdsServiceTest, AnswersSayWhyNothingIsAvailable) {
    struct Case {
        AdsMode mode;
        bool start;
        const char* interstitial;
    };
    for (const Case& c : {Case{AdsMode::Fill, false, "starting"}, Case{AdsMode::Off, true, "off"},
                          Case{AdsMode::NoFill, true, "nofill"}, Case{AdsMode::Fill, true, "ready"}}) {
        SCOPED_TRACE(std::string(ads::modeName(c.mode)));
        world().clear();
        // Fill without a start goes through make alone: the service exists but was not started,
        // and answers "starting".
        c.start ? startAndLoad(c.mode) : make(c.mode);
        // The returned value is not needed; the reason is read from the entry this call adds at
        // the end of the log.
        service->isInterstitialAvailable(1);
        EXPECT_EQ(service->requestLog().requests().back().outcome, c.interstitial);
    }
}

// A phone holds a game sent to the background; here a full-screen advert covers it.
TEST_F(AdsServiceTest, GameTimeIsHeldExactlyWhileAFullScreenAdvertIsUp) {
    // show is handed the service, while end captures the fixture and reads its service when
    // called. Both therefore act on the current case's service, though the table is built before
    // one exists.
    struct Case {
        const char* what;
        std::function<void(AdsService&)> show;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"interstitial closed", [](AdsService& s) { s.showInterstitial(1); },
         [this] { service->closeInterstitial(); }},
        {"video skipped", [](AdsService& s) { s.showRewardedVideo(15); },
         [this] { service->skipRewardedVideo(); }},
        {"video watched", [](AdsService& s) { s.showRewardedVideo(15); },
         [this] { runFor(AdsService::kVideoSeconds + 0.1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world().clear();
        startAndLoad(AdsMode::Fill);
        EXPECT_FALSE(eng().clock().gameTimeHeld());
        c.show(*service);
        // Read straight after the show, with no frame between, so the exact comparison below also
        // covers the first frame under the advert.
        const double gameTime = eng().clock().time();
        runFor(1.0);
        EXPECT_TRUE(eng().clock().gameTimeHeld());
        EXPECT_EQ(eng().clock().time(), gameTime) << "no game time passes under the advert";
        // Close and skip must release the clock at once, since no frame runs before the check. The
        // watched video is already 1 s in, so a full length more takes it past its end.
        c.end();
        EXPECT_FALSE(eng().clock().gameTimeHeld());
    }
}

TEST_F(AdsServiceTest, ConsentUpdatesTakeEffectAtOnceAndAreRecorded) {
    make(AdsMode::Fill);
    service->startService(false);
    runFor(AdsService::kInitialiseDelay + 0.1);
    for (bool granted : {true, false}) {
        service->updateConsent(granted);
        EXPECT_EQ(service->consentGranted(), granted);
        const ads::AdRequest& last = service->requestLog().requests().back();
        EXPECT_EQ(last.op, "updateConsent");
        EXPECT_EQ(last.consent, granted);
    }
}

TEST(InterstitialCapTest, ParsesTheCommandLineWords) {
    using Cap = std::optional<std::optional<double>>;
    // The outer optional says whether the word was understood, the inner one whether there is a
    // cap. So "off" is a value holding an empty inner optional, "-1" is no value at all, and "0"
    // is a valid cap.
    const std::pair<const char*, Cap> cases[] = {
        {"off", Cap{std::optional<double>{}}}, {"120", Cap{120.0}}, {"0", Cap{0.0}}, {"2.5", Cap{2.5}},
        {"-1", std::nullopt}, {"", std::nullopt}, {"12s", std::nullopt}, {"nan", std::nullopt}, {"Off", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ads::parseInterstitialCap(text), expected) << text;
}

TEST(AdsRequestFileTest, EveryRequestIsOneJsonLineInTheDataFolder) {
    testing_support::TempDir dir;
    // There is no fixture here, so the cap is lifted locally, for longer than the engine lives.
    testing_support::UncappedInterstitials uncapped;
    {
        engine::EngineConfig config;
        config.dataDir = dir.path();
        config.clockSource = std::make_unique<engine::FixedStepClockSource>(0.25);
        // The configuration owns its clock source through a unique_ptr, so it has to be moved in.
        engine::Engine engine(std::move(config));
        AdsService& service = AdsService::create(engine.world());
        engine.runFrames(2);
        service.startService(true);
        engine.runFrames(3);
        service.loadInterstitial();
        engine.runFrames(4);
        EXPECT_TRUE(service.isInterstitialAvailable(4));
        service.showInterstitial(4);
    }
    // Read after the block has destroyed the engine, so the file is complete by then.
    std::ifstream in(dir.path() / "ads.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // ASSERT, because a fifth line would index past the four names in ops.
    ASSERT_EQ(lines.size(), 4u);
    const char* ops[] = {"start", "loadInterstitial", "isInterstitialAvailable", "showInterstitial"};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["op"], ops[i]);
        EXPECT_TRUE(lines[i].contains("placement"));
        EXPECT_TRUE(lines[i]["time"].is_number());
    }
    EXPECT_TRUE(lines[0]["placement"].is_null());
    EXPECT_EQ(lines[3]["placement"], 4);
    EXPECT_EQ(lines[2]["available"], true);
    // Five frames run before the load request, and the expected 1.0 is four steps of 0.25 s: the
    // first frame stands at time 0.
    EXPECT_DOUBLE_EQ(lines[1]["time"].get<double>(), 1.0);
}

// Words must match exactly, case included, and an unknown word gives no value instead of falling
// back to a mode.
TEST(AdsModeTest, ParsesTheCommandLineWords) {
    EXPECT_EQ(ads::parseMode("fill"), AdsMode::Fill);
    EXPECT_EQ(ads::parseMode("nofill"), AdsMode::NoFill);
    EXPECT_EQ(ads::parseMode("off"), AdsMode::Off);
    EXPECT_EQ(ads::parseMode("Fill"), std::nullopt);
    EXPECT_EQ(ads::parseMode(""), std::nullopt);
}

// The service's configuration turns an interstitial down where it shows none (the pause) and in the
// quiet spell after a level starts, whatever is loaded; the answer says which, and nothing is used up.
TEST_F(AdsServiceTest, PlacementRulesTurnDownThePauseAndTheSpellAfterALevelStarts) {
    struct Case {
        const char* rules;
        int placement;
        double afterLevelStart;  // < 0: no level started
        const char* outcome;
    };
    // The default rows bracket the 30 s quiet spell: 29.0 s is too soon, 30.5 s late enough. In
    // "none=12,quiet=5" the list replaces the default one, so placement 6 is allowed again, and
    // 6.0 s is past the 5 s spell.
    const Case cases[] = {
        {"default", 6, -1, "not-configured"},  {"default", 4, -1, "ready"},  {"default", 5, 2.0, "quiet"},
        {"default", 4, 29.0, "quiet"},         {"default", 4, 30.5, "ready"}, {"default", 6, 60.0, "not-configured"},
        {"open", 6, 0.5, "ready"},             {"none=12,quiet=5", 6, 6.0, "ready"},
        {"none=12,quiet=5", 12, -1, "not-configured"}, {"quiet=5", 8, 1.0, "quiet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rules) + " at placement " + std::to_string(c.placement));
        world().clear();
        ads::setPlacementRules(*ads::parsePlacementRules(c.rules));
        startAndLoad(AdsMode::Fill);
        if (c.afterLevelStart >= 0) {
            // The spell is timed from here, so the time spent loading does not count towards it.
            service->noteLevelStart();
            runFor(c.afterLevelStart);
        }
        EXPECT_TRUE(service->isRewardedVideoAvailable(15)) << "the videos the player asks for have no rules";
        const bool ready = std::string_view(c.outcome) == "ready";
        EXPECT_EQ(service->isInterstitialAvailable(c.placement), ready);
        service->showInterstitial(c.placement);
        EXPECT_EQ(service->interstitialShowing(), ready);
        EXPECT_EQ(service->requestLog().count("isInterstitialAvailable", c.outcome), 1);
        EXPECT_EQ(service->requestLog().count("showInterstitial", ready ? "shown" : c.outcome), 1);
    }
    // Without this the last row's rules would carry over into a later test in the same process.
    ads::setPlacementRules({});
}

TEST(PlacementRules, ParsesTheCommandLineForm) {
    struct Case {
        const char* text;
        bool valid;
        std::set<int> none;
        double quiet;
    };
    // A key left out keeps its default: "quiet=0" still bars placement 6, and "none=6+12" still
    // waits 30 s. "none=" is a valid empty list, but a trailing "+" or "," is refused.
    const Case cases[] = {
        {"default", true, {6}, 30},   {"open", true, {}, 0},          {"none=6+12", true, {6, 12}, 30},
        {"quiet=0", true, {6}, 0},    {"none=,quiet=10", true, {}, 10}, {"quiet=10,none=4", true, {4}, 10},
        {"", false, {}, 0},           {"none=6+", false, {}, 0},      {"none=x", false, {}, 0},
        {"quiet=-1", false, {}, 0},   {"quiet=nan", false, {}, 0},    {"loud=3", false, {}, 0},
        {"none=6,", false, {}, 0},    {"quiet", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto rules = ads::parsePlacementRules(c.text);
        ASSERT_EQ(rules.has_value(), c.valid);
        if (!rules) continue;
        EXPECT_EQ(rules->noInterstitial, c.none);
        EXPECT_EQ(rules->quietAfterLevelStart, c.quiet);
    }
}

// The back key goes to a full-screen advert first, as a phone gives it to the advert's own screen: it
// closes an interstitial, and a video closed early pays nothing.
TEST_F(AdsServiceTest, TheBackKeyClosesAFullScreenAdvertAndOnlyThat) {
    startAndLoad(AdsMode::Fill);
    EXPECT_FALSE(service->takeBackKey()) << "nothing up: the key is the game's";
    service->showInterstitial(4);
    ASSERT_TRUE(service->interstitialShowing());
    EXPECT_TRUE(service->takeBackKey());
    EXPECT_FALSE(service->interstitialShowing());
    frames(1);
    EXPECT_EQ(counter->closed, 1);

    service->showRewardedVideo(15);
    ASSERT_TRUE(service->rewardedVideoShowing());
    runFor(1.0);
    EXPECT_TRUE(service->takeBackKey());
    EXPECT_FALSE(service->rewardedVideoShowing());
    runFor(AdsService::kVideoSeconds + 1.0);
    EXPECT_EQ(counter->completed, 0) << "closed before the end: no reward";
    // The back key must release the clock too, or the game would stay frozen with no advert up.
    EXPECT_FALSE(eng().clock().gameTimeHeld());
}

}  // namespace
