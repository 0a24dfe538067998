/*
 * Enabling starts a routine that resolves its target after the one-frame wait, so a forwarder
 * destroyed meanwhile is skipped.
 */
#include "services/CallAdsWhenShown.h"

#include <functional>

void CallAdsWhenShown::onEnable() { startRoutine(askNextFrame()); }

engine::Routine CallAdsWhenShown::askNextFrame() {
    co_await engine::NextFrame{};
    CallAds* target = callAds.get();
    if (target && request) std::invoke(request, *target);
}
