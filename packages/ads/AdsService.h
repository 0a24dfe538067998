#pragma once
// The simulated advertising service, in process. It starts with a consent flag and raises its
// initialised event after a short delay; it loads interstitials and rewarded videos in the background
// (fill mode: they become available after a short delay; nofill: every load fails), shows them over the
// whole screen, shows banners tied to the caller's handle, and icon and native adverts over a host
// object. Every request is recorded (see AdRequestLog.h). Delays run in real time, so adverts work
// while game time is stopped. Interstitials are paced by the service's frequency cap
// (InterstitialPacing.h) and shown only where its placement rules allow (PlacementRules.h). While a full-screen advert is up, game time is held, as a phone holds a game
// sent to the background, and the consent can be updated at any time, as real services take it.
//
// Events are raised from the service's own update, never inside the call that caused them, like a
// platform service that posts its callbacks to the main loop.
//
//     ads::AdsService& service = ads::AdsService::create(world);   // once; kept across scenes
//     service.onInitialised.subscribe(*this, "InitialiseAds", [this] { ... });
//     service.startService(consent);

#include <map>
#include <optional>
#include <vector>

#include "AdEvent.h"
#include "AdRequestLog.h"
#include "AdsMode.h"
#include "AdsOverlay.h"
#include "BannerView.h"
#include "InterstitialPacing.h"
#include "PlacementRules.h"
#include "engine/core/Component.h"

namespace ads {

// The icon advert animation kinds.
enum class IconAnimation { None = 0, Shake = 1, Pulse = 2 };

class AdsService : public engine::Behaviour<AdsService> {
public:
    static constexpr double kInitialiseDelay = 0.4;
    static constexpr double kLoadDelay = 0.6;
    // A failed load is reported after this, doubling with each failure in a row, up to the cap.
    static constexpr double kFailDelay = 1.0;
    static constexpr double kFailDelayCap = 30.0;
    static constexpr double kVideoSeconds = 5.0;
    // A non-endless icon animation runs this long.
    static constexpr double kIconAnimationSeconds = 2.0;

    // The service of the loaded scene: found the first time, then kept across scene changes.
    // nullptr while there is none.
    static AdsService* shared();
    // The service, on a root object of its own that survives scene changes; the existing one if any.
    static AdsService& create(engine::World& world);

    AdsService() = default;
    AdsService(const AdsService& other);

    void awake() override;
    void update() override;
    void onDestroy() override;

    void startService(bool consentGranted);
    bool isStarted() const { return started_; }
    std::optional<bool> consentGranted() const { return consent_; }
    // The player's new answer, taken at once (also before the service has started).
    void updateConsent(bool granted);
    AdsMode mode() const { return mode_; }
    // The game tells the service a level has begun, as games tell real networks of their milestones;
    // the placement rules keep a quiet spell after it.
    void noteLevelStart();

    AdEvent onInitialised;
    AdEvent onInterstitialFailedToLoad;
    AdEvent onInterstitialClosed;
    AdEvent onRewardedVideoCompleted;

    bool isInterstitialAvailable(int placement);
    void showInterstitial(int placement);
    void loadInterstitial();
    bool isRewardedVideoAvailable(int placement);
    void showRewardedVideo(int placement);
    void loadRewardedVideo();
    void showBanner(int placement, const BannerView& view);
    void hideBanner(const BannerView& view);
    void hideAllAds();
    void showIconAd(engine::GameObject& host, IconAnimation animation, bool endless, int placement);
    void removeIconAd(engine::GameObject& host);
    void showNativeAd(engine::GameObject& host, int placement);
    void hideNativeAd();

    // The player's side of the full-screen adverts (also what their buttons do).
    void closeInterstitial();
    void skipRewardedVideo();
    // The back key while a full-screen advert is up: it goes to the advert, as a phone gives it to
    // the advert's own screen, and presses its close control (a video's skip: no reward). True when
    // an advert took the key, so nothing beneath acts on it.
    bool takeBackKey();

    // What is on screen now.
    bool interstitialShowing() const;
    bool rewardedVideoShowing() const;
    // Banner handles whose banner is shown, in the order they were shown.
    std::vector<std::size_t> shownBanners() const;
    bool iconAdShown(const engine::GameObject& host) const;
    bool nativeAdShown() const { return static_cast<bool>(nativeAd_); }

    const AdRequestLog& requestLog() const { return log_; }

private:
    struct Load {
        bool loading = false;
        bool ready = false;
        double due = 0.0;
        int failuresInRow = 0;
    };
    struct IconAd {
        engine::Ref<engine::GameObject> host;
        engine::Ref<engine::GameObject> view;
        IconAnimation animation = IconAnimation::None;
        bool endless = false;
        double since = 0.0;
    };

    static double now();
    void beginLoad(Load& load);
    void finishLoad(Load& load, AdEvent* failed);
    void raiseLater(AdEvent& event) { pending_.push_back(&event); }
    // Why an advert of that load can or cannot be shown now: "ready" or the reason it is not. An
    // interstitial names its placement: the rules and the cap apply to it.
    std::string_view readiness(const Load& load, std::optional<int> interstitialPlacement) const;
    // Game time stands still exactly while a full-screen advert is up.
    void holdGameTimeWhileCovered();
    void animateIcons();
    // Remove what is drawn, without recording a request.
    void dropBanner(std::size_t id);
    void dropIcon(const engine::GameObject& host);
    void dropNative();
    void playVideo(double now);

    AdsMode mode_ = AdsMode::Fill;
    bool started_ = false;
    std::optional<bool> consent_;
    std::optional<double> initialiseDue_;
    Load interstitial_;
    Load rewarded_;
    InterstitialPacing pacing_;
    PlacementRules rules_;
    std::optional<double> levelStartedAt_;
    std::vector<AdEvent*> pending_;
    AdRequestLog log_;

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::GameObject> bannerLayer_;
    InterstitialView interstitialView_;
    RewardedVideoView videoView_;
    double videoStarted_ = 0.0;
    std::map<std::size_t, engine::Ref<engine::GameObject>> banners_;
    std::vector<std::size_t> bannerOrder_;
    std::vector<IconAd> icons_;
    engine::Ref<engine::GameObject> nativeAd_;

    static inline engine::Ref<AdsService> shared_;
};

}  // namespace ads
