/*
 * Stops game time while the consent question is open and sends each answer two ways: to the saved
 * ConsentState and, through the facade, to the running service. Each answer closes the dialog
 * first, which sets the time scale back to 1.
 */
#include "services/ConsentScript.h"

#include "native/NativeLayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "profile/ConsentState.h"
#include "services/AdsManager.h"

namespace {
void showDialog(const engine::Ref<engine::GameObject>& dialog, bool shown) {
    if (dialog) dialog->setActive(shown);
}

// The answer holds from the moment it is given, not from the next start: the service takes it now.
void applyToAdverts(bool granted) {
    // Without a facade only the stored answer is changed.
    if (AdsManager* facade = AdsManager::Instance.get()) facade->SET_CONSENT(granted);
}
}  // namespace

bool ConsentScript::showConsent() { return !ConsentState::asked(); }

bool ConsentScript::getuserconsent() { return ConsentState::granted(); }

void ConsentScript::start() {
    engine::Time::setTimeScale(showConsent() ? 0.0 : 1.0);
    if (ConsentState::enteredFresh()) {
        showDialog(dialog, showConsent());
        engine::Log::debug("Initailizing start called...");
    } else if (ConsentState::enteredFromOtherScene()) {
        // Used up here, so the mark counts for one scene entry only.
        ConsentState::clearEnteredFromOtherScene();
    }
}

void ConsentScript::onApplicationQuit() {
    if (ConsentState::enteredFromOtherScene()) ConsentState::clearEnteredFromOtherScene();
}

void ConsentScript::close() {
    showDialog(dialog, false);
    engine::Time::setTimeScale(1.0);
}

void ConsentScript::Yes() {
    close();
    ConsentState::answer(true);
    applyToAdverts(true);
}

void ConsentScript::No() {
    close();
    ConsentState::answer(false);
    applyToAdverts(false);
}

void ConsentScript::Decline() {
    close();
    // Stores the refusal without recording that the question was answered, so showConsent() stays
    // true.
    ConsentState::setGranted(false);
    applyToAdverts(false);
}

void ConsentScript::openPrivacyPolicy() {
    // Game time is left as it was, since the dialog still waits for an answer.
    ConsentState::markAsked();
    native::openAddress(PrivacyPolicy);
}

void ConsentScript::ShowConsentDialog() { showDialog(dialog, true); }
