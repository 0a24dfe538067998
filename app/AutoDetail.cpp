#include "AutoDetail.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "profile/GraphicsSettings.h"

void AutoDetail::settle(Clock::time_point now) {
    settleUntil_ = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kSettleSeconds));
    slow_.restart();
    haveLastFrame_ = false;
}

void AutoDetail::beforeUpdate() {
    engine::Engine* engine = attachedEngine();
    if (!engine) return;
    const Clock::time_point now = Clock::now();
    engine::SceneManager& scenes = engine->scenes();
    if (scenes.activations() != activation_) {
        // DETAIL is set in the menu, so what a scene is drawn at is known once it opens.
        activation_ = scenes.activations();
        watching_ = scenes.activeName() == levelScene_ && GraphicsSettings::automatic(engine->prefs());
        settle(now);
    }
    if (!watching_ || now < settleUntil_) {
        haveLastFrame_ = false;
        return;
    }
    // The interval since the last frame began is the cost of that frame, if it was drawn.
    const bool measured = haveLastFrame_ && window_.renderer() && window_.renderer()->drewLastFrame();
    const Clock::time_point last = lastFrame_;
    lastFrame_ = now;
    haveLastFrame_ = true;
    if (!measured || !slow_.add(std::chrono::duration<double>(now - last).count())) return;
    if (!GraphicsSettings::stepDownAutomatically(engine->prefs())) return;
    window_.setResolutionScale(GraphicsSettings::resolutionScale(engine->prefs()));
    engine::Log::info("frames came slower than 50 a second: the world is drawn at " +
                      std::to_string(GraphicsSettings::resolutionPercent(engine->prefs())) +
                      "% from now on (DETAIL in the settings picks it by hand)");
    settle(now);
}
