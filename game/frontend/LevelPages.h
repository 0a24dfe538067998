#pragma once
// The level select's two pages of fifty buttons, `lv1to5` (levels 1 to 50) and `lv6to10` (51 to 100).
// One page shows at a time; the arrows turn to the other, which slides in from its own side while the
// one shown slides out to its side (page 1 sits to the left, page 2 to the right). The select opens on
// the page of the next level to play. The marker lights the page that is up; each completed level's
// button shows its best time.

#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
class UiImage;
}  // namespace engine::ui

class StarRow;

class LevelPages : public engine::Behaviour<LevelPages> {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    static constexpr int kPages = 2;
    static constexpr int kLevelsPerPage = 50;

    std::array<ObjectRef, kPages> pages;  // each with a slide tween from off its side to the centre
    ObjectRef previousArrow;
    ObjectRef nextArrow;
    std::array<engine::Ref<engine::ui::UiImage>, kPages> markers;
    engine::Ref<engine::ui::Text> rangeLabel;              // "LEVELS 1-50"
    std::vector<engine::Ref<engine::ui::Text>> bestTimes;  // entry i: the best time on level i + 1
    std::vector<engine::Ref<StarRow>> stars;                // entry i: the stars won on level i + 1

    // The page (0 or 1) that holds `level`; a level out of range gives the nearest page.
    static int pageOf(int level);
    int shown() const { return shown_; }

    void start() override;
    // Slides `page` in (from its side), the other page hidden: the select's entrance.
    void open(int page);
    // Slides the page shown out: the select's exit.
    void close();
    void nextPage();
    void previousPage();

private:
    void turnTo(int page);
    void showPageControls();
    // Each finished level's best time and stars on its button.
    void showRecords();
    void playClick();
    int shown_ = 0;
};
