// A UI panel with a title and a button on a canvas laid out for a 1280x720 window, and a tap on the
// button routed as a finger's would be. Layout is in canvas units (the 1280x720 reference), so the
// same panel keeps its proportions on a phone or a tablet.

#include <cstdio>

#include "engine/core.h"
#include "engine/input.h"
#include "engine/ui.h"

namespace ui = engine::ui;

int main() {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine::InputSystem input(engine);  // samples touches first in each frame
    ui::UiSystem uiSystem(engine);      // then the UI routes them to its controls
    int taps = 0;
    engine.scenes().registerScene({"Panel", {}, [&taps](engine::World& world) {
                                       engine::GameObject& canvas = ui::createCanvas(world, "Canvas");
                                       ui::UiImage& panel = ui::createPanel(canvas, "Panel", ui::Place::centered({600, 360}));
                                       ui::createText(panel.gameObject(), "Title", "HELLO", ui::Place::top({0, -30}, {500, 70}), 56);
                                       ui::Button& ok = ui::createButton(panel.gameObject(), "OK", "OK",
                                                                         ui::Place::bottom({0, 40}, {220, 90}),
                                                                         ui::uiStyle().primary, ui::uiStyle().primaryLip);
                                       ok.onClick().addListener([&taps] { ++taps; });
                                   }});
    engine.scenes().loadNow(0);
    engine.runFrame();

    // Where the layout put the button, in window pixels, and a tap on its centre.
    uiSystem.layout(1280, 720);
    const ui::UiRect& rect = engine.world().find("OK")->getComponent<ui::RectTransform>()->rect();
    std::printf("OK sits at %.0f,%.0f, %.0fx%.0f pixels\n", rect.x, rect.y, rect.width, rect.height);
    engine::Input::injectTouchDown(0, rect.center());
    engine.runFrame();
    engine::Input::injectTouchUp(0, rect.center());
    engine.runFrame();
    std::printf("%d tap(s) on OK\n", taps);
    return taps == 1 ? 0 : 1;
}
