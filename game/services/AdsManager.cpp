/*
 * Carries the game's advert requests to the shared advertising service from one object kept across
 * scenes. awake claims the single place, and onEnable and start do their work only for the object
 * that claimed it. The service's initialised event starts the first loads; later an interstitial
 * is requested again when one closes or fails, and a rewarded video once one has been paid. A
 * rewarded request remembers its asker in RewardedcallbackObj, and the completion event pays that
 * listener. The service is looked up afresh for each request and may be absent.
 */
#include "services/AdsManager.h"

#include <string>

#include "ads/AdsService.h"
#include "analytics/AnalyticsService.h"
#include "analytics/DependencyCheck.h"
#include "native/Toast.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "profile/ConsentState.h"
#include "services/AdPlacements.h"
#include "services/AnalyticsEvents.h"
#include "services/IOnAdsInitialise.h"
#include "services/IRewardedVideoListener.h"

namespace {
constexpr std::string_view kLogPrefix = "AdsManager: ";
constexpr std::string_view kNoVideoToast = "No Video is Availble, Please Try Later.";

// Gives null for a null component as well, so an emptied reference and a component that is no
// listener look the same to callers.
IRewardedVideoListener* asListener(engine::Component* component) {
    return dynamic_cast<IRewardedVideoListener*>(component);
}
}  // namespace

AdsManager::AdsManager() = default;
// A copy is a new facade: it claims nothing and holds no banner until it wakes.
AdsManager::AdsManager(const AdsManager& other) : Behaviour(other) {}
AdsManager::~AdsManager() = default;

void AdsManager::log(std::string_view msg) { engine::Log::debug(std::string(kLogPrefix) + std::string(msg)); }

ads::AdsService* AdsManager::service() const { return ads::AdsService::shared(); }

void AdsManager::awake() {
    if (Instance && Instance.get() != this) {
        // Another scene brought its own facade: the first one stays the only one.
        gameObject().world().destroy(gameObject());
        // Returning with claimed_ still false makes onEnable and start skip this duplicate, which
        // would otherwise subscribe and start the service a second time.
        return;
    }
    Instance = this;
    claimed_ = true;
    gameObject().world().keepAcrossScenes(gameObject());
}

void AdsManager::onEnable() {
    if (!claimed_) return;
    ads::AdsService* ads = service();
    if (!ads) {
        engine::Log::error(std::string(kLogPrefix) + "no advertising service in the scene; adverts are off");
        return;
    }
    ads->onInterstitialFailedToLoad.subscribe(*this, "LOAD_INTERSTITIAL", [this] { LOAD_INTERSTITIAL(); });
    ads->onInterstitialClosed.subscribe(*this, "LOAD_INTERSTITIAL", [this] { LOAD_INTERSTITIAL(); });
    ads->onInitialised.subscribe(*this, "InitialiseAds", [this] { InitialiseAds(); });
}

void AdsManager::start() {
    if (!claimed_) return;
    if (ads::AdsService* ads = service()) {
        // The player's stored answer; no answer yet counts as not granted.
        ads->startService(ConsentState::granted());
    }
    // The continuation runs on the check's worker: it readies the service or logs, nothing else.
    analytics::checkDependencies(engine::Engine::current().dataDir(), [](analytics::DependencyStatus status) {
        // The lambda captures nothing, so it does not depend on this object still existing when
        // the answer comes.
        if (status == analytics::DependencyStatus::Available) {
            analytics::readyDefaultApp();
            return;
        }
        engine::Log::error(std::string(kLogPrefix) + "Could not resolve all analytics dependencies: status " +
                           std::to_string(static_cast<int>(status)) + " (" +
                           std::string(analytics::describe(status)) + ")");
    });
}

// Runs on the service's initialised event; both kinds of advert are requested before the listener
// hears of it.
void AdsManager::InitialiseAds() {
    LOAD_INTERSTITIAL();
    LOAD_REWARDED();
    if (auto* listener = dynamic_cast<IOnAdsInitialise*>(AdsInitialiseCallbackObj.get())) listener->OnAdsInitialise();
}

void AdsManager::LOAD_INTERSTITIAL() {
    if (ads::AdsService* ads = service()) ads->loadInterstitial();
}

void AdsManager::LOAD_REWARDED() {
    if (ads::AdsService* ads = service()) ads->loadRewardedVideo();
}

