/*
 * Assembles the advert views from UI primitives. The two full-screen views are built once and
 * returned as structs of references, through which the service sets text and progress and attaches
 * click handlers. Banners, icons and native cards are built per request and returned as a single
 * object, which the service destroys when the advert goes.
 */
#include "AdsOverlay.h"

#include <string>

#include "engine/ui/UiBuilder.h"

namespace ads {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec4;

namespace {
// Colours are RGBA from 0 to 1. Each Lip is a darker shade of the colour before it, and the two go
// to createButton as a pair.
const Vec4 kAdInk{0.1f, 0.1f, 0.12f, 1.0f};
const Vec4 kAdSky{0.36f, 0.74f, 0.98f, 1.0f};
const Vec4 kAdGreen{0.2f, 0.72f, 0.38f, 1.0f};
const Vec4 kAdGreenLip{0.1f, 0.46f, 0.22f, 1.0f};
const Vec4 kAdGrey{0.4f, 0.42f, 0.48f, 1.0f};
const Vec4 kAdGreyLip{0.24f, 0.25f, 0.3f, 1.0f};

// Banners and native cards get their caption when built, since their placement does not change;
// the interstitial is reused, so the service writes its caption at each show.
std::string placementCaption(int placement) { return "Sample advert - placement " + std::to_string(placement); }

// The small "Ad" badge every advert carries in a corner.
void addBadge(engine::GameObject& parent, Vec2 anchor, Vec2 offset) {
    // Offsets have y pointing up, so anchor {0, 1} with {20, -20} puts the badge 20 units in from
    // the left edge and 20 below the top.
    ui::UiImage& badge = ui::createImage(parent, "AdBadge", ui::Place::at(anchor, offset, {46, 28}),
                                         {1.0f, 0.8f, 0.1f, 1.0f}, 6.0f);
    ui::createText(badge.gameObject(), "AdBadgeText", "Ad", ui::Place::fill(), 20, kAdInk);
}
}  // namespace

engine::GameObject& buildAdsCanvas(engine::World& world, engine::GameObject& owner) {
    engine::GameObject& canvas = ui::createCanvas(world, "AdsCanvas", kAdsCanvasSortOrder);
    // The owner is the object the service keeps across scenes, so the canvas hangs under it and
    // not in the current scene.
    canvas.setParent(&owner);
    return canvas;
}

engine::GameObject& buildBannerLayer(engine::GameObject& canvas) {
    return ui::createElement(canvas, "AdBanners", ui::Place::fill()).gameObject();
}

InterstitialView buildInterstitial(engine::GameObject& canvas) {
    InterstitialView view;
    ui::UiImage& veil = ui::createDim(canvas, "InterstitialAd");
    // Alpha 0.94 leaves the game faintly visible behind the card; the video's backdrop is opaque.
    veil.setColor({0.03f, 0.04f, 0.1f, 0.94f});
    view.root = &veil.gameObject();
    ui::UiImage& card = ui::createImage(*view.root, "InterstitialCard", ui::Place::centered({900, 560}), kAdSky, 28.0f);
    addBadge(card.gameObject(), {0.0f, 1.0f}, {20, -20});
    ui::createText(card.gameObject(), "InterstitialTitle", "STUNT HAUL PRO", ui::Place::top({0, -90}, {800, 90}), 72,
                   {1, 1, 1, 1});
    view.caption = &ui::createText(card.gameObject(), "InterstitialCaption", "", ui::Place::centered({800, 60}, {0, 0}),
                                   34, kAdInk, ui::FontStyle::Regular);
    ui::createButton(card.gameObject(), "InstallAd", "INSTALL", ui::Place::bottom({0, 60}, {300, 90}), kAdGreen,
                     kAdGreenLip);
    // A child of the root and not of the card, so it sits in the corner of the veil, 30 units in
    // from both edges.
    view.close = &ui::createButton(*view.root, "CloseAd", "X", ui::Place::at({1, 1}, {-30, -30}, {80, 80}), kAdGrey,
                                   kAdGreyLip);
    // The service takes an active root to mean that the advert is showing. Left active, it would
    // hold game time and answer requests with "busy".
    view.root->setActive(false);
    return view;
}

RewardedVideoView buildRewardedVideo(engine::GameObject& canvas) {
    RewardedVideoView view;
    ui::UiImage& screen = ui::createDim(canvas, "RewardedVideoAd");
    screen.setColor({0.0f, 0.0f, 0.0f, 1.0f});
    view.root = &screen.gameObject();
    ui::UiImage& frame = ui::createImage(*view.root, "VideoFrame", ui::Place::centered({1000, 480}, {0, 10}),
                                         {0.12f, 0.2f, 0.34f, 1.0f}, 12.0f);
    addBadge(frame.gameObject(), {0.0f, 1.0f}, {16, -16});
    ui::createText(frame.gameObject(), "VideoTitle", "TRUCK LEGENDS", ui::Place::centered({900, 100}, {0, 60}), 80,
                   {1, 1, 1, 1});
    view.caption = &ui::createText(frame.gameObject(), "VideoCaption", "", ui::Place::centered({900, 50}, {0, -30}),
                                   30, {0.8f, 0.86f, 1.0f, 1.0f}, ui::FontStyle::Regular);
    ui::UiImage& track = ui::createImage(frame.gameObject(), "VideoTrack", ui::Place::bottom({0, 30}, {960, 14}),
                                         {0.3f, 0.3f, 0.36f, 1.0f}, 7.0f);
    view.progress = &ui::createImage(track.gameObject(), "RewardProgress", ui::Place::fill(), {1.0f, 0.62f, 0.1f, 1.0f},
                                     7.0f);
    // With this type the fill amount, 0 to 1, sets how much of the bar is drawn: 0.25 covers 240
    // of the track's 960 units.
    view.progress->setType(ui::ImageType::FilledHorizontal);
    view.progress->setFillAmount(0.0f);
    view.countdown = &ui::createText(*view.root, "RewardCountdown", "", ui::Place::at({1, 1}, {-40, -30}, {420, 50}),
                                     30, {1, 1, 1, 1});
    // Aligned right, so the text keeps its edge at the screen corner while the number changes
    // width.
    view.countdown->setAlignment(ui::HorizontalAlign::Right, ui::VerticalAlign::Middle);
    view.skip = &ui::createButton(*view.root, "SkipAd", "SKIP", ui::Place::at({1, 0}, {-40, 40}, {200, 80}), kAdGrey,
                                  kAdGreyLip);
    view.root->setActive(false);
    return view;
}

engine::GameObject& buildBanner(engine::GameObject& layer, int placement) {
    // Placement 5 gives a strip of 728 by 150; another one, such as 4, gives 728 by 90.
    const bool big = placement == kBigBannerPlacement;
    ui::UiImage& strip = ui::createImage(layer, "AdBanner",
                                         ui::Place::bottom({0, 0}, {728, big ? kBigBannerHeight : kBannerHeight}),
                                         {0.98f, 0.98f, 0.96f, 1.0f}, 0.0f);
    strip.setBorder(2.0f, kAdGrey);
    addBadge(strip.gameObject(), {0.0f, 1.0f}, {8, -8});
    ui::createText(strip.gameObject(), "AdBannerText", placementCaption(placement), ui::Place::fill(), 28, kAdInk);
    return strip.gameObject();
}

// The icon is a separate child that fills the host. The service scales and shifts this child for
// its animations, which leaves the host's own layout alone.
engine::GameObject& buildIconAd(engine::GameObject& host, int placement) {
    ui::UiImage& icon = ui::createImage(host, "IconAd", ui::Place::fill(), kAdGreen, 18.0f);
    icon.setBorder(3.0f, {1, 1, 1, 1});
    ui::createText(icon.gameObject(), "IconAdText", "GAME\n#" + std::to_string(placement), ui::Place::fill(6), 24,
                   {1, 1, 1, 1});
    addBadge(icon.gameObject(), {0.0f, 1.0f}, {8, -8});
    return icon.gameObject();
}

engine::GameObject& buildNativeAd(engine::GameObject& host, int placement) {
    ui::UiImage& card = ui::createImage(host, "NativeAd", ui::Place::fill(), {0.96f, 0.97f, 1.0f, 1.0f}, 14.0f);
    card.setBorder(2.0f, kAdSky);
    addBadge(card.gameObject(), {0.0f, 1.0f}, {8, -8});
    // Placement 3 reads "Sponsored: Sample advert - placement 3".
    ui::createText(card.gameObject(), "NativeAdText", "Sponsored: " + placementCaption(placement),
                   ui::Place::fill(12), 24, kAdInk, ui::FontStyle::Regular);
    return card.gameObject();
}

}  // namespace ads
