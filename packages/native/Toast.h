#pragma once
// The platform's short transient message ("showToast" of the native class "AdsManager"): the text
// shows near the bottom of the screen for a couple of seconds of real time, above every game canvas,
// and is written to the log. A new toast replaces the one showing.
//
// Control names (for scripts): "Toast" with its label "ToastText".

#include <string_view>

namespace native {

inline constexpr double kToastSeconds = 2.5;

void showToast(std::string_view text);

}  // namespace native
