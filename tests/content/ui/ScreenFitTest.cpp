// On a 16:9 desktop, a 20:9 phone and a 4:3 tablet: every text of every screen fits its rectangle,
// every label of a control stays inside the control, and the menu's popups sit clear of the bottom
// row of buttons behind them. The scenes are built as the game builds them; every panel and popup is
// then shown at once, its entrance finished, so hidden ones are laid out too.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Scenes.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweener.h"
#include "engine/ui/UiSystem.h"

namespace {

struct Screen {
    int width;
    int height;
};
constexpr Screen kScreens[] = {{1280, 720}, {2400, 1080}, {2048, 1536}};

struct Opening {
    const char* what;
    int scene;  // build index
    int level;  // for the driving scene
};

std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

bool inside(const engine::ui::UiRect& inner, const engine::ui::UiRect& outer) {
    constexpr float kSlack = 0.5f;  // window pixels
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

class ScreenFitTest : public testing_support::EngineTest, public ::testing::WithParamInterface<Opening> {
protected:
    ScreenFitTest() : input(eng()), physics(eng()), ui(eng()) { content::registerScenes(eng().scenes()); }
    ~ScreenFitTest() override { engine_.reset(); }

    void openEverything() {
        const Opening& o = GetParam();
        eng().prefs().setInt("showConsent", 1);
        eng().prefs().setInt("LevelNo", o.level);
        eng().prefs().setInt("Tutorial", 1);
        eng().scenes().loadNow(o.scene);
        frames(3);
        for (engine::GameObject* object : world().liveObjects())
            if (object->getComponent<engine::ui::RectTransform>()) object->setActive(true);
        frames(1);
        for (engine::GameObject* object : world().liveObjects())
            for (const auto& component : object->components())
                if (auto* tween = dynamic_cast<engine::ui::Tweener*>(component.get())) tween->resetToEnd();
    }

    const engine::ui::UiRect& rectOf(const std::string& name) {
        engine::GameObject* object = world().find(name);
        EXPECT_NE(object, nullptr) << name;
        static const engine::ui::UiRect none;
        return object ? object->getComponent<engine::ui::RectTransform>()->rect() : none;
    }

    // One line per text that overflows, at one screen size.
    std::vector<std::string> misfits(const Screen& screen) {
        ui.layout(screen.width, screen.height);
        std::vector<std::string> found;
        for (const auto& element : ui.elements()) {
            auto* text = element.object->getComponent<engine::ui::Text>();
            if (!text || !text->enabled() || text->text().empty()) continue;
            const engine::ui::Text::Fitted fit = text->fitted(element.box.layout.size());
            std::ostringstream line;
            ++checked;
            if (!fit.fits) {
                const engine::Vec2 needs = fit.layout->size();
                line << pathOf(*element.object) << " \"" << text->text() << "\" needs " << needs.x << "x" << needs.y
                     << " at size " << fit.fontSize << " in " << element.box.layout.size().x << "x"
                     << element.box.layout.size().y;
            }
            const engine::GameObject* parent = element.object->parent();
            const auto* control = parent ? parent->getComponent<engine::ui::Selectable>() : nullptr;
            const auto* controlRect = parent ? parent->getComponent<engine::ui::RectTransform>() : nullptr;
            if (control && controlRect && !inside(element.box.rect, controlRect->rect()))
                line << pathOf(*element.object) << " \"" << text->text() << "\" reaches out of its control";
            if (!line.str().empty()) found.push_back(line.str());
        }
        return found;
    }

    engine::InputSystem input;
    engine::PhysicsSystem physics;
    engine::ui::UiSystem ui;
    int checked = 0;  // texts looked at in the latest layout
};

TEST_P(ScreenFitTest, EveryTextFitsAtEverySize) {
    openEverything();
    for (const Screen& screen : kScreens) {
        const std::vector<std::string> found = misfits(screen);
        EXPECT_GT(checked, 20) << "the scene's screens were laid out";
        checked = 0;
        std::string all;
        for (const std::string& line : found) all += "\n  " + line;
        EXPECT_TRUE(found.empty()) << screen.width << "x" << screen.height << ":" << all;
    }
}

// The characters the web page's fonts are cut to (engine/web/page-font-characters.txt, "U+0020-007E,
// U+2026,..."), as ranges of code points.
std::vector<std::pair<char32_t, char32_t>> pageFontCharacters() {
    std::ifstream file(STUNTHAUL_PAGE_FONT_CHARACTERS);
    std::string line;
    std::getline(file, line);
    std::vector<std::pair<char32_t, char32_t>> ranges;
    std::istringstream parts(line);
    for (std::string part; std::getline(parts, part, ',');) {
        const size_t dash = part.find('-');
        const auto codePoint = [](const std::string& hex) { return static_cast<char32_t>(std::stoul(hex, nullptr, 16)); };
        const char32_t first = codePoint(part.substr(2, dash == std::string::npos ? std::string::npos : dash - 2));
        ranges.emplace_back(first, dash == std::string::npos ? first : codePoint(part.substr(dash + 1)));
    }
    return ranges;
}

// The code points of a UTF-8 text.
std::vector<char32_t> codePointsOf(const std::string& text) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// The web page draws with fonts cut to a few hundred characters: a text with one outside them would
// show a gap there, on phones only.
TEST_P(ScreenFitTest, EveryTextIsInThePagesFontCharacters) {
    openEverything();
    const auto ranges = pageFontCharacters();
    ASSERT_FALSE(ranges.empty());
    ui.layout(1280, 720);
    int texts = 0;
    for (const auto& element : ui.elements()) {
        const auto* text = element.object->getComponent<engine::ui::Text>();
        if (!text) continue;
        ++texts;
        for (const char32_t point : codePointsOf(text->text())) {
            if (point < 0x20) continue;  // a line break, not a glyph
            const bool covered = std::any_of(ranges.begin(), ranges.end(),
                                             [point](const auto& r) { return point >= r.first && point <= r.second; });
            EXPECT_TRUE(covered) << pathOf(*element.object) << " \"" << text->text() << "\" has U+" << std::hex
                                 << static_cast<uint32_t>(point) << ", which the page's fonts do not hold";
        }
    }
    EXPECT_GT(texts, 20);
}

bool overlap(const engine::ui::UiRect& a, const engine::ui::UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class MenuLayoutTest : public ScreenFitTest {};

TEST_P(MenuLayoutTest, PopupsSitClearOfTheBottomRow) {
    openEverything();
    const char* cards[] = {"dailyRewardCard",       "NotEnoughCoins card", "RewardedVideo card", "video_popup card",
                           "exitanim",              "StarsPanel",          "feedBack card",      "valuableFeedBack card"};
    const char* rows[] = {"Bottom row", "BuyCharacter", "modesel"};
    for (const Screen& screen : kScreens) {
        ui.layout(screen.width, screen.height);
        for (const char* card : cards)
            for (const char* row : rows)
                EXPECT_FALSE(overlap(rectOf(card), rectOf(row))) << card << " over " << row << " at " << screen.width << "x" << screen.height;
    }
}

// The garage's arrows stay clear of the truck's figures above them and of BUY and DRIVE below, and the
// mode cards of the stepper beside them, on a phone's low screen and a tablet's narrow one too.
TEST_P(MenuLayoutTest, GarageControlsSitClearOfEachOther) {
    openEverything();
    for (const Screen& screen : kScreens) {
        ui.layout(screen.width, screen.height);
        for (const char* arrow : {"PreviousCharacter", "NextCharacter"})
            for (const char* other : {"Figures 1", "BuyCharacter", "modesel"})
                EXPECT_FALSE(overlap(rectOf(arrow), rectOf(other))) << arrow << " and " << other << " at " << screen.width
                                                                    << "x" << screen.height;
        // The mode cards and the showroom stepper beside them.
        const engine::ui::UiRect& stepper = rectOf("Stepper");
        for (const char* mode : {"Mode card 0", "Mode card 1"}) {
            const engine::ui::UiRect card = world().find(mode)->child(0)->getComponent<engine::ui::RectTransform>()->rect();
            EXPECT_FALSE(overlap(card, stepper)) << mode << " and the stepper at " << screen.width << "x" << screen.height;
        }
    }
}

// On every screen, no control covers part of another: each screen is a panel under the canvas (the
// level select's two pages, shown one at a time, count as screens of their own).
TEST_P(MenuLayoutTest, NoControlOverlapsAnotherOnItsScreen) {
    openEverything();
    const auto screenOf = [](const engine::GameObject& object) {
        std::vector<const engine::GameObject*> chain;
        for (const engine::GameObject* o = &object; o; o = o->parent()) chain.insert(chain.begin(), o);
        // chain[0] is the canvas; a level page is a screen inside the level select.
        if (chain.size() > 3 && chain[2]->name() == "Pages") return chain[3];
        return chain.size() > 1 ? chain[1] : chain[0];
    };
    for (const Screen& screen : kScreens) {
        ui.layout(screen.width, screen.height);
        std::vector<std::pair<const engine::GameObject*, const engine::GameObject*>> controls;  // screen, control
        for (const auto& element : ui.elements())
            if (element.object->getComponent<engine::ui::Selectable>())
                controls.emplace_back(screenOf(*element.object), element.object);
        const auto inside = [](const engine::GameObject* inner, const engine::GameObject* outer) {
            for (const engine::GameObject* o = inner->parent(); o; o = o->parent())
                if (o == outer) return true;
            return false;
        };
        // Shown one at a time: BUY for a truck not owned, DRIVE for an owned one.
        const auto alternatives = [](const engine::GameObject* a, const engine::GameObject* b) {
            const std::string pair = a->name() + "|" + b->name();
            return pair == "BuyCharacter|modesel" || pair == "modesel|BuyCharacter";
        };
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const engine::GameObject* a = controls[i].second;
                const engine::GameObject* b = controls[j].second;
                if (controls[i].first != controls[j].first || inside(a, b) || inside(b, a) || alternatives(a, b)) continue;
                EXPECT_FALSE(overlap(a->getComponent<engine::ui::RectTransform>()->rect(),
                                     b->getComponent<engine::ui::RectTransform>()->rect()))
                    << pathOf(*a) << " and " << pathOf(*b) << " at " << screen.width << "x" << screen.height;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuLayoutTest, ::testing::Values(Opening{"menu", 0, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenFitTest,
                         ::testing::Values(Opening{"menu", 0, 1}, Opening{"handBuiltLevel", 1, 5},
                                           Opening{"assembledLevel", 1, 45}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
