#pragma once

namespace Zorvan3D::inline Utils {

// The game's one haptic call. The settings popup sets the switch from the stored setting.
class Zorvan3D_Vibration {
public:
    static inline bool IsUsingVibration = false;

    static void Vibrate();
};

}  // namespace Zorvan3D::inline Utils
