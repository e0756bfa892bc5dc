#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// The player's settings.
// TODO(ui): the switches.
class Zorvan3D_SettingPopup : public Zorvan3D_BasePopup {
public:
    // Whether the joystick's base follows a finger that leaves it.
    static inline bool IsJoystickOn = false;
};

}  // namespace Zorvan3D::inline UI
