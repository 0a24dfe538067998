#pragma once
// The player's answer to the advertising consent question, as saved: whether it was asked and answered
// ("showConsent", 1 once), what they said ("setConsent", 1 = consent given), and the menu's note that
// it was entered from another scene ("Coming_From_OtherScene", which nothing sets to 1).

namespace ConsentState {

bool asked();
void markAsked();
bool granted();
// The question answered: asked and the answer in one change.
void answer(bool granted);
// The answer alone (a decline leaves the question to be asked again).
void setGranted(bool granted);

// The note reads 0 (absent), or 1; any other value is neither.
bool enteredFresh();
bool enteredFromOtherScene();
void clearEnteredFromOtherScene();

}  // namespace ConsentState
