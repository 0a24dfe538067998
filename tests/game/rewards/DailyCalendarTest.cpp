// The calendar on its real panel (as the menu scene builds it), on a pinned wall clock.

#include <chrono>
#include <set>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/core/WallClock.h"
#include "menu/DailyRewardPanel.h"
#include "rewards/DailyRewared.h"
#include "rewards/RewardChild.h"

using namespace std::chrono_literals;
using testing_support::EngineTest;

namespace {

// Tests store an offer, build the panel, then open it, since opening is what judges the stored
// offer against the wall clock. Running frames moves that clock along with game time, while
// advance() jumps it without running a frame.
class CalendarTest : public EngineTest {
protected:
    const engine::LocalTime kStart = engine::localTimeOf(2024, 3, 10, 9, 0, 0);

    CalendarTest() { eng().wallClock().setStart(kStart); }

    // Must run before the helpers that use calendar, which is null until the scan finds the
    // component. The assertion leaves this function, not the calling test.
    void build() {
        engine::GameObject& canvas = engine::ui::createCanvas(world(), "MenuCanvas");
        content::menu::buildDailyRewardPanel(canvas);
        frames(1);
        for (engine::GameObject* o : world().liveObjects())
            if (auto* c = o->getComponent<DailyRewared>()) calendar = c;
        ASSERT_NE(calendar, nullptr);
    }
    void open() { content::menu::openDailyReward(world()); }
    void close() { calendar->gameObject().setActive(false); }
    void advance(std::chrono::seconds s) { eng().wallClock().advance(static_cast<double>(s.count())); }
    // Rounds to whole frames at 60 a second: 0.99 becomes 59 frames and 1.05 becomes 63.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    bool shown(const std::string& name) { return world().find(name) != nullptr; }
    // Days count from 1, the panel list from 0.
    engine::GameObject& tile(int day) { return calendar->_dailyPanels[static_cast<size_t>(day - 1)]->gameObject(); }
    bool claimable(int day) { return tile(day).getComponent<engine::ui::Button>()->interactable(); }
    std::string text(const char* name) {
        engine::GameObject* o = world().find(name);
        return o ? o->getComponent<engine::ui::Text>()->text() : "<not shown>";
    }
    // Returns the day that can be claimed, or 0 for none. An enabled tile counts only while the
    // claim button is shown as well, and a second enabled tile fails the test.
    int offered() {
        int found = 0;
        for (int day = 1; day <= 7; ++day)
            if (claimable(day)) {
                EXPECT_EQ(found, 0) << "two days on offer";
                found = day;
            }
        return shown("ClaimRewared") ? found : 0;
    }
    // Writes the two values an earlier visit would have left: when the last offer was made and the
    // day counter it stored.
    void setOffer(const engine::LocalTime& when, int counter) {
        eng().prefs().setString("M_time", engine::formatLocalTime(when));
        eng().prefs().setInt("M_Day", counter);
    }
    // Opens, claims, lets the count-up finish and closes.
    void claimToday() {
        open();
        frames(1);
        ASSERT_TRUE(shown("ClaimRewared"));
        calendar->ClaimRewared();
        seconds(2.2);
        close();
    }

