/*
 * Reads and writes three independent saved integers, with no copy held in memory, so a query
 * reflects the latest save. answer() joins two of the writes in one transaction; markAsked() or
 * setGranted() alone leaves the other key as it was.
 */
#include "profile/ConsentState.h"

#include "engine/core/Engine.h"
#include "profile/PrefKeys.h"

namespace ConsentState {

bool asked() { return engine::Prefs::getInt(PrefKeys::ShowConsent, 0) != 0; }

void markAsked() { engine::Prefs::setInt(PrefKeys::ShowConsent, 1); }

bool granted() { return engine::Prefs::getInt(PrefKeys::SetConsent, 0) != 0; }

void answer(bool granted) {
    // A kill never leaves the question answered without an answer.
    engine::Prefs::Transaction change;
    // Both writes must happen while `change` is in scope.
    markAsked();
    setGranted(granted);
}

void setGranted(bool granted) { engine::Prefs::setInt(PrefKeys::SetConsent, granted ? 1 : 0); }

bool enteredFresh() { return engine::Prefs::getInt(PrefKeys::ComingFromOtherScene, 0) == 0; }

bool enteredFromOtherScene() { return engine::Prefs::getInt(PrefKeys::ComingFromOtherScene, 0) == 1; }

void clearEnteredFromOtherScene() { engine::Prefs::setInt(PrefKeys::ComingFromOtherScene, 0); }

}  // namespace ConsentState
