#include "services/ConsentScript.h"

#include "NativeLayer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "profile/PrefKeys.h"

namespace {
void showDialog(const engine::Ref<engine::GameObject>& dialog, bool shown) {
    if (dialog) dialog->setActive(shown);
}
}  // namespace

bool ConsentScript::showConsent() { return engine::Prefs::getInt(PrefKeys::ShowConsent, 0) == 0; }

bool ConsentScript::getuserconsent() { return engine::Prefs::getInt(PrefKeys::SetConsent, 0) != 0; }

void ConsentScript::start() {
    engine::Time::setTimeScale(showConsent() ? 0.0 : 1.0);
    if (engine::Prefs::getInt(PrefKeys::ComingFromOtherScene, 0) == 0) {
        showDialog(dialog, showConsent());
        engine::Log::info("Initailizing start called...");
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
    engine::Prefs::setInt(PrefKeys::ShowConsent, 1);
    engine::Prefs::setInt(PrefKeys::SetConsent, 1);
}

void ConsentScript::No() {
    close();
    engine::Prefs::setInt(PrefKeys::ShowConsent, 1);
    engine::Prefs::setInt(PrefKeys::SetConsent, 0);
}

void ConsentScript::Decline() {
    close();
    engine::Prefs::setInt(PrefKeys::SetConsent, 0);
}

void ConsentScript::openPrivacyPolicy() {
    engine::Prefs::setInt(PrefKeys::ShowConsent, 1);
    native::openAddress(PrivacyPolicy);
}

void ConsentScript::ShowConsentDialog() { showDialog(dialog, true); }
