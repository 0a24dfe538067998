/*
 * Builds the garage page, the mode selection page with its small stepper, and the popup for a lack
 * of coins. Buttons act on one of two objects: Carselection handles browsing and buying trucks,
 * and MainMenuController handles moving between pages. The builders store pointers to labels,
 * cards and buttons in those two objects, which show and hide them later. Per-truck lists follow
 * the order of the truck catalogue and per-mode lists follow the mode number, so the loops that
 * fill them must keep that order. The pages and the per-truck cards start hidden.
 */
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/SlideTween.h"
#include "frontend/Carselection.h"
#include "menu/MenuKit.h"
#include "menu/MenuPanels.h"
#include "menu/MenuPictures.h"
#include "services/CallAds.h"
#include "services/CallAdsWhenShown.h"
#include "trucks/TruckCatalog.h"

namespace content::menu {

namespace {

using ShowcaseAction = void (Carselection::*)();

ui::Button& showcaseButton(GameObject& parent, const std::string& name, const std::string& label, const Place& place,
                           Carselection& showcase, ShowcaseAction action, const Vec4& face, const Vec4& lip) {
    // The member function arrives as an argument, so one listener form serves the arrows and the
    // buy button. The Ref is tested at the press, and an empty one makes the press do nothing.
    engine::Ref<Carselection> target(showcase);
    return button(
        parent, name, label, place,
        [target, action] {
            if (target) (target.get()->*action)();
        },
        face, lip);
}

void buildTopBar(GameObject& panel, MainMenuController& menu, const std::string& title, MenuAction back,
                 const std::string& backName) {
    // The title, back button and coin badge are made after the bar and on the same panel, so they
    // are drawn over it. The bar takes no raycasts and cannot swallow their presses.
    ui::UiImage& bar = ui::createImage(panel, "Top bar", Place::at({0.5f, 1}, {0, 0}, {1280, 104}), menuColours().bar);
    bar.setRaycastTarget(false);
    pageTitle(panel, title);
    secondaryButton(panel, backName, "<  BACK", Place::at({0, 1}, {24, -16}, {190, 72}), menu, back);
    coinBadge(panel, Place::at({1, 1}, {-30, -20}, {230, 64}), menu);
}

void buildNotEnoughCoins(GameObject& canvas, Carselection& showcase, MainMenuController& menu) {
    GameObject& card = modalCard(canvas, "NotEnoughCoins", {620, 400}, "NOT ENOUGH COINS");
    // The object to show and hide is the veil belonging to the card, not the card itself. The
    // showcase's pointer and both buttons use this same object, so whichever closes the popup
    // closes all of it.
    GameObject& popup = veilOf(card);
    showcase.NotEnoughCoins = &popup;
    ui::UiImage& coin = ui::createImage(card, "Coin", Place::centered({90, 90}, {-210, 20}), Vec4(1));
    coin.setPicture(coinPicture());
    cardText(card, "Finish levels or watch a video to earn more coins.", Place::centered({400, 110}, {50, 20}), 32);
    engine::Ref<GameObject> self(popup);
    button(card, "CloseNotEnoughCoins", "OK", Place::centered({200, 84}, {-120, -120}), [self] {
        if (self) self->setActive(false);
    });
    engine::Ref<MainMenuController> target(menu);
    button(
        card, "GetCoins", "FREE COINS", Place::centered({240, 84}, {120, -120}),
        [self, target] {
            // The popup is closed first, so it does not stay in front of what rewardopen brings
            // up. The two Refs are tested separately, and the popup still closes if the menu is
            // gone.
            if (self) self->setActive(false);
            if (target) target->rewardopen();
        },
        ui::uiStyle().secondary, ui::uiStyle().secondaryLip);
}

// The menu's own stepper, on the CarSelect panel's row: arrows, the price picture, the coin button and
// a price tag per display truck.
void buildStepper(GameObject& row, MainMenuController& menu) {
    const ui::UiStyle& s = ui::uiStyle();
    const auto& catalog = truckCatalog();
    ui::UiImage& card = ui::createPanel(row, "Stepper", Place::centered({380, 300}, {385, -10}));
    ui::createText(card.gameObject(), "Title", "SHOWROOM", Place::top({0, -16}, {340, 56}), 38);
    secondaryButton(card.gameObject(), "left", "<", Place::at({0, 0.5f}, {18, -10}, {70, 90}), menu, &MainMenuController::left);
    secondaryButton(card.gameObject(), "right", ">", Place::at({1, 0.5f}, {-18, -10}, {70, 90}), menu,
                    &MainMenuController::right);
    ui::UiImage& prices = ui::createImage(card.gameObject(), "prices", Place::centered({120, 120}, {0, -4}), Vec4(1));
    menu.prices = &prices;
    // Badge and tag are appended together, so entry i in both lists belongs to truck i of the
    // catalogue. The object names count from 1: truck 0 has the tag "carPrice 1". Despite that
    // name, the tag's text is the truck's name.
    for (int i = 0; i < kTruckCount; ++i) {
        menu.pricesSprite.push_back(priceBadgePicture(truckPriceBadge(i)));
        ui::Text& tag = ui::createText(card.gameObject(), "carPrice " + std::to_string(i + 1),
                                       std::string(catalog[static_cast<size_t>(i)].name),
                                       Place::bottom({0, 84}, {300, 40}), 28);
        // The tags share one spot, so they all start hidden and no more than one should be up at a
        // time.
        tag.gameObject().setActive(false);
        menu.carPrices.emplace_back(&tag.gameObject());
    }
    ui::Button& coins = actionButton(card.gameObject(), "coins_Button", "GET COINS", Place::bottom({0, 18}, {220, 60}),
                                     menu, &MainMenuController::rewardopen, s.primary, s.primaryLip);
    coins.gameObject().setActive(false);
    menu.coins_Button = &coins.gameObject();
}

void buildCarSelect(GameObject& canvas, MainMenuController& menu) {
    const MenuColours& c = menuColours();
    ui::UiImage& panel = ui::createImage(canvas, "CarSelect", Place::fill(), {0.02f, 0.03f, 0.08f, 0.35f});
    GameObject& page = panel.gameObject();
    menu.CarSelect = &page;
    ui::UiImage& bar = ui::createImage(page, "Top bar", Place::at({0.5f, 1}, {0, 0}, {1280, 104}), c.bar);
    bar.setRaycastTarget(false);
    pageTitle(page, "CHOOSE A MODE");
    secondaryButton(page, "backFromCarSelect", "<  BACK", Place::at({0, 1}, {24, -16}, {190, 72}), menu,
                    &MainMenuController::backFromCarSelect);

    struct Mode {
        const char* title;
        const char* blurb;
        Vec4 face;
        Vec4 lip;
    };
    // The position in this table is the mode number handed to EquipCar: 0 for the stunt run, 1 for
    // the cargo run. The badges in buildGarage are listed in the same order, so reordering one
    // list means reordering the other.
    const Mode modes[] = {
        {"STUNT RUN", "Ramps, loops and jumps: reach the flag in one piece.", c.green, c.greenLip},
        {"CARGO RUN", "Same courses, same trucks: drive like the load matters.", ui::uiStyle().primary,
         ui::uiStyle().primaryLip},
    };
    // The two mode cards and the stepper side by side, shrunk as a row on a narrower screen.
    ui::RectTransform& row = ui::createElement(page, "Choices", Place::centered({1200, 360}, {0, -30}));
    row.shrinkToFit(16.0f);
    for (int i = 0; i < 2; ++i) {
        // Each mode card slides in from below the screen.
        GameObject& holder = ui::createElement(row.gameObject(), "Mode card " + std::to_string(i), Place::fill()).gameObject();
        // The cards are 330 wide and stand at x = -410 and -50, which leaves 30 between them. The
        // second ends at 115, and the stepper, 380 wide and centred on 385, starts at 195. A third
        // card at the same step would land on the stepper.
        const Vec2 at(-410.0f + i * 360.0f, 0.0f);
        ui::UiImage& card = ui::createPanel(holder, "Card", Place::centered({330, 360}));
        auto& rt = *holder.getComponent<ui::RectTransform>();
        rt.setAnchoredPosition(at);
        // The tween moves the holder from 700 below up to its resting place. The card inside keeps
        // its own centred position, so the slide does not disturb its layout.
        holder.addComponent<ui::SlideTween>(at + Vec2(0, -700), at, 0.45);
        ui::createText(card.gameObject(), "Title", modes[i].title, Place::top({0, -24}, {300, 60}), 44);
        cardText(card.gameObject(), modes[i].blurb, Place::centered({280, 130}, {0, 10}), 28);
        // The listener below copies both this Ref and i. It runs long after the loop has ended, so
        // capturing i by reference would leave it reading a variable that no longer exists.
        engine::Ref<MainMenuController> target(menu);
        button(
            card.gameObject(), "EquipCar " + std::to_string(i), "SELECT", Place::bottom({0, 28}, {230, 80}),
            [target, i] {
                if (target) target->EquipCar(i);
            },
            modes[i].face, modes[i].lip);
        menu.modesanim.emplace_back(&holder);
    }
    buildStepper(row.gameObject(), menu);
    page.setActive(false);
}

// The moment a truck becomes the player's: a gold banner pops up over the truck with coins around it,
// and goes by itself (the showcase hides it).
void buildPurchaseCelebration(GameObject& panel, Carselection& showcase) {
    const MenuColours& c = menuColours();
    GameObject& holder = ui::createElement(panel, "purchaseCelebration", Place::fill()).gameObject();
    holder.getComponent<ui::RectTransform>()->setAnchoredPosition({0, 120});
    // Scaling the holder makes the banner and the coins around it grow as one.
    holder.addComponent<ui::ScaleTween>(0.2f, 1.0f, 0.45);
    ui::UiImage& banner = ui::createImage(holder, "Banner", Place::centered({600, 110}), c.gold, 30);
    banner.setRaycastTarget(false);
    ui::Text& text = ui::createText(banner.gameObject(), "Label", "TRUCK UNLOCKED!", Place::fill(), 50, Vec4(1));
    text.setOutline(3.0f, ui::uiStyle().labelOutline);
    text.setWrap(false);
    constexpr int kCoinsAround = 8;
    for (int i = 0; i < kCoinsAround; ++i) {
        // The eight coins stand 45 degrees apart on an ellipse 370 wide and 110 high from its
        // centre, which suits the long banner. Coin 0 lands at {370, 0}, coin 1 at about {262, 78}
        // and coin 2 at {0, 110}.
        const float angle = 6.2831853f * static_cast<float>(i) / kCoinsAround;
        ui::UiImage& coin = ui::createImage(holder, "Coin " + std::to_string(i + 1),
                                            Place::centered({56, 56}, {370.0f * std::cos(angle), 110.0f * std::sin(angle)}), Vec4(1));
        coin.setPicture(coinPicture());
        coin.setRaycastTarget(false);
    }
    holder.setActive(false);
    showcase.purchaseCelebration = &holder;
}

}  // namespace

std::string oneDecimal(float value) {
    // Sixteen bytes hold 15 characters and the terminator. snprintf cuts a longer result short
    // instead of writing past the end. For example, 9.87 becomes "9.9".
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// How each truck drives, from the tuning it drives with: its name, top speed, mass, pull and grip, on a
// card at the left; only the shown truck's card is up.
void buildFigures(GameObject& panel, Carselection& showcase) {
    const ui::UiStyle& s = ui::uiStyle();
    for (int i = 0; i < kTruckCount; ++i) {
        const TruckSpec& truck = truckCatalog()[static_cast<size_t>(i)];
        ui::UiImage& card = ui::createImage(panel, "Figures " + std::to_string(i + 1), Place::at({0, 1}, {40, -100}, {330, 180}),
                                            {0.08f, 0.1f, 0.18f, 0.6f}, 22);
        card.setRaycastTarget(false);
        std::string name(truck.name);
        // The name is a copy, so the catalogue's spelling stays as it is for the stepper. The cast
        // to unsigned char matters because toupper is undefined for negative values, which a plain
        // char can hold.
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        ui::createText(card.gameObject(), "Name", name, Place::top({0, -8}, {300, 40}), 30, s.label);
        const TruckHandling& h = truck.handling;
        // The figures are converted for display. A top speed of 25 metres per second times 3.6
        // reads 90 km/h, rounded to the nearest whole number, while the mass just drops its
        // fraction. An engine force of 4500 newtons reads 4.5 kN.
        const std::string lines[] = {
            "TOP SPEED  " + std::to_string(static_cast<int>(std::lround(h.topSpeed * 3.6f))) + " km/h",
            "MASS  " + std::to_string(static_cast<int>(h.mass)) + " kg",
            "PULL  " + oneDecimal(h.engineForce / 1000.0f) + " kN",
            "GRIP  " + oneDecimal(h.grip),
        };
        // The rows are 30 apart, from -52 for the first to -142 for the fourth, which ends at -172
        // inside the card's height of 180. A fifth row needs a taller card.
        for (int line = 0; line < 4; ++line)
            ui::createText(card.gameObject(), "Figure " + std::to_string(line + 1), lines[line],
                           Place::top({0, -52.0f - 30.0f * static_cast<float>(line)}, {300, 30}), 23, s.label);
        card.gameObject().setActive(false);
        // Appended in catalogue order, so the showcase can pick the card by the truck's index.
        showcase.figures.emplace_back(&card.gameObject());
    }
}

void buildGarage(GameObject& canvas, MainMenuController& menu, Carselection& showcase) {
    const ui::UiStyle& s = ui::uiStyle();
    const MenuColours& c = menuColours();
    GameObject& panel = ui::createElement(canvas, "vehiclepanel", Place::fill()).gameObject();
    menu.vehiclepanel = &panel;
    // The selection banner, at the bottom edge the garage keeps free, while the garage is up.
    auto& shownBanner = panel.addComponent<CallAdsWhenShown>();
    // Both advertising components sit on the garage panel itself, and the request to make is
    // stored as a pointer to a member function of CallAds.
    shownBanner.callAds = &panel.addComponent<CallAds>();
    shownBanner.request = &CallAds::CallBannerAd;
    buildTopBar(panel, menu, "GARAGE", &MainMenuController::vehicletomodesel, "vehicletomodesel");

    // The mode badges: EquipCar shows the chosen one.
    const char* modeNames[] = {"STUNT RUN", "CARGO RUN"};
    // Badge i belongs to mode i, the same number the mode cards pass to EquipCar. Both badges
    // occupy one spot and start hidden, so the page has none until a mode is chosen.
    for (int i = 0; i < 2; ++i) {
        ui::UiImage& badge = ui::createImage(panel, "Mode " + std::to_string(i), Place::at({0.5f, 1}, {0, -118}, {260, 48}),
                                             i == 0 ? c.green : s.primary, 24);
        badge.setRaycastTarget(false);
        ui::Text& t = ui::createText(badge.gameObject(), "Label", modeNames[i], Place::fill(), 28, s.label);
        t.setOutline(2.0f, s.labelOutline);
        badge.gameObject().setActive(false);
        menu.Modes.emplace_back(&badge.gameObject());
    }

    // A little below the middle: clear of the figures card above them on a phone's low screen.
    constexpr float kArrowDrop = -40.0f;
    GameObject& left = showcaseButton(panel, "PreviousCharacter", "<", Place::at({0, 0.5f}, {40, kArrowDrop}, {110, 140}), showcase,
                                      &Carselection::PreviousCharacter, s.secondary, s.secondaryLip)
                           .gameObject();
    GameObject& right = showcaseButton(panel, "NextCharacter", ">", Place::at({1, 0.5f}, {-40, kArrowDrop}, {110, 140}), showcase,
                                       &Carselection::NextCharacter, s.secondary, s.secondaryLip)
                            .gameObject();
    // The left arrow starts hidden and the right one visible; the showcase gets both pointers and
    // can change that.
    left.setActive(false);
    showcase.CSleft = &left;
    showcase.CSright = &right;

    // The price of a truck not owned: a coin and one label per truck, all in the same spot.
    // No plate behind them: an owned truck shows no price at all.
    ui::UiImage& plate = ui::createImage(panel, "Price plate", Place::bottom({-200, 112}, {300, 84}), Vec4(0.0f));
    plate.setRaycastTarget(false);
    ui::UiImage& coin = ui::createImage(plate.gameObject(), "coinimg", Place::at({0, 0.5f}, {10, 0}, {64, 64}), Vec4(1));
    coin.setPicture(coinPicture());
    coin.setRaycastTarget(false);
    // The coin and the price labels are switched off with setEnabled, so their objects stay
    // active. Code that shows a price has to enable the image and the text; activating the objects
    // would change nothing.
    coin.setEnabled(false);
    showcase.coinimg = &coin.gameObject();
    for (int i = 0; i < kTruckCount; ++i) {
        // The "0" is a placeholder, since no price is read while building. Label i belongs to
        // truck i, although its name counts from 1.
        ui::Text& label = ui::createText(plate.gameObject(), "price " + std::to_string(i + 1), "0",
                                         Place::centered({200, 70}, {30, 0}), 44, c.gold);
        label.setOutline(2.0f, s.labelOutline);
        label.setEnabled(false);
        showcase.price.emplace_back(&label);
    }

    buildFigures(panel, showcase);
    buildPurchaseCelebration(panel, showcase);

    ui::Button& buy = showcaseButton(panel, "BuyCharacter", "BUY", Place::bottom({170, 108}, {300, 96}), showcase,
                                     &Carselection::BuyCharacter, s.primary, s.primaryLip);
    buy.gameObject().setActive(false);
    showcase.truck_BuyButton = &buy.gameObject();
    ui::Button& go = actionButton(panel, "modesel", "DRIVE  >", Place::at({1, 0}, {-40, 108}, {300, 96}), menu,
                                  &MainMenuController::modesel, c.green, c.greenLip);
    // A press on this button goes to the menu, yet the showcase holds its object as well, beside
    // that of the buy button.
    showcase.GoButton = &go.gameObject();
    panel.setActive(false);

    // The mode page and the popup are placed on the canvas beside the garage panel, not inside it,
    // so hiding the garage leaves them alone. The popup is built last so that it is drawn over
    // both pages.
    buildCarSelect(canvas, menu);
    buildNotEnoughCoins(canvas, showcase, menu);
}

// Takes the badge's colour from the truck's body, so the badge follows any change of colour in the
// catalogue. The index must be a valid catalogue position, from 0 to one less than the number of
// trucks.
BadgeLook truckPriceBadge(int index) { return {truckCatalog()[static_cast<size_t>(index)].look.body, index}; }

}  // namespace content::menu
