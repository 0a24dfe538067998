/*
 * Turns an Escape press into a click on the close control of the first open layer, once an advert
 * has had its chance to take the key.
 */
#include "frontend/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"

void BackKey::update() {
    if (engine::Input::getKeyDown(engine::Key::Escape)) pressBack();
}

void BackKey::pressBack() {
    // A full-screen advert lies over every layer of the scene.
    if (AdsManager* facade = adsFacade(); facade && facade->TakeBackKey()) return;
    for (const Layer& layer : layers) {
        // A layer with no object or an inactive one is passed over.
        if (!layer.open || !layer.open->activeInHierarchy()) continue;
        if (layer.close && layer.close->acceptsClicks()) layer.close->click();
        return;
    }
}
