#pragma once
// The facade every advert request goes through. The first facade created claims the shared instance
// and survives scene changes; callers skip their request while there is none. Requests are
// fire-and-forget: nothing tells the caller whether an advert was shown.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace ads {
class AdsService;
struct BannerView;
}  // namespace ads

class AdsManager : public engine::Behaviour<AdsManager> {
public:
    AdsManager();
    AdsManager(const AdsManager& other);
    ~AdsManager() override;

    // Empty until a facade exists, and again once it is gone.
    static inline engine::Ref<AdsManager> Instance;

    void awake() override;
    void onEnable() override;
    void start() override;

    // The service's initialised event: an interstitial and a rewarded video are asked for at once.
    void InitialiseAds();
    void LOAD_INTERSTITIAL();
    void LOAD_REWARDED();
    void SHOW_INTERTITIAL(int placeHolder);
    void SHOW_REWARDED(int placeHolder);
    // `callingScript` is paid through IRewardedVideoListener when the video was watched to the end;
    // nullptr keeps the listener of the previous request.
    void CallRewardedAd(engine::Component* callingScript);
    // The service's rewarded-video-completed event.
    void internalRewardedComplete();
    void onRewardedVideoCompleted();
    void SHOW_BANNER(int placeHolder);
    void HIDE_BANNER();
    void HIDE_ALL_ADS();
    void CallInterstitialAd(int placeHolder);
    void CallBannerAd(int placeHolder);
    // The player's new consent answer, handed to the service at once: it holds for the rest of the run.
    void SET_CONSENT(bool granted);
    void AnalyticsTestCall();
    // A level run has begun: the service keeps its quiet spell from now.
    void LevelStarted();
    // The back key, offered to a full-screen advert first; true when one took it.
    bool TakeBackKey();

    // The service's handle of the banner currently shown (kept after a hide), or nullptr.
    const ads::BannerView* bannerHandle() const { return bannerView.get(); }

private:
    static void log(std::string_view msg);
    ads::AdsService* service() const;

    // Shared by every facade: the listener of the latest rewarded request that found a video, and the
    // optional start listener. Both are Refs, so a listener whose scene was left reads as empty.
    static inline engine::Ref<engine::Component> RewardedcallbackObj;
    static inline engine::Ref<engine::Component> AdsInitialiseCallbackObj;

    std::unique_ptr<ads::BannerView> bannerView;
    bool claimed_ = false;
};

// The facade of the scene, or none (a test scene, or adverts not yet started).
inline AdsManager* adsFacade() { return AdsManager::Instance.get(); }
