#pragma once

namespace Zorvan3D::inline Utils {

// The game's one haptic call. The switch takes the stored setting at launch, and from the settings popup.
class Zorvan3D_Vibration {
public:
    static inline bool IsUsingVibration = false;

    static void Vibrate();
};

}  // namespace Zorvan3D::inline Utils
