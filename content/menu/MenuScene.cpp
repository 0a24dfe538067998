/*
 * Starts the menu's art on workers, then puts the menu scene together. startMakingMenuArt can run
 * well ahead; prepareMenuScene then makes sure the four shared pictures exist, and buildMenuScene
 * creates the controller, the showroom and the screens. The pictures are kept in stores that
 * outlive a scene, so a later menu load finds them painted. The controller is the shared hub: the
 * builders that take it fill its fields.
 */
#include "menu/MenuScene.h"

#include "BackLayers.h"
#include "OutsideLinks.h"
#include "SceneSounds.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/UiBuilder.h"
#include "frontend/Carselection.h"
#include "frontend/MainMenuController.h"
#include "frontend/ShowcaseTurntable.h"
#include "menu/AdsObjects.h"
#include "menu/ConsentDialog.h"
#include "menu/DailyRewardPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuPictures.h"
#include "menu/Showroom.h"
#include "profile/SoundManager.h"
#include "trucks/TruckCatalog.h"
#include "trucks/TruckModel.h"

namespace content {

namespace {

using engine::GameObject;

void setLinks(MainMenuController& menu) {
    menu.moreLink = outside_links::More;
    menu.rateLink = outside_links::Rate;
    menu.privacyLink = kPrivacyPolicyAddress;
    // The controller's list sets the count, so outside_links::Promotions needs at least as many
    // entries.
    for (size_t i = 0; i < menu.promotionLinks.size(); ++i) menu.promotionLinks[i] = outside_links::Promotions[i];
}

}  // namespace

void startMakingMenuArt() {
    startMakingTruckModels();
    std::vector<menu::BadgeLook> looks;
    // The looks serve as keys in the badge store, so they must equal what the screens ask for
    // later, in colour and stack count. A look listed twice is painted once. Only the first call
    // of startPaintingPictures counts; looks from a later one are dropped.
    for (int i = 0; i < kTruckCount; ++i) looks.push_back(menu::truckPriceBadge(i));
    looks.insert(looks.end(), std::begin(menu::kDayBadges), std::end(menu::kDayBadges));
    menu::startPaintingPictures(std::move(looks));
}

void prepareMenuScene(engine::ScenePreparation& preparation) {
    // Each picture is a function's static, so this step waits for one the worker is painting,
    // paints one not yet begun, and costs next to nothing for one already done.
    preparation.addStep([] {
        menu::coinPicture();
        menu::starFilledPicture();
        menu::starEmptyPicture();
        menu::lockPicture();
    });
}

void buildMenuScene(engine::World& world) {
    buildSceneSounds(world, false);
    // Comes before the showroom and the screens, which store their objects in it.
    auto& controller = world.createObject("MainMenuController").addComponent<MainMenuController>();
    setLinks(controller);
    Carselection& showcase = menu::buildShowroom(world, controller);

    GameObject& canvas = engine::ui::createCanvas(world, "MenuCanvas");
    // Later builders draw on top: the pages, then the popups, the loading screen and the splash.
    menu::buildMainMenu(canvas, controller);
    menu::buildGarage(canvas, controller, showcase);
    // Has to follow buildGarage, which sets vehiclepanel; any earlier and the turntable would copy
    // the field before it is filled. A showcase without a turntable is left as it is.
    if (auto* turntable = showcase.gameObject().getComponent<ShowcaseTurntable>()) turntable->garage = controller.vehiclepanel;
    menu::buildLevelSelect(canvas, controller);
    menu::buildSettings(canvas, controller);
    menu::buildPopups(canvas, controller);
    menu::buildDailyRewardPanel(canvas);
    menu::buildRating(canvas, controller);
    menu::buildLoading(canvas, controller);
    menu::buildSplash(canvas, controller);
    buildConsentDialog(world, canvas);  // the consent dialog, over everything (first start only)
    // The Back table below goes by object names, such as Settings and backFromSettings from
    // buildSettings, so a rename there must be repeated here. Its order runs from the front screen
    // to the main menu.
    buildAdsObjects(world);
    // Back closes what is on top; on the main menu it asks whether to leave. The consent question,
    // the splash and the loading screen wait for their own answer.
    addBackKey(world, {
                          {"ConsentDialog", ""},
                          {"Splash", ""},
                          {"loading", ""},
                          {"feedBack", "Close feedBack"},
                          {"valuableFeedBack", "Close valuableFeedBack"},
                          {"ratingPrompt", "closeRating"},
                          {"_rewarededPanel", "CloseRewaredPopup"},
                          {"exitparent", "exitclose"},
                          {"video_popup", "failclose"},
                          {"RewardedVideo", "rewardclose"},
                          {"NotEnoughCoins", "CloseNotEnoughCoins"},
                          {"Settings", "backFromSettings"},
                          {"levelSelect", "backFromLevelSelect"},
                          {"CarSelect", "backFromCarSelect"},
                          {"vehiclepanel", "vehicletomodesel"},
                          {"mainMenu", "exitopen"},
                      });
}

}  // namespace content
