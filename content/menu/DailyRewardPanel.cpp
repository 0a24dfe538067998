/*
 * Builds the daily gift popup and connects its parts to the DailyRewared calendar on the popup's
 * root. The builder creates the tiles, pictures, countdown and buttons and stores pointers to them
 * in the calendar, which decides what is shown; the buttons call back into it. The lists it fills
 * run in day order, so a position in one matches the same position in the others. The root stays
 * inactive until openDailyReward refreshes it and switches it on. The builder also puts a badge on
 * the menu control that must already exist by then.
 */
#include "menu/DailyRewardPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/ScaleTween.h"
#include "menu/MenuKit.h"
#include "menu/MenuPictures.h"
#include "profile/Coins.h"
#include "rewards/DailyRewared.h"
#include "rewards/RewardChild.h"

namespace content::menu {

namespace {

constexpr Vec2 kCard{1120, 580};
// The bottom strip of the menu stays free for its banner.
constexpr Vec2 kTile{138, 178};
// Seven tiles and six gaps take 7 * 138 + 6 * 12 = 1038 of the card's 1120, which leaves 41 at
// each side. Wider tiles or gaps soon run past the card.
constexpr float kTileGap = 12.0f;

// Hands back the same text, so a creation call can be wrapped in it and the result still stored or
// changed.
ui::Text& outlined(ui::Text& text, float width = 2.0f) {
    text.setOutline(width, ui::uiStyle().labelOutline);
    return text;
}

// A tile's children by index: 0 the claimed mark, 1 the day label, 2 the first-gift ribbon, 3 the
// picture with its amount, 4 the glow; the calendar relies on 0, 2 and 4.
ui::Button& dayTile(GameObject& row, int day, const Picture& picture, int amount, DailyRewared& calendar) {
    const ui::UiStyle& s = ui::uiStyle();
    const bool big = day == 7;
    // Day 4 is the middle of the row. With a step of 138 + 12 = 150, day 1 lands at x = -450 and
    // day 7 at x = 450.
    const float x = (static_cast<float>(day) - 4.0f) * (kTile.x + kTileGap);
    const Vec4 face = big ? Vec4{1.0f, 0.86f, 0.4f, 1.0f} : Vec4{0.9f, 0.94f, 1.0f, 1.0f};
    const Vec4 lip = big ? Vec4{0.78f, 0.5f, 0.08f, 1.0f} : Vec4{0.55f, 0.64f, 0.85f, 1.0f};
    ui::Button& tile = ui::createButton(row, "Day " + std::to_string(day), "", Place::centered(kTile, {x, 0}), face, lip);
    engine::Ref<DailyRewared> target(calendar);
    // The tile does not pass its day: a press on any of the seven makes the same call, and the
    // calendar works out what may be claimed.
    tile.onClick().addListener([target] {
        if (target) target->ClaimRewared();
    });
    // The order of creation below sets the child indexes. A new child has to go after the glow, or
    // the calendar will switch the wrong picture on or off.
    GameObject& t = tile.gameObject();

    // Drawn under the tile's label and picture: a green face with a bright rim.
    ui::UiImage& claimed = ui::createImage(t, "Claimed", Place::fill(), {0.3f, 0.78f, 0.34f, 1.0f}, s.buttonRadius);
    claimed.setBorder(5.0f, {0.85f, 1.0f, 0.6f, 1.0f});
    // The pictures laid over the tile ignore raycasts, so a press on them still reaches the tile's
    // button.
    claimed.setRaycastTarget(false);
    claimed.gameObject().setActive(false);

    ui::Text& label = ui::createText(t, "Label", "Day " + std::to_string(day), Place::top({0, -8}, {kTile.x, 34}), 26,
                                     big ? Vec4{0.5f, 0.25f, 0.0f, 1.0f} : s.ink);
    label.setWrap(false);

    // Anchored to the tile's top right corner and pushed 14 and 20 beyond it, so the ribbon
    // overhangs the edge.
    ui::UiImage& ribbon = ui::createImage(t, "FirstGift", Place::at({1, 1}, {14, 20}, {74, 30}), menuColours().danger, 15);
    ribbon.setRaycastTarget(false);
    outlined(ui::createText(ribbon.gameObject(), "Text", "NEW", Place::fill(), 20, s.label));
    ribbon.gameObject().setActive(false);

    ui::UiImage& art = ui::createImage(t, "Picture", Place::centered({86, 86}, {0, 4}), Vec4(1));
    art.setPicture(picture);
    art.setRaycastTarget(false);
    // The amount hangs from the picture instead of the tile, so it takes no index among the tile's
    // own children. The offset of -36 drops it below the picture.
    ui::Text& coinsLabel = outlined(ui::createText(art.gameObject(), "Amount", std::to_string(amount),
                                                   Place::at({0.5f, 0}, {0, -36}, {kTile.x, 34}), 28, menuColours().gold));
    coinsLabel.setWrap(false);

    // The negative inset makes the glow 6 larger than the tile on each side, and the radius grows
    // by the same 6 so that the rim follows the tile's rounded corners. The fill is transparent,
    // leaving just the gold border.
    ui::UiImage& glow = ui::createImage(t, "Glow", Place::fill(-6), Vec4(0.0f), s.buttonRadius + 6);
    glow.setBorder(5.0f, menuColours().gold);
    glow.setRaycastTarget(false);
    glow.gameObject().setActive(false);
    return tile;
}

// The flying coin: a coin picture outside the live scene, copied for each coin of the flight.
GameObject& coinTemplate(engine::World& world) {
    GameObject& coin = world.createTemplate("coins");
    auto& rect = coin.addComponent<ui::RectTransform>();
    rect.setSizeDelta({58, 58});
    auto& image = coin.addComponent<ui::UiImage>(Vec4(1));
    image.setPicture(coinPicture());
    image.setRaycastTarget(false);
    return coin;
}

// A point of the card that the coin flight starts or ends at.
ui::RectTransform& marker(GameObject& card, const std::string& name, Vec2 position) {
    // The size of 1 by 1 has no meaning of its own; what counts is the position, measured from the
    // card's centre.
    return ui::createElement(card, name, Place::centered({1, 1}, position));
}

// The last claimed day on the main menu's control: "NEW" until a gift is claimed, then "DAY N".
void lastRewardBadge(engine::World& world) {
    GameObject* control = nullptr;
    // The control is found by name among the live objects, so it must be built before this panel.
    // If several share the name the last one is taken, and with none the badge is left out.
    for (GameObject* object : world.liveObjects())
        if (object->name() == "DailyReward") control = object;
    if (!control) return;
    GameObject& badges = ui::createElement(*control, "LastRewardBadge", Place::at({1, 1}, {12, 16}, {84, 30})).gameObject();
    auto& child = badges.addComponent<RewardChild>();
    // Eight pills lie on the same spot, and their order in arr is the meaning: arr[0] reads NEW,
    // arr[3] reads DAY 3 and arr[7] reads DAY 7. Adding a pill at the front would shift them all.
    for (int v = 0; v <= 7; ++v) {
        const bool none = v == 0;
        ui::UiImage& pill = ui::createImage(badges, none ? "NoRewardYet" : "LastReward " + std::to_string(v), Place::fill(),
                                            none ? menuColours().danger : menuColours().green, 15);
        pill.setRaycastTarget(false);
        outlined(ui::createText(pill.gameObject(), "Text", none ? "NEW" : "DAY " + std::to_string(v), Place::fill(), 19,
                                ui::uiStyle().label));
        child.arr.emplace_back(&pill.gameObject());
    }
}

}  // namespace

void buildDailyRewardPanel(GameObject& canvas) {
    const ui::UiStyle& s = ui::uiStyle();
    const MenuColours& c = menuColours();
    engine::World& world = canvas.world();

    ui::UiImage& veil = ui::createDim(canvas, "_rewarededPanel");
    GameObject& root = veil.gameObject();
    // Shown by the `DailyReward` control; the calendar's check runs each time it becomes active.
    root.setActive(false);
    // The root is already inactive when the calendar is added, so the check that runs on
    // activation cannot come before the pointers below are filled in.
    auto& calendar = root.addComponent<DailyRewared>();
    calendar._DailyRewardPAttern = DailyRewaredPattern::System_3;
    calendar._rewarededPanel = &root;

    ui::UiImage& cardImage = ui::createPanel(popupRoom(root), "dailyRewardCard", Place::centered(kCard));
    cardImage.getComponent<ui::RectTransform>()->shrinkToFit(0.0f);
    GameObject& card = cardImage.gameObject();
    card.addComponent<ui::ScaleTween>(0.85f, 1.0f, 0.3, ui::Ease::OutBack);

    // Header: the title on a purple band, the balance pill and the close button.
    ui::UiImage& band = ui::createImage(card, "Header", Place::top({0, 0}, {kCard.x, 104}), c.purple, s.panelRadius);
    band.setRaycastTarget(false);
    ui::Text& title = ui::createText(band.gameObject(), "Title", "DAILY GIFT", Place::fill(), 58, s.label);
    title.setOutline(4.0f, {0.2f, 0.08f, 0.4f, 1.0f});
    ui::UiImage& pill = ui::createImage(band.gameObject(), "Balance", Place::at({0, 0.5f}, {24, 0}, {230, 62}),
                                        {0.1f, 0.05f, 0.25f, 0.55f}, 31);
    pill.setRaycastTarget(false);
    ui::UiImage& pillCoin = ui::createImage(pill.gameObject(), "Coin", Place::at({0, 0.5f}, {4, 0}, {54, 54}), Vec4(1));
    pillCoin.setPicture(coinPicture());
    pillCoin.setRaycastTarget(false);
    // This is the balance at the time of building. It goes stale as coins come and go, which is
    // why openDailyReward writes it again.
    ui::Text& quantity = outlined(ui::createText(pill.gameObject(), "txt_rewaredquantity", std::to_string(Coins::balance()),
                                                 Place::at({1, 0.5f}, {-18, 0}, {150, 54}), 36, c.gold));
    quantity.setAlignment(ui::HorizontalAlign::Right, ui::VerticalAlign::Middle);
    quantity.setWrap(false);
    calendar.txt_rewaredquantity = &quantity;
    ui::Button& close = ui::createButton(band.gameObject(), "CloseRewaredPopup", "X", Place::at({1, 0.5f}, {-24, 0}, {72, 72}),
                                         c.danger, c.dangerLip);
    // The close, claim and OK listeners each copy this Ref and test it before calling the
    // calendar.
    engine::Ref<DailyRewared> target(calendar);
    close.onClick().addListener([target] {
        if (target) target->CloseRewaredPopup();
    });

    // The week.
    GameObject& row = ui::createElement(card, "Days", Place::top({0, -118}, {kCard.x, kTile.y})).gameObject();
    // Days count from 1 and the tables from 0, so day 7 reads index 6 and pays 1000. Tile, picture
    // and amount are appended in the same pass, which keeps the calendar's three lists in step.
    for (int day = 1; day <= 7; ++day) {
        Picture picture = priceBadgePicture(kDayBadges[day - 1]);
        const int amount = kDailyRewardCoins[day - 1];
        ui::Button& tile = dayTile(row, day, picture, amount, calendar);
        calendar._dailyPanels.emplace_back(tile.gameObject().getComponent<ui::RectTransform>());
        calendar.rewardBigImages.push_back(picture);
        calendar.Coins.push_back(amount);
    }

    // The lower half: the offered day's big picture (or the waiting sign) on the left, the countdown in
    // the middle, the buttons on the right.
    const Vec2 bigAt{-370, -150};
    ui::UiImage& big = ui::createImage(card, "rewardBigImage", Place::centered({190, 190}, bigAt), Vec4(1));
    big.setRaycastTarget(false);
    big.gameObject().addComponent<ui::ScaleTween>(0.6f, 1.0f, 0.45, ui::Ease::OutBack);
    calendar.rewardBigImage = &big;

    // This heading passes a width of 0 to do without the outline and gets a soft shadow instead.
    ui::Text& ready = outlined(ui::createText(card, "claimnow", "TODAY'S GIFT", Place::centered({520, 60}, {60, -40}), 48,
                                              c.purple),
                               0.0f);
    ready.setShadow({0, -3}, {0.3f, 0.15f, 0.5f, 0.35f});
    calendar.claimnow = &ready.gameObject();

    ui::UiImage& waitSign = ui::createImage(card, "timerr", Place::centered({220, 220}, bigAt), {0.86f, 0.9f, 1.0f, 1.0f}, 110);
    waitSign.setRaycastTarget(false);
    waitSign.setBorder(6.0f, s.secondary);
    ui::createText(waitSign.gameObject(), "Text", "SEE YOU\nSOON", Place::fill(20), 34, s.secondaryLip);
    // The waiting sign, the countdown and the OK button start hidden, while the heading, the big
    // picture and the claim button start visible. As built, the popup therefore shows the offer;
    // the waiting sign shares the big picture's place, so the two are not meant to be up together.
    waitSign.gameObject().setActive(false);
    calendar.timerr = &waitSign.gameObject();

    GameObject& next = ui::createElement(card, "nextRewardTime", Place::centered({420, 150}, {60, -175})).gameObject();
    ui::createText(next, "Caption", "NEXT GIFT IN", Place::top({0, 0}, {420, 40}), 30, s.ink);
    ui::UiImage& clockFace = ui::createImage(next, "Clock", Place::bottom({0, 0}, {330, 94}), s.ink, 24);
    clockFace.setRaycastTarget(false);
    ui::Text& digits = ui::createText(clockFace.gameObject(), "remainingTimetxt", "--:--:--", Place::fill(), 64, c.gold);
    digits.setWrap(false);
    calendar.remainingTimetxt = &digits;
    next.setActive(false);
    calendar.nextRewardTime = &next;

    ui::Button& claim = ui::createButton(card, "ClaimRewared", "CLAIM", Place::centered({260, 100}, {380, -120}), c.green, c.greenLip);
    claim.onClick().addListener([target] {
        if (target) target->ClaimRewared();
    });
    claim.gameObject().addComponent<ui::ScaleTween>(0.7f, 1.0f, 0.4, ui::Ease::OutBack);
    calendar.Claimbtn = &claim.gameObject();
    // OK fits exactly below CLAIM: the centres are 92 apart, and half of each height makes 50 + 42
    // = 92. Making either button taller would let them overlap.
    ui::Button& done = ui::createButton(card, "Claim2XrewaredSucces", "OK", Place::centered({200, 84}, {380, -212}),
                                        s.secondary, s.secondaryLip);
    done.onClick().addListener([target] {
        if (target) target->Claim2XrewaredSucces();
    });
    done.gameObject().setActive(false);
    calendar.Claimbtn2 = &done.gameObject();

    // The two further countdown labels sit on a small card that no state of the calendar shows; they
    // keep the same text as the big one.
    GameObject& spare = ui::createElement(card, "timerPopup", Place::centered({300, 120})).gameObject();
    calendar.remaingTimeTextInPopup = &ui::createText(spare, "remaingTimeTextInPopup", "", Place::top({0, 0}, {300, 60}), 30);
    calendar.mmtxt = &ui::createText(spare, "mmtxt", "", Place::bottom({0, 0}, {300, 60}), 30);
    spare.setActive(false);

    // The coin flight: from the big picture to the balance pill's coin, drawn over everything.
    calendar.coinsInitialPos = &marker(card, "coinsInitialPos", bigAt);
    // This is the centre of the pill's coin, seen from the card's centre. Across, it is the card's
    // left edge at -560, plus 24 to the pill, plus 31 for the coin's inset of 4 and half its width
    // of 54, giving -505. Upwards, it is the top edge at 290 less half the header's 104, giving
    // 238. Moving the pill or its coin means changing these numbers too.
    calendar.coinsFinalPos = &marker(card, "coinsFinalPos", {-kCard.x / 2 + 24 + 31, kCard.y / 2 - 52});
    // Created after the card's other elements so that the coins fly in front of them; anything
    // added to the card later would cover the flight.
    calendar.dailyRewardParent = &ui::createElement(card, "dailyRewardParent", Place::fill()).gameObject();
    calendar.coins = &coinTemplate(world);

    lastRewardBadge(world);
}

void openDailyReward(engine::World& world) {
    // The panel is normally inactive when this search runs, so it depends on liveObjects listing
    // inactive objects too. The first calendar found is opened and the rest of the list is
    // skipped; without one nothing happens.
    for (GameObject* object : world.liveObjects()) {
        auto* calendar = object->getComponent<DailyRewared>();
        if (!calendar) continue;
        // The marks and the balance are refreshed before the panel is switched on, because
        // activation runs the calendar's check, which then sets its marks on clean tiles. Done the
        // other way round, the reset would wipe what the check had just shown.
        calendar->ButtonsSetting();
        if (calendar->txt_rewaredquantity) calendar->txt_rewaredquantity->setText(std::to_string(Coins::balance()));
        object->setActive(true);
        return;
    }
}

}  // namespace content::menu
