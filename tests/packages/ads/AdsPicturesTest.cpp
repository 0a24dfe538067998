// The adverts as the player sees them, drawn for real through SDL's offscreen driver: the full-screen
// interstitial with its close button over a game screen, and the rewarded video with its countdown.
// Set STUNTHAUL_TEST_SHOTS=DIR to keep the pictures.

#include <cstdlib>
#include <functional>

#include "ads/AdsService.h"
#include "UncappedInterstitials.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/core/Image.h"
#include "native/Toast.h"
#include "engine/ui/UiFixture.h"
#include "frontend/MainMenuController.h"
#include "menu/ConsentDialog.h"
#include "menu/MenuPanels.h"
#include "services/ConsentScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

using ads::AdsService;
namespace ui = engine::ui;

// Compares channel by channel, so drawing may differ a little: with the default tolerance an
// expected red of 12 accepts up to 26 and rejects 27.
bool near(const uint8_t* p, int r, int g, int b, int tolerance = 14) {
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
}

// Sets up a game screen with a button and a service with both full-screen adverts loaded, then
// opens the offscreen graphics that draw it.
class AdsPicturesTest : public testing_support::UiTest {
protected:
    testing_support::UncappedInterstitials uncapped;
    void SetUp() override {
        ads::setMode(ads::AdsMode::Fill);
        // A bright game screen underneath, which the adverts must cover.
        ui::createImage(canvas(), "Backdrop", ui::Place::fill(), {0.9f, 0.9f, 0.9f, 1.0f});
        played = 0;
        // Sits in the middle of the screen, where the tests tap; played tells whether a tap got
        // through to the game.
        ui::createButton(canvas(), "PlayButton", "PLAY", ui::Place::centered({300, 100}))
            .onClick()
            .addListener([this] { ++played; });
        service = &AdsService::create(world());
        frames(1);
        // Started directly, as there is no facade here. The loads have to wait until the start
        // delay has passed.
        service->startService(true);
        runUntilRealtime(AdsService::kInitialiseDelay + 0.1);
        service->loadInterstitial();
        service->loadRewardedVideo();
        runUntilRealtime(eng().clock().realtime() + AdsService::kLoadDelay + 0.1);
        std::string why;
        ASSERT_TRUE(graphics.open(why)) << why;
        graphics.setUiLayer(&ui);
    }
    // The graphics only hold a pointer to the UI layer, so it is detached before the fixture is
    // taken apart.
    void TearDown() override { graphics.setUiLayer(nullptr); }

    engine::Image shoot(const char* name) {
        engine::Image shot;
        std::string why;
        EXPECT_TRUE(graphics.capture(shot, why)) << why;
        // A picture is written only when the variable is set. A failed write does not fail the
        // test, since the checks use the image in memory.
        if (const char* dir = std::getenv("STUNTHAUL_TEST_SHOTS"))
            engine::writePng(shot, std::string(dir) + "/" + name + ".png", why);
        return shot;
    }

    // The pixel and tap positions in the tests are worked out for this size.
    engine::OffscreenGraphics graphics{1280, 720};
    AdsService* service = nullptr;
    int played = 0;
};

TEST_F(AdsPicturesTest, TheInterstitialCoversTheGameAndOnlyItsCloseButtonTakesPresses) {
    service->showInterstitial(4);
    frames(1);
    const engine::Image shot = shoot("ads-interstitial");
    EXPECT_TRUE(near(shot.pixel(10, 360), 12, 13, 30)) << "the veil over the game screen";
    EXPECT_TRUE(near(shot.pixel(240, 360), 92, 189, 250)) << "the advert's card";
    EXPECT_TRUE(near(shot.pixel(1190, 45), 102, 107, 122)) << "the close button at the top right";

    // Hits the spot of the PLAY button while the advert lies over it.
    tapAt({640, 360});
    EXPECT_EQ(played, 0) << "the game's button under the advert";
    tapAt({1210, 70});
    EXPECT_FALSE(service->interstitialShowing());
    // The same tap again: it counts now, so the first one was stopped by the advert and not by a
    // wrong position.
    tapAt({640, 360});
    EXPECT_EQ(played, 1);
}

