/*
 * Asks for the advertising service first, then adds the AdsManager object, on every call.
 */
#include "menu/AdsObjects.h"

#include "ads/AdsService.h"
#include "services/AdsManager.h"

namespace content {

void buildAdsObjects(engine::World& world) {
    ads::AdsService::create(world);
    world.createObject("AdsManager").addComponent<AdsManager>();
}

}  // namespace content
