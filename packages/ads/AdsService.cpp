/*
 * Simulates an advert service on the engine's real clock. Requests are logged first, then judged
 * against the current state; loads and the start itself are only deadlines, which update() checks
 * each frame. Events are queued and raised at the end of update(), so handlers do not run inside
 * the request or click that caused them. The two full-screen adverts are built once and switched
 * on and off, and game time is held while either is active.
 */
#include "AdsService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace ads {

namespace {
// Rounds up, so 4.2 seconds left reads "Reward in 5 s" and zero appears only when no time is left;
// a negative remainder counts as zero.
std::string countdownText(double remaining) {
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(remaining, 0.0)))) + " s";
}
}  // namespace

AdsService* AdsService::shared() {
    // The world is searched only while the stored reference is empty, so a service that was not
    // made by create() is found too. The result is nullptr when there is none.
    if (!shared_ && engine::Engine::running()) shared_ = engine::Engine::current().world().findObjectOfType<AdsService>();
    return shared_.get();
}

AdsService& AdsService::create(engine::World& world) {
    if (AdsService* existing = shared()) return *existing;
    engine::GameObject& object = world.createObject("AdsService");
    world.keepAcrossScenes(object);
    AdsService& service = object.addComponent<AdsService>();
    shared_ = &service;
    return service;
}

// A copy is a fresh service: nothing loaded, nothing shown, no subscribers.
AdsService::AdsService(const AdsService& other) : Behaviour(other) {}

// Real time, because game time is held during a full-screen advert and the video's countdown must
// go on.
double AdsService::now() { return engine::Engine::current().clock().realtime(); }

void AdsService::awake() {
    mode_ = ads::mode();
    engine::GameObject& canvas = buildAdsCanvas(gameObject().world(), gameObject());
    canvas_ = &canvas;
    bannerLayer_ = &buildBannerLayer(canvas);
    interstitialView_ = buildInterstitial(canvas);
    videoView_ = buildRewardedVideo(canvas);
    // The listeners hold a Ref instead of a bare pointer, so a click that comes after the service
    // is gone does nothing.
    engine::Ref<AdsService> self(this);
    interstitialView_.close->onClick().addListener([self] {
        if (self) self->closeInterstitial();
    });
    videoView_.skip->onClick().addListener([self] {
        if (self) self->skipRewardedVideo();
    });
}

void AdsService::startService(bool consentGranted) {
    log_.record("start", std::nullopt, std::nullopt, consentGranted);
    // A repeated start is logged but changes nothing. In Off mode neither value gets set, so a
    // later call runs through the whole start again.
    if (started_ || initialiseDue_) return;
    consent_ = consentGranted;
    mode_ = ads::mode();
    pacing_ = InterstitialPacing(interstitialCap());
    rules_ = placementRules();
    pacing_.started(now());
    if (mode_ == AdsMode::Off) {
        engine::Log::info("ads: service off, no adverts this run");
        return;
    }
    // Only a deadline is set here; until update() reaches it, started_ stays false and
    // availability questions answer "starting".
    initialiseDue_ = now() + kInitialiseDelay;
}

void AdsService::noteLevelStart() {
    log_.record("levelStart");
    levelStartedAt_ = now();
}

void AdsService::updateConsent(bool granted) {
    log_.record("updateConsent", std::nullopt, std::nullopt, granted);
    consent_ = granted;
}

void AdsService::onDestroy() {
    // The hold belongs to the engine's clock, not to this object, so it has to be released here or
    // game time would stay stopped after the service is gone.
    if (engine::Engine::running() && (interstitialShowing() || rewardedVideoShowing()))
        engine::Engine::current().clock().holdGameTime(false);
}

void AdsService::holdGameTimeWhileCovered() {
    // Worked out afresh from both views, so closing one advert cannot release the hold while the
    // other shows. Call it after each change to a view's active state.
    engine::Engine::current().clock().holdGameTime(interstitialShowing() || rewardedVideoShowing());
}

