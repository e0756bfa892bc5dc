/*
 * Forwards a vibration request to the device if the switch, off by default, is on and the device
 * is mobile.
 */
#include "core/utils/vibration.h"

#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace Zorvan3D::inline Utils {

void Zorvan3D_Vibration::Vibrate() {
    engine::Device& device = engine::CurrentDevice();
    if (IsUsingVibration && device.IsMobile()) device.Vibrate();
}

}  // namespace Zorvan3D::inline Utils
