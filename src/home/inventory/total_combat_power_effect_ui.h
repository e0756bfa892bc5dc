#pragma once

#include <array>

#include "core/config/gears/gear_info.h"
#include "core/config/weapons/weapon_info.h"
#include "engine/base/color.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_TextEffect;

// Pops up whenever the total combat power of the viewed backpack changes: the total counts to its new value, and the
// change shows in green going up or in red going down. It also keeps that total, which is computed only here.
class Zorvan3D_TotalCombatPowerEffectUI : public Zorvan3D_BasePopup {
public:
    static constexpr float DURATION_ANIMATION = 0.5f;
    static constexpr float OPACITY_BLACKBACKGROUND = 0.7f;

    using Weapons = std::array<Zorvan3D_WeaponInfo, 4>;
    using Gears = std::array<Zorvan3D_GearInfo, 4>;

    void Describe(engine::Fields& fields) override;

    // Without the flag the total is only brought up to date, for a caller that has shown the change itself.
    void SetupWeaponsAndGearsInfo(const Weapons& weaponsInfo, const Gears& gearsInfo, bool isShowEffectCountDown);
    // The weapons', the hero's and each gear's share of their static power.
    int GetEquippedWeponAndGearTotalCP() const;
    void SetupIncreaseTotalCP(int totalCP, int changedCP, bool isIncrease);
    void PlayCountingCPSound() const;
    void OnClose() override;

private:
    engine::Routine HideAfterEffect();

    engine::Ref<Zorvan3D_TextEffect> _totalCPTextEffect;
    engine::Ref<engine::Text> _changedCPText;
    engine::Ref<engine::Image> _totalCPImage;
    engine::Ref<engine::Image> _blackBgImage;
    engine::Color _increaseCPColor{0.3f, 0.8f, 0.3f, 1.f};
    engine::Color _decreaseCPColor{0.95f, 0.3f, 0.25f, 1.f};
    float _timeEffectChanged = 1.6f;  // seconds of game time
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Sprite> _increaseCPSprite;
    engine::Ref<engine::Sprite> _decreaseCPSprite;
    // Canvas units that it stands lower while the home tutorial's overlay shows: the header shows what the tutorial's
    // chest has just paid, and the finger below asks for the eyes that the banner over the header's bar took.
    float _dropDuringHomeTutorial = 0.f;
    engine::Ref<engine::SceneObject> _homeScreenTutorial;

    std::optional<Weapons> mWeaponEquippedInfo;
    Gears mGearEquippedInfo;
    bool mHasGears = false;
    int mPreviousTotalCP = 0;
    bool mIsFirstTime = false;
    engine::RoutineHandle mHideRoutine;
    engine::Vector3 mOriginSizeBlackOrigin{0.1f};
    engine::Vector3 mResizeSizeBlackOrigin{1.f};
};

}  // namespace Zorvan3D::inline UI
