#include "Toast.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UiBuilder.h"

namespace native {

namespace {
namespace ui = engine::ui;

// Sits on the toast's own kept object and hides the toast once its time is up.
class ToastView : public engine::Behaviour<ToastView> {
public:
    engine::Ref<engine::GameObject> bubble;
    engine::Ref<ui::Text> label;
    double hideAt = 0.0;

    void update() override {
        if (bubble && bubble->activeSelf() && engine::Time::realtimeSinceStartup() >= hideAt) bubble->setActive(false);
    }
};

// Above the game's canvases, below the adverts (a toast never hides an advert's close button).
constexpr int kToastSortOrder = 800;

ToastView& toastView(engine::World& world) {
    if (ToastView* existing = world.findObjectOfType<ToastView>()) return *existing;
    engine::GameObject& canvas = ui::createCanvas(world, "ToastCanvas", kToastSortOrder);
    world.keepAcrossScenes(canvas);
    ToastView& view = canvas.addComponent<ToastView>();
    // Along the top edge, between the corner controls (back, coins, pause): every popup is centred and
    // the bottom holds the menu's buttons and the banner, so the toast never covers what can be pressed.
    ui::UiImage& bubble = ui::createImage(canvas, "Toast", ui::Place::top({0, -20}, {720, 64}),
                                          {0.15f, 0.15f, 0.17f, 0.92f}, 38.0f);
    bubble.setRaycastTarget(false);
    view.label = &ui::createText(bubble.gameObject(), "ToastText", "", ui::Place::fill(12), 28, {1, 1, 1, 1},
                                 ui::FontStyle::Regular);
    view.bubble = &bubble.gameObject();
    return view;
}
}  // namespace

void showToast(std::string_view text) {
    engine::Log::info("toast: " + std::string(text));
    if (!engine::Engine::running()) return;
    ToastView& view = toastView(engine::Engine::current().world());
    view.label->setText(std::string(text));
    view.bubble->setActive(true);
    view.hideAt = engine::Time::realtimeSinceStartup() + kToastSeconds;
}

}  // namespace native
