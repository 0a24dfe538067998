/*
 * Blanks the stars above the tapped one immediately, then leaves the panel swap and the analytics
 * event to a delayed routine.
 */
#include "frontend/StarsPanel.h"

#include "engine/core/Analytics.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "services/AnalyticsEvents.h"

void StarsPanel::starClicked(int starsno) {
    for (int j = static_cast<int>(totalStars.size()) - 1; j > starsno; --j)
        if (j >= 0 && totalStars[static_cast<size_t>(j)]) totalStars[static_cast<size_t>(j)]->setPicture(starEmptyImage);
    startRoutine(waitForStars(starsno));
}

engine::Routine StarsPanel::waitForStars(int starsno) {
    co_await engine::WaitSeconds{0.5};
    // `starsno` counts from 0, so the third star gives 2 and still leads to `valuableFeedBack`.
    engine::Ref<engine::GameObject> next = starsno < 3 ? valuableFeedBack : feedBack;
    if (next) next->setActive(true);
    if (engine::GameObject* container = gameObject().parent()) container->setActive(false);
    engine::Analytics::customEvent(AnalyticsEvents::ratedStars(starsno + 1));
}