// The first reason that applies wins, so the order decides what the log says: an interstitial that
// is both unloaded and over its cap reads "loading", not "capped". An empty interstitialPlacement
// means a rewarded video, which skips the placement rules and the pacing.
std::string_view AdsService::readiness(const Load& load, std::optional<int> interstitialPlacement) const {
    if (!started_) return mode_ == AdsMode::Off ? "off" : "starting";
    if (interstitialPlacement) {
        // Stays empty until the first level start is noted, so the rules can tell "no level yet"
        // from "zero seconds ago".
        const std::optional<double> sinceLevelStart =
            levelStartedAt_ ? std::optional<double>(now() - *levelStartedAt_) : std::nullopt;
        const std::string_view refused = rules_.refusal(*interstitialPlacement, sinceLevelStart);
        if (!refused.empty()) return refused;
    }
    if (interstitialShowing() || rewardedVideoShowing()) return "busy";
    if (!load.ready) return mode_ == AdsMode::Fill ? "loading" : "nofill";
    if (interstitialPlacement && !pacing_.allows(now())) return "capped";
    return "ready";
}

// The event queue is emptied last, so a start, a failed load or a finished video found in this
// pass reaches its handlers in the same frame.
void AdsService::update() {
    const double t = now();
    if (initialiseDue_ && t >= *initialiseDue_) {
        initialiseDue_.reset();
        started_ = true;
        raiseLater(onInitialised);
    }
    if (interstitial_.loading && t >= interstitial_.due) finishLoad(interstitial_, &onInterstitialFailedToLoad);
    // No event is passed, so a failed rewarded load is silent and shows only in the answers to
    // later requests.
    if (rewarded_.loading && t >= rewarded_.due) finishLoad(rewarded_, nullptr);
    if (rewardedVideoShowing()) playVideo(t);
    animateIcons();
    // Taken first: a handler may ask for more, which is raised next frame.
    std::vector<AdEvent*> events;
    events.swap(pending_);
    for (AdEvent* event : events) event->raise();
}

void AdsService::beginLoad(Load& load) {
    if (!started_ || load.loading || load.ready) return;
    load.loading = true;
    // Without fill the wait doubles with each failure in a row: kFailDelay times 1, 2, 4 and so
    // on, up to kFailDelayCap. This slows down a handler that asks again after every failure.
    const double delay = mode_ == AdsMode::Fill
                             ? kLoadDelay
                             : std::min(kFailDelay * std::pow(2.0, load.failuresInRow), kFailDelayCap);
    load.due = now() + delay;
}

void AdsService::finishLoad(Load& load, AdEvent* failed) {
    // Cleared before the failure event is queued, so a handler that asks for a new load is not
    // turned away by beginLoad().
    load.loading = false;
    if (mode_ == AdsMode::Fill) {
        load.ready = true;
        load.failuresInRow = 0;
        return;
    }
    ++load.failuresInRow;
    if (failed) raiseLater(*failed);
}

bool AdsService::isInterstitialAvailable(int placement) {
    const std::string_view answer = readiness(interstitial_, placement);
    const bool available = answer == "ready";
    log_.record("isInterstitialAvailable", placement, available, std::nullopt, answer);
    return available;
}

void AdsService::showInterstitial(int placement) {
    const std::string_view answer = readiness(interstitial_, placement);
    log_.record("showInterstitial", placement, std::nullopt, std::nullopt, answer == "ready" ? "shown" : answer);
    if (answer != "ready") return;
    // Showing uses up the load; the next interstitial needs a new loadInterstitial() call.
    interstitial_.ready = false;
    // The pacing is told when the advert opens, not when it is closed.
    pacing_.shown(now());
    interstitialView_.caption->setText("Sample advert - placement " + std::to_string(placement));
    interstitialView_.root->setActive(true);
    holdGameTimeWhileCovered();
}

void AdsService::loadInterstitial() {
    log_.record("loadInterstitial");
    beginLoad(interstitial_);
}