TEST_F(AdsPicturesTest, TheRewardedVideoShowsItsCountdownAndProgress) {
    service->showRewardedVideo(15);
    // Stops half way through, which puts the end of the bar's filled part between the two points
    // sampled below.
    runUntilRealtime(eng().clock().realtime() + AdsService::kVideoSeconds / 2);
    const engine::Image shot = shoot("ads-rewarded");
    EXPECT_TRUE(near(shot.pixel(20, 20), 0, 0, 0)) << "the video covers the whole screen";
    EXPECT_TRUE(near(shot.pixel(200, 250), 31, 51, 87)) << "the video frame";
    // Half watched: the progress bar is orange at its left quarter, grey at its right quarter.
    EXPECT_TRUE(near(shot.pixel(400, 553), 255, 158, 26, 30));
    EXPECT_TRUE(near(shot.pixel(1000, 553), 77, 77, 92, 30));
}

}  // namespace

namespace {

TEST_F(AdsPicturesTest, BannerStripAndToastAndConsentDialog) {
    // The handle must stay alive while its banner is shown, so it is kept in a local.
    auto banner = ads::BannerView::make();
    service->showBanner(1, *banner);
    content::buildConsentDialog(world(), canvas());
    native::showToast("No Video is Availble, Please Try Later.");
    frames(2);
    const engine::Image shot = shoot("ads-banner-toast-consent");
    EXPECT_TRUE(near(shot.pixel(640 - 340, 715), 250, 250, 245)) << "the banner strip at the bottom edge";
    EXPECT_TRUE(near(shot.pixel(330, 52), 38, 38, 43, 20)) << "the toast along the top edge";
    // NO, 110 units above the card's bottom edge.
    tapAt({640 + 150, 640 - 110 - 45});
    // The tap lands at x = 640 + 150 = 790 and y = 640 - 110 - 45 = 485. The dialog object is gone
    // afterwards, not just hidden.
    EXPECT_EQ(world().find("ConsentDialog"), nullptr) << "NO closes the dialog";
    EXPECT_EQ(engine::Prefs::getInt("showConsent", 0), 1);
}

// The comparisons are strict, so rectangles that only touch do not overlap: with one from x = 0 to
// 10 and the next starting at 10, 10 < 10 fails.
bool overlap(const engine::ui::UiRect& a, const engine::ui::UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The no-video message comes with the no-video popup; no popup's control may lie under it.
TEST_F(AdsPicturesTest, TheToastLeavesEveryPopupsControlsClear) {
    auto& menu = world().createObject("MainMenuController").addComponent<MainMenuController>();
    content::menu::buildPopups(canvas(), menu);
    ConsentScript& consent = content::buildConsentDialog(world(), canvas());
    // The functions refer to menu and consent, which both outlive the loop that calls them.
    const std::pair<const char*, std::function<void()>> popups[] = {
        {"no video", [&] { menu.failopen(); }},
        {"video offer", [&] { menu.rewardopen(); }},
        {"exit", [&] { menu.exitopen(); }},
        {"consent", [&] { consent.ShowConsentDialog(); }},
    };
    native::showToast("No Video is Availble, Please Try Later.");
    for (const auto& [name, open] : popups) {
        SCOPED_TRACE(name);
        open();
        // Gives the popup a second of real time before it is measured. The toast is then shown
        // anew, so it is certain to be up for the comparison.
        runUntilRealtime(eng().clock().realtime() + 1.0);
        native::showToast("No Video is Availble, Please Try Later.");
        frames(1);
        // Without this the rectangles read below could still be those from before the popup
        // opened.
        draw();  // lays the canvases out
        engine::GameObject* toast = world().find("Toast");
        ASSERT_NE(toast, nullptr);
        const auto& toastRect = toast->getComponent<ui::RectTransform>()->rect();
        int controls = 0;
        for (ui::Button* button : world().findObjectsOfType<ui::Button>()) {
            // Inactive buttons cannot be pressed, and the other two names belong to the service's
            // full-screen adverts, not to a popup.
            if (!button->gameObject().activeInHierarchy() || button->gameObject().name() == "CloseAd" ||
                button->gameObject().name() == "SkipAd")
                continue;
            ++controls;
            EXPECT_FALSE(overlap(button->getComponent<ui::RectTransform>()->rect(), toastRect))
                << button->gameObject().name() << " lies under the toast";
        }
        // Without a visible button the loop would check nothing and still pass.
        EXPECT_GT(controls, 0);
    }
}

}  // namespace