    DailyRewared* calendar = nullptr;
};

TEST_F(CalendarTest, ANewInstallOffersDayOneAndStoresTheOfferInstant) {
    build();
    // Building the panel must not start the 24 hours; the offer is stored on opening.
    EXPECT_FALSE(eng().prefs().hasKey("M_time"));
    open();
    EXPECT_TRUE(shown("FirstGift")) << "day 1 wears the first-gift ribbon";
    EXPECT_EQ(offered(), 1);
    EXPECT_TRUE(shown("claimnow"));
    EXPECT_FALSE(shown("timerr"));
    EXPECT_EQ(eng().prefs().getInt("M_Day"), 1);
    EXPECT_EQ(eng().prefs().getString("M_time"), "2024-03-10 09:00:00");
    EXPECT_EQ(calendar->rewardBigImage->picture(), calendar->rewardBigImages[0]);
}

TEST_F(CalendarTest, WaitsUntilTwentyFourHoursAfterTheOffer) {
    // One minute short of the full day, so day 3 is not due yet.
    setOffer(kStart - 23h - 59min, 2);
    build();
    open();
    EXPECT_EQ(offered(), 0);
    EXPECT_TRUE(shown("timerr"));
    EXPECT_TRUE(shown("Claim2XrewaredSucces"));
    EXPECT_FALSE(shown("nextRewardTime")) << "revealed one frame later";
    frames(1);
    EXPECT_TRUE(shown("nextRewardTime"));
    EXPECT_EQ(eng().prefs().getInt("M_Day"), 2) << "waiting changes nothing saved";
    close();

    // The limit is inclusive: at 24 hours the counter moves from 2 to 3 and day 3 is offered.
    setOffer(kStart - 24h, 2);
    open();
    EXPECT_EQ(offered(), 3);
    EXPECT_EQ(eng().prefs().getInt("M_Day"), 3);
}

// One return after whole days away: the saved counter and the days since the offer, then the day
// offered and the counter stored on opening.
struct Absence {
    int counter;
    int days;
    int offered;
    int stored;
    int nextOffered;  // one day later
};
class Absences : public CalendarTest, public ::testing::WithParamInterface<Absence> {};

TEST_P(Absences, OfferTheCalendarDayAndGoOnFromIt) {
    const Absence c = GetParam();
    // Five minutes beyond the whole days keep the case clear of the 24-hour edge.
    setOffer(kStart - std::chrono::hours(24 * c.days) - 5min, c.counter);
    build();
    open();
    EXPECT_EQ(offered(), c.offered);
    EXPECT_EQ(eng().prefs().getInt("M_Day"), c.stored);
    calendar->ClaimRewared();
    seconds(2.2);
    close();
    // The wait runs from the offer made on opening, so a day later the next one is due.
    advance(24h);
    open();
    EXPECT_EQ(offered(), c.nextOffered);
}

// 3 + 2 offers day 5. 6 + 1 offers day 7 and stores 0, so day 1 follows. 5 + 4 and 1 + 30 pass the
// week: day 7 is offered, but 1 is stored, so day 2 follows.
INSTANTIATE_TEST_SUITE_P(Counter, Absences,
                         ::testing::Values(Absence{3, 2, 5, 5, 6}, Absence{6, 1, 7, 0, 1}, Absence{5, 4, 7, 1, 2},
                                           Absence{1, 30, 7, 1, 2}));

// Closed without a claim, an hour or three days later the same day is still on offer, and it pays;
// three days on, the next gift is due at once and comes right after.
struct Unclaimed {
    std::chrono::hours later;
    // The day on offer once the claim has finished, 0 when the player has to wait.
    int nextOffered;
};
class UnclaimedOffer : public CalendarTest, public ::testing::WithParamInterface<Unclaimed> {};

TEST_P(UnclaimedOffer, StaysClaimable) {
    // An offer 25 hours old with counter 1 makes day 2 due, and opening stores a new offer
    // instant.
    setOffer(kStart - 25h, 1);
    build();
    open();
    ASSERT_EQ(offered(), 2);
    close();
    advance(GetParam().later);
    open();
    // The countdown is revealed a frame after opening, so its absence proves nothing until a frame
    // has run.
    frames(1);
    EXPECT_EQ(offered(), 2);
    EXPECT_FALSE(shown("nextRewardTime"));
    EXPECT_TRUE(shown("rewardBigImage"));
    calendar->ClaimRewared();
    seconds(2.2);
    EXPECT_EQ(eng().prefs().getInt("Coins"), 150);
    EXPECT_EQ(offered(), GetParam().nextOffered);
}

// After one hour nothing more is due. After 72 hours three days have passed since day 2 was
// offered, so 2 + 3 makes day 5 claimable.
INSTANTIATE_TEST_SUITE_P(Later, UnclaimedOffer, ::testing::Values(Unclaimed{1h, 0}, Unclaimed{72h, 5}));

TEST_F(CalendarTest, TheCountdownRunsFromTheOfferNotTheClaim) {
    build();
    open();
    ASSERT_EQ(offered(), 1);
    seconds(10);
    calendar->ClaimRewared();
    // 59 frames stop just short of the first tick, and the three frames below carry the countdown
    // over it.
    seconds(0.99);
    const std::string before = calendar->remainingTimetxt->text();
    seconds(0.05);
    // The first tick comes a second after the claim, 11 s after the offer.
    EXPECT_EQ(calendar->remainingTimetxt->text(), "23:59:49") << "before the tick it read " << before;
    EXPECT_NE(before, "23:59:49");
    EXPECT_TRUE(calendar->countdownRunning());
}

TEST_F(CalendarTest, ACountUpOfFiftyClimbsInEqualStepsToTheTrueBalance) {
    eng().prefs().setInt("Coins", 1000);
    build();
    // Replaces the day 1 amount with one that twenty steps cannot divide evenly; it has to be set
    // before the claim reads it.
    calendar->Coins[0] = 50;
    open();
    calendar->ClaimRewared();
    // The claim shows the first step itself, so the list starts at 1002, not at 1000.
    std::vector<std::string> seen{calendar->txt_rewaredquantity->text()};
    for (int i = 0; i < 140; ++i) {
        frames(1);
        // The label holds its value for several frames between steps, so only changes are noted.
        if (seen.back() != calendar->txt_rewaredquantity->text()) seen.push_back(calendar->txt_rewaredquantity->text());
    }
    // Multiplying before dividing spreads the remainder: 1002, 1005, 1007, 1010 and so on, ending
    // exactly at 1050.
    std::vector<std::string> expected;
    // 50 in twenty steps: 2 or 3 coins a step, never past the balance.
    for (int step = 1; step <= 20; ++step) expected.push_back(std::to_string(1000 + 50 * step / 20));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(eng().prefs().getInt("Coins"), 1050);
    EXPECT_EQ(eng().prefs().getInt("LastReward"), 1);
    EXPECT_TRUE(tile(1).child(0)->activeSelf()) << "the claimed mark";
    EXPECT_FALSE(shown("ClaimRewared"));
    EXPECT_FALSE(shown("rewardBigImage")) << "hidden after the coin flight";
    EXPECT_TRUE(shown("nextRewardTime"));
}

TEST_F(CalendarTest, TheClaimPaysTheDayAtOnceAndClosingDuringTheCountUpPaysNothingMore) {
    eng().prefs().setInt("Coins", 7);
    build();
    open();
    calendar->ClaimRewared();
    EXPECT_EQ(eng().prefs().getInt("Coins"), 107) << "saved with the claim, before the count-up shows it";
    EXPECT_EQ(eng().prefs().getInt("LastReward"), 1);
    // Half a second is well inside the count-up, so the panel closes while the label is still
    // climbing.
    seconds(0.5);
    close();
    EXPECT_EQ(eng().prefs().getInt("Coins"), 107);
    seconds(3);
    EXPECT_EQ(eng().prefs().getInt("Coins"), 107) << "paid once";
}

TEST_F(CalendarTest, TwentyCoinsFlyOneAtATime) {
    build();
    open();
    calendar->ClaimRewared();
    // Slot and generation together identify an object, so a later coin counts as new even if it
    // takes over the slot of an earlier one.
    std::set<std::pair<uint64_t, uint64_t>> seen;
    int most = 0, last = 0;
    for (int i = 0; i < 150; ++i) {
        frames(1);
        last = 0;
        // A coin queued for destruction is still listed as live, and counting it would make two
        // coins overlap where one replaces the other.
        for (engine::GameObject* o : world().liveObjects())
            if (o->name() == "coins" && !o->destroyQueued()) {
                ++last;
                seen.insert({o->id().slot, o->id().generation});
            }
        most = std::max(most, last);
    }
    EXPECT_EQ(most, 1);
    EXPECT_EQ(seen.size(), static_cast<size_t>(DailyRewared::kFlyingCoins));
    // No coin may be left behind after the flight, which 150 frames, 2.5 seconds, are enough to
    // finish.
    EXPECT_EQ(last, 0);
}

TEST_F(CalendarTest, TheClockSetBackLengthensTheWaitWithoutWrapping) {
    // An offer up to a day in the future is kept as it stands, so its 20 hours add to the usual
    // 24.
    setOffer(kStart + 20h, 4);
    build();
    open();
    EXPECT_EQ(offered(), 0);
    // The countdown text is first written by the tick one second after opening.
    seconds(1.05);
    // 24 h + 20 h - 1 s remain, all of them shown.
    EXPECT_EQ(text("remainingTimetxt"), "43:59:59");
}

TEST_F(CalendarTest, AnOfferMoreThanADayAheadCountsAsMadeNow) {
    setOffer(kStart + 30h, 4);
    build();
    open();
    EXPECT_EQ(offered(), 0);
    seconds(1.05);
    EXPECT_EQ(text("remainingTimetxt"), "23:59:59");
    // The stored instant is replaced by the moment of opening, which bounds the wait at 24 hours
    // instead of 54.
    EXPECT_EQ(eng().prefs().getString("M_time"), "2024-03-10 09:00:00");
}

TEST_F(CalendarTest, AnUnreadableOfferInstantCountsAsAbsent) {
    eng().prefs().setString("M_time", "12/06/2019 6:32:00 PM");
    // The counter is dropped together with the unreadable instant; had it been kept, day 1 would
    // not be offered.
    eng().prefs().setInt("M_Day", 5);
    build();
    open();
    EXPECT_TRUE(shown("FirstGift"));
    EXPECT_EQ(offered(), 1);
    EXPECT_EQ(eng().prefs().getInt("M_Day"), 1);
    EXPECT_EQ(eng().prefs().getString("M_time"), "2024-03-10 09:00:00");
}

TEST_F(CalendarTest, TheCountdownReachingZeroOffersTheNextDay) {
    build();
    claimToday();
    // The claim has already run for about 2.2 seconds, so less than one second of the wait is left
    // on opening.
    advance(24h - 3s);
    open();
    EXPECT_EQ(offered(), 0);
    // The panel stays open here: the countdown itself has to make the offer, without a reopening.
    seconds(4.1);
    EXPECT_EQ(offered(), 2);
    EXPECT_FALSE(calendar->countdownRunning()) << "the offer stops the countdown";
    // One state at a time: the offer with its picture, no countdown beside the claim button.
    EXPECT_FALSE(shown("nextRewardTime"));
    EXPECT_TRUE(shown("rewardBigImage"));
    EXPECT_FALSE(shown("timerr"));
}

TEST_F(CalendarTest, RewardChildShowsTheLastClaimedDay) {
    const struct {
        int saved;  // -1 leaves it absent
        const char* badge;
    } cases[] = {{-1, "NoRewardYet"}, {3, "LastReward 3"}, {7, "LastReward 7"}, {8, "NoRewardYet"}, {-4, "NoRewardYet"}};
    for (const auto& c : cases) {
        // A fresh engine for each case keeps saved values and badges from carrying over.
        engine::Engine fresh;
        if (c.saved != -1) fresh.prefs().setInt("LastReward", c.saved);
        engine::GameObject& canvas = engine::ui::createCanvas(fresh.world(), "MenuCanvas");
        // The control has to exist before the panel is built, because building the panel is what
        // puts the badges under it.
        engine::GameObject& control = engine::ui::createElement(canvas, "DailyReward", {}).gameObject();
        content::menu::buildDailyRewardPanel(canvas);
        fresh.runFrames(1);
        auto* child = control.getComponentInChildren<RewardChild>();
        ASSERT_NE(child, nullptr);
        int visible = 0;
        // Exactly one badge may be active. Numbers outside 1 to 7, such as 8 and -4, fall back to
        // the one for no reward.
        for (const auto& o : child->arr)
            if (o->activeSelf()) {
                ++visible;
                EXPECT_EQ(o->name(), c.badge) << c.saved;
            }
        EXPECT_EQ(visible, 1) << c.saved;
    }
}

// The menu control's NEW goes the moment the first gift is claimed, not at the next menu load.
TEST_F(CalendarTest, TheClaimReplacesNewOnTheMenuControlAtOnce) {
    engine::GameObject& canvas = engine::ui::createCanvas(world(), "MenuCanvas");
    // The fixture's build() makes no menu control, so this test sets up its own canvas and finds
    // the calendar itself.
    engine::ui::createElement(canvas, "DailyReward", {});
    content::menu::buildDailyRewardPanel(canvas);
    frames(1);
    for (engine::GameObject* o : world().liveObjects())
        if (auto* c = o->getComponent<DailyRewared>()) calendar = c;
    ASSERT_TRUE(shown("NoRewardYet"));
    open();
    frames(1);
    calendar->ClaimRewared();
    // No frame runs after the claim, so the badge has to change within the call.
    EXPECT_FALSE(shown("NoRewardYet"));
    EXPECT_TRUE(shown("LastReward 1"));
}

}  // namespace