bool AdsService::isRewardedVideoAvailable(int placement) {
    // The placement goes only into the log; readiness() gets none, so neither the placement rules
    // nor the interstitial cap can refuse a video.
    const std::string_view answer = readiness(rewarded_, std::nullopt);
    const bool available = answer == "ready";
    log_.record("isRewardedVideoAvailable", placement, available, std::nullopt, answer);
    return available;
}

void AdsService::showRewardedVideo(int placement) {
    const std::string_view answer = readiness(rewarded_, std::nullopt);
    log_.record("showRewardedVideo", placement, std::nullopt, std::nullopt, answer == "ready" ? "shown" : answer);
    if (answer != "ready") return;
    rewarded_.ready = false;
    // playVideo() measures from this moment, so it must be set before the next update sees the
    // view active.
    videoStarted_ = now();
    videoView_.caption->setText("Watch to the end for your reward - placement " + std::to_string(placement));
    videoView_.countdown->setText(countdownText(kVideoSeconds));
    videoView_.progress->setFillAmount(0.0f);
    videoView_.root->setActive(true);
    holdGameTimeWhileCovered();
}

void AdsService::loadRewardedVideo() {
    log_.record("loadRewardedVideo");
    beginLoad(rewarded_);
}

void AdsService::playVideo(double t) {
    const double watched = t - videoStarted_;
    if (watched < kVideoSeconds) {
        videoView_.countdown->setText(countdownText(kVideoSeconds - watched));
        // Goes from 0 towards 1: halfway through kVideoSeconds the bar is half full.
        videoView_.progress->setFillAmount(static_cast<float>(watched / kVideoSeconds));
        return;
    }
    // Watched to the end: the only way the reward event is raised.
    videoView_.root->setActive(false);
    holdGameTimeWhileCovered();
    raiseLater(onRewardedVideoCompleted);
}

void AdsService::closeInterstitial() {
    // hideAllAds() calls this whether or not an advert is up; the check keeps it from raising a
    // closed event for nothing.
    if (!interstitialShowing()) return;
    interstitialView_.root->setActive(false);
    holdGameTimeWhileCovered();
    raiseLater(onInterstitialClosed);
}

void AdsService::skipRewardedVideo() {
    if (!rewardedVideoShowing()) return;
    // Skipped before the end: no reward.
    videoView_.root->setActive(false);
    holdGameTimeWhileCovered();
}

// The key counts as taken even when the button does not accept clicks yet, so it cannot act on the
// game behind the advert. Otherwise it presses the button, taking the same path as a tap.
bool AdsService::takeBackKey() {
    if (interstitialShowing()) {
        if (interstitialView_.close && interstitialView_.close->acceptsClicks()) interstitialView_.close->click();
        return true;
    }
    if (rewardedVideoShowing()) {
        if (videoView_.skip && videoView_.skip->acceptsClicks()) videoView_.skip->click();
        return true;
    }
    return false;
}

bool AdsService::interstitialShowing() const {
    // The view's own active flag is the only record of showing; there is no separate state to keep
    // in step.
    return interstitialView_.root && interstitialView_.root->activeSelf();
}

bool AdsService::rewardedVideoShowing() const { return videoView_.root && videoView_.root->activeSelf(); }

void AdsService::showBanner(int placement, const BannerView& view) {
    log_.record("showBanner", placement);
    if (!started_ || mode_ != AdsMode::Fill || !bannerLayer_) return;
    // A view has at most one banner: showing it again replaces the old one and moves its id to the
    // end of the order. Requests refused above are not kept for later.
    dropBanner(view.id);
    banners_[view.id] = &buildBanner(*bannerLayer_, placement);
    bannerOrder_.push_back(view.id);
}

void AdsService::hideBanner(const BannerView& view) {
    log_.record("hideBanner");
    dropBanner(view.id);
}

