/*
 * Runs a scene load whose activation is held back until the bar has been filled.
 */
#include "flow/SceneLoading.h"

#include "engine/ui/UiImage.h"

engine::Routine loadBehindBar(std::function<std::shared_ptr<engine::AsyncLoad>()> begin,
                              engine::Ref<engine::ui::UiImage> bar, std::shared_ptr<engine::AsyncLoad>* handle) {
    co_await engine::WaitRealtime{2.0};
    std::shared_ptr<engine::AsyncLoad> load = begin();
    // Without a load the routine ends and the caller's handle keeps its old value.
    if (!load) co_return;
    load->setAllowSceneActivation(false);
    if (handle) *handle = load;
    for (;;) {
        if (load->isDone()) co_return;
        if (bar) bar->setFillAmount(load->progress());
        // This branch repeats each frame until the load is done, which keeps the bar full.
        if (load->progress() >= kLoadReadyProgress) {
            if (bar) bar->setFillAmount(1.0f);
            load->setAllowSceneActivation(true);
        }
        co_await engine::NextFrame{};
    }
}
