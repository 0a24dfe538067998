#include <string>

#include "engine/World.h"
#include "engine/ui/SlideTween.h"
#include "frontend/LevelUnlocks.h"
#include "menu/MenuKit.h"
#include "menu/MenuPanels.h"
#include "menu/MenuPictures.h"

namespace content::menu {

namespace {

constexpr int kLevels = 100;
constexpr int kColumns = 10;
constexpr int kRowsPerGroup = 5;
// Ten rows between the top bar and the banner strip at the bottom.
constexpr Vec2 kButton{98.0f, 43.0f};
constexpr Vec2 kPitch{110.0f, 51.0f};

// One group of fifty buttons; it slides in from the side it sits on.
GameObject& buildGroup(GameObject& page, MainMenuController& menu, const std::string& name, int firstLevel, float y,
                       float fromX) {
    GameObject& group = ui::createElement(page, name, Place::centered({kColumns * kPitch.x, kRowsPerGroup * kPitch.y}, {0, y}))
                            .gameObject();
    group.addComponent<ui::SlideTween>(Vec2(fromX, y), Vec2(0, y), 0.45, ui::Ease::OutCubic);
    const ui::UiStyle& s = ui::uiStyle();
    for (int k = 0; k < kColumns * kRowsPerGroup; ++k) {
        const int level = firstLevel + k;
        const int row = k / kColumns;
        const int column = k % kColumns;
        const Vec2 at((column - (kColumns - 1) / 2.0f) * kPitch.x, ((kRowsPerGroup - 1) / 2.0f - row) * kPitch.y);
        // Every tenth level wears the other colour, so the rows are easy to count.
        const bool milestone = level % 10 == 0;
        ui::Button& b = ui::createButton(group, "Level " + std::to_string(level), std::to_string(level),
                                         Place::centered(kButton, at), milestone ? s.primary : s.secondary,
                                         milestone ? s.primaryLip : s.secondaryLip);
        GameObject& button = b.gameObject();
        // Child 1: the lock overlay, over the number, blocking nothing (the button decides).
        ui::UiImage& lock = ui::createImage(button, "Lock", Place::fill(), {0.1f, 0.12f, 0.2f, 0.92f}, s.buttonRadius);
        lock.setRaycastTarget(false);
        ui::UiImage& padlock = ui::createImage(lock.gameObject(), "Padlock", Place::centered({30, 30}), Vec4(1));
        padlock.setPicture(lockPicture());
        padlock.setRaycastTarget(false);
        auto& unlocks = button.addComponent<LevelUnlocks>();
        engine::Ref<LevelUnlocks> target(unlocks);
        b.onClick().addListener([target] {
            if (target) target->levelSelect();
        });
        menu.Levels.emplace_back(&button);
    }
    return group;
}

}  // namespace

void buildLevelSelect(GameObject& canvas, MainMenuController& menu) {
    ui::UiImage& backdrop = ui::createImage(canvas, "levelSelect", Place::fill(), menuColours().backdrop);
    GameObject& page = backdrop.gameObject();
    menu.levelSelect = &page;
    ui::UiImage& bar = ui::createImage(page, "Top bar", Place::at({0.5f, 1}, {0, 0}, {1280, 96}), menuColours().bar);
    bar.setRaycastTarget(false);
    ui::Text& title = pageTitle(page, "SELECT LEVEL");
    title.gameObject().getComponent<ui::RectTransform>()->setAnchoredPosition({0, -10});
    secondaryButton(page, "backFromLevelSelect", "<  BACK", Place::at({0, 1}, {24, -12}, {190, 72}), menu,
                    &MainMenuController::backFromLevelSelect);
    coinBadge(page, Place::at({1, 1}, {-30, -16}, {230, 64}), menu);

    menu.lv1to5 = &buildGroup(page, menu, "lv1to5", 1, 134, -1400);
    menu.lv6to10 = &buildGroup(page, menu, "lv6to10", kLevels / 2 + 1, -133, 1400);
    page.setActive(false);
}

void buildLoading(GameObject& canvas, MainMenuController& menu) {
    const ui::UiStyle& s = ui::uiStyle();
    ui::UiImage& screen = ui::createImage(canvas, "loading", Place::fill(), {0.05f, 0.07f, 0.14f, 1});
    GameObject& loading = screen.gameObject();
    ui::Text& title = ui::createText(loading, "Logo", "STUNT HAUL", Place::centered({900, 120}, {0, 110}), 96, s.primary);
    title.setOutline(5.0f, {0.2f, 0.06f, 0.0f, 1.0f});
    ui::createText(loading, "Title", "LOADING...", Place::centered({600, 70}, {0, 10}), 48, s.label);
    ui::createImage(loading, "Bar back", Place::centered({760, 40}, {0, -70}), {1, 1, 1, 0.16f}, 20);
    ui::UiImage& bar = ui::createImage(loading, "loadingProgbar", Place::centered({760, 40}, {0, -70}), s.primary, 20);
    bar.setType(ui::ImageType::FilledHorizontal);
    bar.setFillAmount(0.0f);
    ui::createText(loading, "Tip", "Tip: ease off the gas before a ramp, and land on all four wheels.",
                   Place::centered({1000, 50}, {0, -160}), 30, {0.75f, 0.8f, 0.92f, 1.0f}, ui::FontStyle::Regular);
    menu.loading = &loading;
    menu.loadingProgbar = &bar;
    loading.setActive(false);
}

}  // namespace content::menu
