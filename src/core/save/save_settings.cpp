/*
 * Reads and writes on/off values for music, effects, haptics and joystick, and for whether the
 * shop and event unlock effects were shown. Each getter shares one key constant with its updater,
 * so both ends change together.
 */
#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_values.h"

namespace Zorvan3D::inline Manager {

namespace {

// These texts are the keys in existing saves; an edited one would make the player's earlier choice
// unreachable.
constexpr auto MUSIC_KEY = "bgm_setting";
constexpr auto EFFECTS_KEY = "sfx_setting";
constexpr auto HAPTIC_KEY = "haptic_setting";
constexpr auto JOYSTICK_KEY = "joystick_setting";
constexpr auto SHOP_UNLOCK_EFFECT_KEY = "state_of_unlocking_shopui_effect";
constexpr auto EVENT_UNLOCK_EFFECT_KEY = "unlocking_eventui_fx";

}  // namespace

bool Zorvan3D_SaveAndLoadDataManager::GetBGMSettings() const {
    // The four settings pass true as the fallback, so they count as on until the player has stored
    // a choice.
    return Stored::Switch(MUSIC_KEY, true);
}

bool Zorvan3D_SaveAndLoadDataManager::GetSFXSettings() const {
    return Stored::Switch(EFFECTS_KEY, true);
}

bool Zorvan3D_SaveAndLoadDataManager::GetHapticSettings() const {
    return Stored::Switch(HAPTIC_KEY, true);
}

bool Zorvan3D_SaveAndLoadDataManager::GetJoystickSettings() const {
    return Stored::Switch(JOYSTICK_KEY, true);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateBGMSetting(bool isOn) {
    Stored::SetSwitch(MUSIC_KEY, isOn);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateSFXSetting(bool isOn) {
    Stored::SetSwitch(EFFECTS_KEY, isOn);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateHapticSetting(bool isOn) {
    Stored::SetSwitch(HAPTIC_KEY, isOn);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateJoystickSettings(bool isOn) {
    Stored::SetSwitch(JOYSTICK_KEY, isOn);
}

bool Zorvan3D_SaveAndLoadDataManager::IsShowedEffectOfUnlockingShopUIEffect() const {
    // The fallback is false here, so an effect with nothing stored counts as not yet shown and can
    // still be played.
    return Stored::Switch(SHOP_UNLOCK_EFFECT_KEY, false);
}

bool Zorvan3D_SaveAndLoadDataManager::IsShowedEffectOfUnlockingEventUIEffect() const {
    return Stored::Switch(EVENT_UNLOCK_EFFECT_KEY, false);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateStateOfEffectWhenUnlockedShopUI(bool isShowed) {
    Stored::SetSwitch(SHOP_UNLOCK_EFFECT_KEY, isShowed);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateStateOfEffectWhenUnlockedEventUI(bool isShowed) {
    Stored::SetSwitch(EVENT_UNLOCK_EFFECT_KEY, isShowed);
}

}  // namespace Zorvan3D::inline Manager
