#include "services/ConsentScript.h"

#include "native/NativeLayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "profile/PrefKeys.h"
#include "services/AdsManager.h"

namespace {
void showDialog(const engine::Ref<engine::GameObject>& dialog, bool shown) {
    if (dialog) dialog->setActive(shown);
}

// The answer holds from the moment it is given, not from the next start: the service takes it now.
void applyToAdverts(bool granted) {
    if (AdsManager* facade = AdsManager::Instance.get()) facade->SET_CONSENT(granted);
}
}  // namespace

bool ConsentScript::showConsent() { return engine::Prefs::getInt(PrefKeys::ShowConsent, 0) == 0; }

bool ConsentScript::getuserconsent() { return engine::Prefs::getInt(PrefKeys::SetConsent, 0) != 0; }

void ConsentScript::start() {
    engine::Time::setTimeScale(showConsent() ? 0.0 : 1.0);
    if (engine::Prefs::getInt(PrefKeys::ComingFromOtherScene, 0) == 0) {
        showDialog(dialog, showConsent());
        engine::Log::debug("Initailizing start called...");
    } else if (engine::Prefs::getInt(PrefKeys::ComingFromOtherScene, 0) == 1) {
        engine::Prefs::setInt(PrefKeys::ComingFromOtherScene, 0);
    }
}

void ConsentScript::onApplicationQuit() {
    if (engine::Prefs::getInt(PrefKeys::ComingFromOtherScene, 0) == 1) engine::Prefs::setInt(PrefKeys::ComingFromOtherScene, 0);
}

void ConsentScript::close() {
    showDialog(dialog, false);
    engine::Time::setTimeScale(1.0);
}

void ConsentScript::Yes() {
    close();
    // The answer and "asked" are one change: a kill never leaves the question answered without an answer.
    engine::Prefs::Transaction answer;
    engine::Prefs::setInt(PrefKeys::ShowConsent, 1);
    engine::Prefs::setInt(PrefKeys::SetConsent, 1);
    applyToAdverts(true);
}

void ConsentScript::No() {
    close();
    engine::Prefs::Transaction answer;
    engine::Prefs::setInt(PrefKeys::ShowConsent, 1);
    engine::Prefs::setInt(PrefKeys::SetConsent, 0);
    applyToAdverts(false);
}

void ConsentScript::Decline() {
    close();
    engine::Prefs::setInt(PrefKeys::SetConsent, 0);
    applyToAdverts(false);
}

void ConsentScript::openPrivacyPolicy() {
    engine::Prefs::setInt(PrefKeys::ShowConsent, 1);
    native::openAddress(PrivacyPolicy);
}

void ConsentScript::ShowConsentDialog() { showDialog(dialog, true); }
