/*
 * Draws one still picture: a fresh engine gets a single scene, whose builder places a truck, a
 * stand, a camera and a sun, and after two frames the offscreen picture is captured and written as
 * a PNG.
 */
#include "IconCommand.h"

#include <iostream>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/core/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshot.h"
#include "trucks/TruckCatalog.h"
#include "trucks/TruckModel.h"

namespace {

void buildIconScene(engine::World& w) {
    engine::GameObject& truck = w.createObject("Truck");
    // A half turn points the truck's +z towards the camera, which stands at negative z; the
    // further 35 degrees show its side as well.
    truck.transform().setEulerAngles({0, 215, 0});
    content::buildTruckLook(w, content::truckCatalog()[0], truck);

    engine::GameObject& turntable = w.createObject("Turntable");
    // The box is 0.3 high, so with its centre at -0.15 its top lies at height 0.
    turntable.transform().setPosition({0, -0.15f, 0});
    engine::Material slate;
    slate.color = {0.24f, 0.28f, 0.4f, 1.0f};
    turntable.addComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::Mesh::box({7.5f, 0.3f, 7.5f})),
                                                 slate);

    engine::GameObject& eye = w.createObject("Camera");
    eye.transform().setPosition({0, 3.0f, -6.4f});
    // Tilted 20 degrees down from height 3, the middle of the view passes about 0.7 above the
    // origin: 3 - 6.4 * tan 20.
    eye.transform().setEulerAngles({20, 0, 0});
    eye.addComponent<engine::Camera>().fieldOfView = 46;
    engine::GameObject& sun = w.createObject("Sun");
    sun.transform().setEulerAngles({50, 35, 0});
    sun.addComponent<engine::DirectionalLight>();
}

}  // namespace

int drawIcon(int size, const std::string& file) {
    if (size < 16 || size > 4096) {
        std::cerr << "icon: a size of 16 to 4096 pixels\n";
        return 1;
    }
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine.scenes().registerScene({"Icon", {}, buildIconScene});
    engine.scenes().loadNow(0);
    engine.runFrames(2);

    engine::OffscreenGraphics graphics(size, size);
    engine::Image picture;
    std::string why;
    // A failed capture skips the write, so why holds the message of the step that failed.
    if (!graphics.capture(picture, why) || !engine::writePng(picture, file, why)) {
        std::cerr << "icon: " << why << "\n";
        return 1;
    }
    return 0;
}
