#include "profile/SaveNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UiBuilder.h"

namespace {
namespace ui = engine::ui;
// Above the game's canvases and just under the toast (whose strip along the top it sits below), so
// that it never hides an advert's close button nor a toast.
constexpr int kNoticeSortOrder = 790;
}  // namespace

SaveNotice& SaveNotice::install(engine::World& world) {
    if (SaveNotice* existing = world.findObjectOfType<SaveNotice>()) return *existing;
    engine::GameObject& canvas = ui::createCanvas(world, "SaveNoticeCanvas", kNoticeSortOrder);
    world.keepAcrossScenes(canvas);
    SaveNotice& notice = canvas.addComponent<SaveNotice>();
    // Along the top edge, between the corners' controls (back, coins, pause), above the popups' titles.
    ui::UiImage& strip = ui::createImage(canvas, "SaveNotice", ui::Place::top({0, -6}, {900, 46}),
                                         {0.55f, 0.18f, 0.08f, 0.92f}, 23.0f);
    strip.setRaycastTarget(false);
    notice.label = &ui::createText(strip.gameObject(), "SaveNoticeText", "", ui::Place::fill(6), 21, {1, 1, 1, 1},
                                   ui::FontStyle::Regular);
    notice.panel = &strip.gameObject();
    strip.gameObject().setActive(false);
    return notice;
}

void SaveNotice::update() {
    std::string text = engine::Engine::current().prefs().notice();
    if (text == shown_ || !panel || !label) return;
    engine::Log::info(text.empty() ? std::string("save notice gone") : "save notice: \"" + text + "\"");
    label->setText(text);
    panel->setActive(!text.empty());
    shown_ = std::move(text);
}
