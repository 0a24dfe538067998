/*
 * Builds the level select and loading screens under a canvas and leaves both inactive, storing
 * their objects in MainMenuController for later use. For level select, one LevelPages component is
 * made first and passed down: each buildPage call appends its buttons' stars and best times to it
 * and the buttons to the menu's Levels, then buildPageRow gives it the arrows, range label and
 * markers. Those lists are matched by position alone, so pages must be built in level order.
 */
#include <string>

#include "engine/core/World.h"
#include "engine/ui/SlideTween.h"
#include "frontend/LevelPages.h"
#include "UiKit.h"
#include "flow/StarRow.h"
#include "frontend/LevelUnlocks.h"
#include "menu/MenuKit.h"
#include "menu/MenuPanels.h"
#include "menu/MenuPictures.h"

namespace content::menu {

namespace {

constexpr int kColumns = 10;
// Fifty levels in ten columns give 5 rows. The division must leave no remainder, or the last
// buttons would fall below the height worked out for the page.
constexpr int kRowsPerPage = LevelPages::kLevelsPerPage / kColumns;
// Buttons a thumb can hit on a phone, ten to a row; a page shrinks as a whole on a screen with less
// room than 720p gives it.
constexpr Vec2 kButton{120.0f, 80.0f};
// Measured from centre to centre, so neighbouring buttons are 4 units apart across and 8 down.
constexpr Vec2 kPitch{124.0f, 88.0f};
// A done level's button: its stars along the top, its best time along the bottom.
constexpr float kStarsBand = 18.0f;
// Together the two bands take 40 of a button's 80 units of height, leaving 40 for the number.
constexpr float kTimeBand = 22.0f;
constexpr float kTopBar = 96.0f;
// Below the pages: the page row, above the strip kept for the banner.
constexpr float kPageRow = 64.0f;
constexpr float kPageMargin = 4.0f;
// A page is 1240 wide, so from this offset its near edge starts 880 from the centre, outside a
// canvas up to 1760 wide.
constexpr float kOffSide = 1500.0f;

// One page of fifty buttons; it slides in from the side it sits on (`side` -1 left, +1 right).
GameObject& buildPage(GameObject& area, MainMenuController& menu, LevelPages& pages, const std::string& name, int firstLevel,
                      float side) {
    // Comes to 1240 by 440, the full grid before any shrinking.
    const Vec2 size{kColumns * kPitch.x, kRowsPerPage * kPitch.y};
    ui::RectTransform& rect = ui::createElement(area, name, Place::centered(size));
    rect.shrinkToFit(kPageMargin);
    GameObject& page = rect.gameObject();
    page.addComponent<ui::SlideTween>(Vec2(side * kOffSide, 0), Vec2(0), 0.45, ui::Ease::OutCubic);
    const ui::UiStyle& s = ui::uiStyle();
    for (int k = 0; k < LevelPages::kLevelsPerPage; ++k) {
        const int level = firstLevel + k;
        const int row = k / kColumns;
        const int column = k % kColumns;
        // Offsets run from the page's centre with y upwards, so row 0 is the top one. Level 1
        // lands at (-558, 176) and level 50, with k = 49, at (558, -176).
        const Vec2 at((column - (kColumns - 1) / 2.0f) * kPitch.x, ((kRowsPerPage - 1) / 2.0f - row) * kPitch.y);
        // Every tenth level wears the other colour, so the rows are easy to count.
        const bool milestone = level % 10 == 0;
        ui::Button& b = ui::createButton(page, "Level " + std::to_string(level), std::to_string(level),
                                         Place::centered(kButton, at), milestone ? s.primary : s.secondary,
                                         milestone ? s.primaryLip : s.secondaryLip);
        GameObject& button = b.gameObject();
        // Child 0: the number, between the stars above it and the best time under it once the level
        // is done.
        GameObject& number = *button.findChild("Label");
        number.getComponent<ui::Text>()->setFontSize(40);
        auto* band = number.getComponent<ui::RectTransform>();
        // On a label stretched over its button this leaves a box 40 high. The lower band is 4
        // units deeper than the upper, so the box moves up by 2 and spans 22 to 62 of the button's
        // 80.
        band->setSizeDelta({0.0f, -(kStarsBand + kTimeBand)});
        band->setAnchoredPosition({0.0f, (kTimeBand - kStarsBand) / 2.0f});
        // The time and stars are children of the number, placed outside its box in the reserved
        // bands. Both start hidden, and the time starts empty, until a result is filled in.
        ui::Text& best = ui::createText(number, "Best time " + std::to_string(level), "",
                                        Place::at({0.5f, 0}, {0, -kTimeBand}, {112, kTimeBand + 2}), 20, s.label,
                                        ui::FontStyle::Bold);
        best.setOutline(1.5f, s.labelOutline);
        best.gameObject().setActive(false);
        pages.bestTimes.emplace_back(&best);
        StarRow& stars = starRow(number, "Stars " + std::to_string(level), Place::at({0.5f, 1}, {0, kStarsBand - 2}, {60, 17}));
        stars.gameObject().setActive(false);
        // Stars, best times and Levels each gain one entry per pass of this loop. Skipping an
        // entry for some level would shift those after it against the other lists.
        pages.stars.emplace_back(&stars);
        // Child 1: the lock, covering the number, blocking nothing (the button decides).
        ui::UiImage& lock = ui::createImage(button, "Lock", Place::fill(), {0.11f, 0.13f, 0.22f, 1.0f}, s.buttonRadius);
        lock.setRaycastTarget(false);
        ui::UiImage& padlock = ui::createImage(lock.gameObject(), "Padlock", Place::centered({34, 34}), Vec4(1));
        padlock.setPicture(lockPicture());
        padlock.setRaycastTarget(false);
        auto& unlocks = button.addComponent<LevelUnlocks>();
        // The click handler outlives this function, so it holds a Ref and tests it on each click
        // instead of keeping the local reference.
        engine::Ref<LevelUnlocks> target(unlocks);
        b.onClick().addListener([target] {
            if (target) target->levelSelect();
        });
        menu.Levels.emplace_back(&button);
    }
    return page;
}

// The arrows that turn the page, the range shown and a dot for each page.
void buildPageRow(GameObject& page, LevelPages& pages) {
    const ui::UiStyle& s = ui::uiStyle();
    GameObject& row = ui::createElement(page, "Page row", Place::bottom({0, kBannerRoom}, {760, kPageRow})).gameObject();
    engine::Ref<LevelPages> target(pages);
    // Makes a click handler from a LevelPages method. The returned lambda copies both the Ref and
    // the method pointer, so it stays valid after this function and `turn` itself are gone.
    const auto turn = [target](void (LevelPages::*step)()) {
        return [target, step] {
            if (target) (target.get()->*step)();
        };
    };
    pages.previousArrow = &button(row, "previousPage", "<  PREV", Place::at({0, 0.5f}, {0, 0}, {200, kPageRow}),
                                  turn(&LevelPages::previousPage), s.secondary, s.secondaryLip).gameObject();
    pages.nextArrow = &button(row, "nextPage", "NEXT  >", Place::at({1, 0.5f}, {0, 0}, {200, kPageRow}),
                              turn(&LevelPages::nextPage), s.secondary, s.secondaryLip).gameObject();
    ui::Text& range = ui::createText(row, "pageRange", "LEVELS 1-50", Place::centered({320, 40}, {0, 12}), 30, s.label);
    range.setOutline(2.0f, s.labelOutline);
    pages.rangeLabel = &range;
    for (int p = 0; p < LevelPages::kPages; ++p) {
        // The markers sit at x -17 and 17. The 0.5 centres exactly two of them; another page count
        // needs half of one less than that count. A radius of 9 on an 18-unit square makes each a
        // circle.
        ui::UiImage& dot = ui::createImage(row, "Page marker " + std::to_string(p + 1),
                                           Place::centered({18, 18}, {(p - 0.5f) * 34.0f, -22}), Vec4(1), 9);
        dot.setRaycastTarget(false);
        pages.markers[static_cast<size_t>(p)] = &dot;
    }
}

}  // namespace

void buildLevelSelect(GameObject& canvas, MainMenuController& menu) {
    ui::UiImage& backdrop = ui::createImage(canvas, "levelSelect", Place::fill(), menuColours().backdrop);
    GameObject& page = backdrop.gameObject();
    menu.levelSelect = &page;
    ui::UiImage& bar = ui::createImage(page, "Top bar", Place::at({0.5f, 1}, {0, 0}, {1280, kTopBar}), menuColours().bar);
    bar.setRaycastTarget(false);
    // Stretches the bar between the canvas's left and right edges. From here on the width in the
    // size delta is added to the parent's, so it must go back to 0, or the bar would be 1280 units
    // too wide.
    bar.getComponent<ui::RectTransform>()->setAnchors({0, 1}, {1, 1});
    bar.getComponent<ui::RectTransform>()->setSizeDelta({0, kTopBar});
    ui::Text& title = pageTitle(page, "SELECT LEVEL");
    title.gameObject().getComponent<ui::RectTransform>()->setAnchoredPosition({0, -10});
    secondaryButton(page, "backFromLevelSelect", "<  BACK", Place::at({0, 1}, {24, -12}, {190, 72}), menu,
                    &MainMenuController::backFromLevelSelect);
    coinBadge(page, Place::at({1, 1}, {-30, -16}, {230, 64}), menu);

    auto& pages = page.addComponent<LevelPages>();
    // The pages' room: between the top bar and the page row.
    ui::RectTransform& area = ui::createElement(page, "Pages", Place::fill());
    // Takes the strips above and below off the height, then moves the centre by half their
    // difference. If kBannerRoom were 100, the height would drop by 264 and the centre rise by 36,
    // leaving 96 free above and 168 below.
    area.setSizeDelta({0, -(kTopBar + kBannerRoom + kPageRow + kPageMargin)});
    area.setAnchoredPosition({0, (kBannerRoom + kPageRow + kPageMargin - kTopBar) / 2});
    // lv1to5 holds levels 1 to 50 and lv6to10 holds 51 to 100. Building them in this order puts
    // level n at index n - 1 in lists that start out empty.
    menu.lv1to5 = &buildPage(area.gameObject(), menu, pages, "lv1to5", 1, -1);
    menu.lv6to10 = &buildPage(area.gameObject(), menu, pages, "lv6to10", LevelPages::kLevelsPerPage + 1, 1);
    pages.pages = {menu.lv1to5, menu.lv6to10};
    buildPageRow(page, pages);
    // Hidden only once the whole tree is built and linked; the menu keeps the pointer through
    // which it can be shown.
    page.setActive(false);
}

// Later elements are drawn over earlier ones, so the opaque full-screen image comes first and the
// progress bar follows its backing.
void buildLoading(GameObject& canvas, MainMenuController& menu) {
    const ui::UiStyle& s = ui::uiStyle();
    ui::UiImage& screen = ui::createImage(canvas, "loading", Place::fill(), {0.05f, 0.07f, 0.14f, 1});
    GameObject& loading = screen.gameObject();
    ui::Text& title = ui::createText(loading, "Logo", "STUNT HAUL", Place::centered({900, 120}, {0, 110}), 96, s.primary);
    title.setOutline(5.0f, {0.2f, 0.06f, 0.0f, 1.0f});
    ui::createText(loading, "Title", "LOADING...", Place::centered({600, 70}, {0, 10}), 48, s.label);
    ui::createImage(loading, "Bar back", Place::centered({760, 40}, {0, -70}), {1, 1, 1, 0.16f}, 20);
    // Shares the backing's place, size and corner radius, so a full bar covers it exactly. At a
    // fill amount of 0 only the backing shows; loading progress is displayed by raising that
    // amount through menu.loadingProgbar.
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
