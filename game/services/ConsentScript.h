#pragma once
// The advertising consent dialog. On a start where the question is still open it shows the dialog and
// stops game time until the player answers; the answer and the fact that it was given are saved.
// Its operations are bound to the dialog's buttons.

#include <string>

#include "engine/core/Component.h"

class ConsentScript : public engine::Behaviour<ConsentScript> {
public:
    std::string PrivacyPolicy;
    engine::Ref<engine::GameObject> dialog;

    void start() override;
    void onApplicationQuit() override;

    // Yes while the question is still open.
    static bool showConsent();
    // Yes when the player agreed.
    static bool getuserconsent();

    void Yes();
    void No();
    // Closes the dialog without an answer: it is asked again at the next start.
    void Decline();
    // Counts as answered, so the dialog does not come back at the next start; it stays open now.
    void openPrivacyPolicy();
    void ShowConsentDialog();

private:
    void close();
};
