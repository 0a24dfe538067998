/*
 * Turns the pages of the level select and fills in the records on them, with shown_ as the page
 * index that the arrows, markers and range label follow. Opening or turning switches the new page
 * off and on to play its entrance, while the page left behind slides back and is put away by the
 * listener that start adds. So start must run before a page is closed.
 */
#include "frontend/LevelPages.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/SlideTween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/PanelMotion.h"
#include "flow/StarRow.h"
#include "profile/BestTimes.h"
#include "profile/LevelStars.h"

namespace {

engine::ui::SlideTween* slideOf(const engine::Ref<engine::GameObject>& page) {
    return page ? page->getComponent<engine::ui::SlideTween>() : nullptr;
}

// The marker of the page shown is lit; the other is a dim dot.
constexpr engine::Vec4 kLitMarker{1.0f, 0.8f, 0.2f, 1.0f};
constexpr engine::Vec4 kDimMarker{1.0f, 1.0f, 1.0f, 0.3f};

}  // namespace

// Levels count from 1 and pages from 0, hence the - 1: level 1 is on page 0. A level past the last
// page gives the last page.
int LevelPages::pageOf(int level) { return std::clamp((level - 1) / kLevelsPerPage, 0, kPages - 1); }

void LevelPages::start() {
    // A page that has slid out is put away, so only the page shown takes part in the layout.
    for (const ObjectRef& page : pages) {
        engine::ui::SlideTween* slide = slideOf(page);
        if (!slide) continue;
        // The listener outlives this loop, so it holds its own reference and tests it before use.
        ObjectRef self = page;
        slide->onFinished().addListener([self](bool forward) {
            if (!forward && self) self->setActive(false);
        });
    }
    showRecords();
    showPageControls();
}

void LevelPages::open(int page) {
    // A page out of range is pulled to the nearest one here, whereas turnTo ignores it.
    shown_ = std::clamp(page, 0, kPages - 1);
    for (int p = 0; p < kPages; ++p) {
        const ObjectRef& object = pages[static_cast<size_t>(p)];
        if (!object) continue;
        // Showing a page again plays its entrance from its side.
        object->setActive(false);
        object->setActive(p == shown_);
    }
    showRecords();
    showPageControls();
}

// Only starts the slide out; the page stays active until the tween finishes backward.
void LevelPages::close() {
    if (engine::ui::SlideTween* slide = slideOf(pages[static_cast<size_t>(shown_)])) {
        slide->setEnabled(true);
        slide->playBackward();
    }
}

void LevelPages::nextPage() {
    playClick();
    turnTo(shown_ + 1);
}

void LevelPages::previousPage() {
    playClick();
    turnTo(shown_ - 1);
}

void LevelPages::playClick() { flow::playClick(gameObject().world()); }

void LevelPages::turnTo(int page) {
    if (page < 0 || page >= kPages || page == shown_) return;
    // Must come before shown_ changes, because close slides out the page that shown_ names.
    close();
    shown_ = page;
    const ObjectRef& coming = pages[static_cast<size_t>(page)];
    if (coming) {
        coming->setActive(false);
        coming->setActive(true);
    }
    showPageControls();
}

void LevelPages::showPageControls() {
    if (previousArrow) previousArrow->setActive(shown_ > 0);
    if (nextArrow) nextArrow->setActive(shown_ < kPages - 1);
    for (int p = 0; p < kPages; ++p)
        if (auto& marker = markers[static_cast<size_t>(p)]) marker->setColor(p == shown_ ? kLitMarker : kDimMarker);
    // The first level on the page: page 0 starts at 1, page 1 at kLevelsPerPage + 1.
    const int first = shown_ * kLevelsPerPage + 1;
    if (rangeLabel) rangeLabel->setText("LEVELS " + std::to_string(first) + "-" + std::to_string(first + kLevelsPerPage - 1));
}

void LevelPages::showRecords() {
    for (size_t i = 0; i < bestTimes.size(); ++i) {
        engine::ui::Text* label = bestTimes[i].get();
        if (!label) continue;
        const int level = static_cast<int>(i) + 1;
        // Without a recorded time the label is emptied and hidden, so an unfinished level shows no
        // clock.
        const std::optional<double> best = BestTimes::secondsOf(level);
        label->setText(best ? BestTimes::clockText(*best) : "");
        label->gameObject().setActive(best.has_value());
        if (i < stars.size() && stars[i]) {
            stars[i]->show(LevelStars::of(level));
            // A row of no stars is hidden rather than drawn empty.
            stars[i]->gameObject().setActive(LevelStars::of(level) > 0);
        }
    }
}
