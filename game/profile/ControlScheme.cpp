/*
 * Maps a saved scheme number to its row in a constant table, and loads or stores that number
 * unchecked; of() is where an unknown number becomes buttons.
 */
#include "profile/ControlScheme.h"

#include "engine/core/Engine.h"
#include "profile/PrefKeys.h"

namespace ControlSchemes {

const std::array<ControlSchemeInfo, kCount>& all() {
    // Row order must match the enum's values, because of() uses the number as an index. Being
    // static, the table keeps returned references valid.
    static constexpr std::array<ControlSchemeInfo, kCount> table{{
        {ControlScheme::Buttons, "BUTTONS", "< >", "Hold GAS to drive, steer with < > and reach the checkered flag!"},
        {ControlScheme::Tilt, "TILT", "TILT", "Hold GAS to drive, tilt the phone to steer and reach the checkered flag!"},
        {ControlScheme::Wheel, "WHEEL", "( O )", "Hold GAS to drive, turn the wheel to steer and reach the checkered flag!"},
        {ControlScheme::Joystick, "JOYSTICK", "+",
         "Push the stick up to drive, sideways to steer, and reach the checkered flag!"},
    }};
    return table;
}

const ControlSchemeInfo& of(int32_t number) {
    // Both -1 and 4 fail the range test and yield row 0.
    return number >= 0 && static_cast<std::size_t>(number) < kCount ? all()[static_cast<std::size_t>(number)] : all()[0];
}

int32_t saved() { return engine::Prefs::getInt(PrefKeys::CarControls); }

void save(int32_t number) { engine::Prefs::setInt(PrefKeys::CarControls, number); }

}  // namespace ControlSchemes
