#pragma once
// The advertising consent dialog of the menu scene, with its ConsentScript. Build it after the menu's
// panels, so that it is drawn over them. Its controls: "ConsentDialog" (the dialog), "ConsentYes",
// "ConsentNo", "ConsentDecline" and the link "ConsentPrivacy".

#include "engine/core/World.h"

class ConsentScript;

namespace content {

inline constexpr const char* kPrivacyPolicyAddress = "https://stunthaul.example.com/privacy-policy";

ConsentScript& buildConsentDialog(engine::World& world, engine::GameObject& canvas);

}  // namespace content
