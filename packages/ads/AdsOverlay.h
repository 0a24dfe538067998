#pragma once
// What the simulated advertising service draws, built with the engine's UI on a canvas of its own
// that sits above every game canvas. The service owns the logic; these only make the objects.
//
// Control names (for scripts): "AdBanner", "InterstitialAd" with its "CloseAd" button,
// "RewardedVideoAd" with "RewardCountdown", "RewardProgress" and its "SkipAd" button, "IconAd" and
// "NativeAd" (children of their host object).

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace ads {

// Above every canvas of the game, the toast's included.
inline constexpr int kAdsCanvasSortOrder = 900;

struct InterstitialView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::ui::Text> caption;
    engine::Ref<engine::ui::Button> close;
};

struct RewardedVideoView {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::ui::Text> caption;
    engine::Ref<engine::ui::Text> countdown;
    engine::Ref<engine::ui::UiImage> progress;
    engine::Ref<engine::ui::Button> skip;
};

engine::GameObject& buildAdsCanvas(engine::World& world, engine::GameObject& owner);
// The layer banners go on; made before the full-screen adverts, so those cover the banners.
engine::GameObject& buildBannerLayer(engine::GameObject& canvas);
// Both start hidden.
InterstitialView buildInterstitial(engine::GameObject& canvas);
RewardedVideoView buildRewardedVideo(engine::GameObject& canvas);
// The service's configuration: the placement that shows a big banner (taller, same width); every
// other placement shows the standard strip.
inline constexpr int kBigBannerPlacement = 5;
inline constexpr float kBannerHeight = 90.0f;
inline constexpr float kBigBannerHeight = 150.0f;

// A strip along the bottom edge of the banner layer.
engine::GameObject& buildBanner(engine::GameObject& layer, int placement);
// Over the whole area of `host`.
engine::GameObject& buildIconAd(engine::GameObject& host, int placement);
engine::GameObject& buildNativeAd(engine::GameObject& host, int placement);

}  // namespace ads