void AdsManager::SHOW_INTERTITIAL(int placeHolder) {
    ads::AdsService* ads = service();
    // A request with nothing ready is dropped, not kept for later.
    if (ads && ads->isInterstitialAvailable(placeHolder)) ads->showInterstitial(placeHolder);
}

void AdsManager::SHOW_REWARDED(int placeHolder) {
    ads::AdsService* ads = service();
    if (ads && ads->isRewardedVideoAvailable(placeHolder)) ads->showRewardedVideo(placeHolder);
}

// Without a ready video it asks for one, tells the listeners and shows a toast; the request itself
// is not kept, so the player has to press again.
void AdsManager::CallRewardedAd(engine::Component* callingScript) {
    log("Rewarded Button Clicked... showRewardedVideo");
    ads::AdsService* ads = service();
    if (ads && ads->isRewardedVideoAvailable(AdPlacement::OnReward)) {
        // With a null caller the listener of the previous request stays in place.
        if (callingScript) {
            // A requester that is no listener leaves the slot empty: its completion pays no one.
            RewardedcallbackObj = asListener(callingScript) ? callingScript : nullptr;
        }
        // Dropping the old subscription first leaves one, however often the button is pressed, so
        // one completion runs the reward once.
        ads->onRewardedVideoCompleted.unsubscribe(*this, "internalRewardedComplete");
        ads->onRewardedVideoCompleted.subscribe(*this, "internalRewardedComplete",
                                                [this] { internalRewardedComplete(); });
        SHOW_REWARDED(AdPlacement::OnReward);
        return;
    }
    LOAD_REWARDED();
    // Goes to every listener found in the world, not just the caller, so implementers must expect
    // it without having asked.
    for (IRewardedVideoListener* listener : gameObject().world().findObjectsOfType<IRewardedVideoListener>())
        listener->RewardedVideoUnavailable();
    log("Rewarded Button Clicked... NotRewardedVideoAvailable 4");
    native::showToast(kNoVideoToast);
}

void AdsManager::internalRewardedComplete() {
    log("Rewarded Video Complete User Shall be rewarded");
    // Looked up at completion, because the asker may have gone while the video played.
    IRewardedVideoListener* listener = asListener(RewardedcallbackObj.get());
    if (!listener) {
        log("Call Back Object is Null, Cant Reward Users. Needs a Fix in Code.");
        return;
    }
    listener->RewardedVideoComplete();
    LOAD_REWARDED();
}

void AdsManager::onRewardedVideoCompleted() { log("Reward Given!"); }

void AdsManager::SHOW_BANNER(int placeHolder) {
    ads::AdsService* ads = service();
    // Made before the old handle goes, so the two never share an identifier.
    std::unique_ptr<ads::BannerView> next = ads::BannerView::make();
    // The old handle is needed to hide its banner, so this comes before the move that destroys it.
    if (bannerView && ads) ads->hideBanner(*bannerView);
    bannerView = std::move(next);
    if (ads) ads->showBanner(placeHolder, *bannerView);
}

void AdsManager::HIDE_BANNER() {
    // The handle stays: the next banner request hides it once more before replacing it.
    ads::AdsService* ads = service();
    if (ads && bannerView) ads->hideBanner(*bannerView);
}

void AdsManager::HIDE_ALL_ADS() {
    if (ads::AdsService* ads = service()) ads->hideAllAds();
}

void AdsManager::CallInterstitialAd(int placeHolder) { SHOW_INTERTITIAL(placeHolder); }

void AdsManager::CallBannerAd(int placeHolder) { SHOW_BANNER(placeHolder); }

void AdsManager::SET_CONSENT(bool granted) {
    if (ads::AdsService* ads = service()) ads->updateConsent(granted);
}

void AdsManager::LevelStarted() {
    if (ads::AdsService* ads = service()) ads->noteLevelStart();
}

bool AdsManager::TakeBackKey() {
    ads::AdsService* ads = service();
    // False without a service, which leaves the back key to the caller.
    return ads && ads->takeBackKey();
}

void AdsManager::AnalyticsTestCall() {
    analytics::logEvent(AnalyticsEvents::TestEvents, AnalyticsEvents::Test, AnalyticsEvents::TestValue);
}