void AdsService::dropBanner(std::size_t id) {
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    if (it->second) gameObject().world().destroy(*it->second);
    banners_.erase(it);
    // The map and the order list must lose the id together, since shownBanners() walks one and
    // looks up in the other.
    std::erase(bannerOrder_, id);
}

std::vector<std::size_t> AdsService::shownBanners() const {
    std::vector<std::size_t> shown;
    // Oldest first; an entry whose banner object has been destroyed elsewhere is left out.
    for (std::size_t id : bannerOrder_)
        if (auto it = banners_.find(id); it != banners_.end() && it->second) shown.push_back(id);
    return shown;
}

void AdsService::hideAllAds() {
    log_.record("hideAllAds");
    for (auto& [id, banner] : banners_)
        if (banner) gameObject().world().destroy(*banner);
    banners_.clear();
    bannerOrder_.clear();
    for (IconAd& icon : icons_)
        if (icon.view) gameObject().world().destroy(*icon.view);
    icons_.clear();
    if (nativeAd_) gameObject().world().destroy(*nativeAd_);
    nativeAd_.reset();
    // Ends a running video without a reward, while closing the interstitial still queues its
    // closed event.
    skipRewardedVideo();
    closeInterstitial();
}

void AdsService::showIconAd(engine::GameObject& host, IconAnimation animation, bool endless, int placement) {
    log_.record("showIconAd", placement);
    if (!started_ || mode_ != AdsMode::Fill) return;
    // Keeps one icon per host; a second request replaces the first and restarts its animation.
    dropIcon(host);
    icons_.push_back({&host, &buildIconAd(host, placement), animation, endless, now()});
}

void AdsService::removeIconAd(engine::GameObject& host) {
    log_.record("removeIconAd");
    dropIcon(host);
}

void AdsService::dropIcon(const engine::GameObject& host) {
    std::erase_if(icons_, [&](const IconAd& icon) {
        if (icon.host.get() != &host) return false;
        if (icon.view) gameObject().world().destroy(*icon.view);
        return true;
    });
}

bool AdsService::iconAdShown(const engine::GameObject& host) const {
    return std::any_of(icons_.begin(), icons_.end(),
                       [&](const IconAd& icon) { return icon.host.get() == &host && icon.view; });
}

void AdsService::animateIcons() {
    // Entries whose view went away with its host are dropped first, because the loop below uses
    // the view unchecked.
    std::erase_if(icons_, [](const IconAd& icon) { return !icon.view; });
    const double t = now();
    for (IconAd& icon : icons_) {
        auto* rect = icon.view->getComponent<engine::ui::RectTransform>();
        if (!rect || icon.animation == IconAnimation::None) continue;
        const double age = t - icon.since;
        const bool running = icon.endless || age < kIconAnimationSeconds;
        // Once a limited animation has run out the phase is 0, and so is its sine, which puts the
        // icon back at scale 1 or offset 0.
        const float phase = running ? static_cast<float>(age) : 0.0f;
        if (icon.animation == IconAnimation::Pulse) {
            // The scale swings between 0.92 and 1.08.
            rect->setLocalScale(engine::Vec2(1.0f + 0.08f * std::sin(phase * 6.0f)));
        } else {
            rect->setAnchoredPosition({running ? 4.0f * std::sin(phase * 40.0f) : 0.0f, 0.0f});
        }
    }
}

void AdsService::showNativeAd(engine::GameObject& host, int placement) {
    log_.record("showNativeAd", placement);
    // One native advert exists at a time, whatever its host. The old one goes before the checks,
    // so it disappears even when no new one can be shown.
    dropNative();
    if (!started_ || mode_ != AdsMode::Fill) return;
    nativeAd_ = &buildNativeAd(host, placement);
}

void AdsService::hideNativeAd() {
    log_.record("hideNativeAd");
    dropNative();
}

void AdsService::dropNative() {
    if (nativeAd_) gameObject().world().destroy(*nativeAd_);
    nativeAd_.reset();
}

}  // namespace ads
