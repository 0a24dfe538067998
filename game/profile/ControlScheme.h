#pragma once
// The on-screen driving controls the player chose in the settings ("CarControls", absent = buttons):
// the four schemes with their names, the icon their settings card shows and the first drive's hint,
// in one table. The saved number is handed to the controls as it is (they keep their scheme for a
// number that names none); the screens that show a choice read one that names none as buttons.

#include <array>
#include <cstdint>
#include <string_view>

enum class ControlScheme : int32_t { Buttons = 0, Tilt = 1, Wheel = 2, Joystick = 3 };

struct ControlSchemeInfo {
    ControlScheme scheme;
    std::string_view name;  // on its settings card
    std::string_view icon;  // drawn above the name
    std::string_view hint;  // the first drive's tutorial
};

namespace ControlSchemes {

inline constexpr std::size_t kCount = 4;
const std::array<ControlSchemeInfo, kCount>& all();
// The scheme of that number, or buttons for a number that names none.
const ControlSchemeInfo& of(int32_t number);

int32_t saved();
void save(int32_t number);

}  // namespace ControlSchemes
