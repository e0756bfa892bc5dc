#pragma once

#include <vector>

#include "core/config/weapons/weapon_info.h"
#include "core/records/screen_ui_kind.h"
#include "engine/base/color.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_MainScreenUI;
class Zorvan3D_WeaponDetailShowInlUI;

// Two weapons side by side, with their combat power and the percent of their ability bonuses, both at the stage of a
// weapon just obtained or both at the top stage of their stars; their stored levels are never used. The detail popup
// puts a weapon on the left, and a tap on a weapon of the backpack puts it on the right.
class Zorvan3D_CompareWeaponPopupUI : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    void SelectCurrentWeapon(const Zorvan3D_WeaponInfo& currentWeaponInfo);
    void SetupCompareWeapon(const Zorvan3D_WeaponInfo& comparedWeapon);
    void SetupCompareWeapon(const Zorvan3D_WeaponInfo& weaponInfo, bool isCurrentWeapon, bool isCompareMaximum);
    void SelectCompareBaseStatWeapon();
    void SelectMaxCompareStatWeapon();
    // A page switch of the home screen closes it, but only while it shows.
    void HideThisPopupIfPressButtonsForSwitchScreenUI(ScreenUIKind screenUIKind);
    void OnClose() override;

protected:
    // Hidden without its close, as a tab switch does, it still gives the list back its scrolling.
    void OnDisable() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void RegisterListener();
    void SelectStage(bool isCompareMaximum);
    void GiveTheListBack();

    engine::Ref<engine::Text> _powerWeaponLeft;
    engine::Ref<engine::Text> _powerWeaponRight;
    engine::Ref<engine::Text> _attributeWeaponLeft;
    engine::Ref<engine::Text> _attributeWeaponRight;
    engine::Ref<engine::Button> _baseCompareButton;
    engine::Ref<engine::Image> _baseCompareButtonImage;
    engine::Ref<engine::Button> _maxCompareButton;
    engine::Ref<engine::Image> _maxCompareButtonImage;
    std::vector<engine::Ref<engine::Sprite>> _frameWeaponSprites;  // by stars, from one
    engine::Ref<engine::Sprite> _compareUnselectedSprite;
    engine::Ref<engine::Sprite> _compareSelectedSprite;
    engine::Ref<Zorvan3D_WeaponDetailShowInlUI> _selectedCompareWeaponDetailUI;
    engine::Ref<Zorvan3D_WeaponDetailShowInlUI> _comparedWeaponDetailUI;
    engine::Ref<engine::SceneObject> _tfmComparedWeapon;  // stands on the right until a weapon does
    engine::Color _higherPowerOrAttributeColor{0.3f, 0.8f, 0.3f, 1.f};
    engine::Color _lowerPowerOrAttributeColor{0.95f, 0.3f, 0.25f, 1.f};

    engine::Ref<Zorvan3D_MainScreenUI> mMainScreenUI;
    Zorvan3D_WeaponInfo mCurrentWeaponConfiguration;
    Zorvan3D_WeaponInfo mComparedWeaponConfiguration;
    float mCurrentWeaponPower = 0.f;
    float mCurrentWeaponAttribute = 0.f;               // a fraction
    engine::Color mPlainColor = engine::Color::WHITE;  // the labels' own, while there is nothing to compare with
};

}  // namespace Zorvan3D::inline UI
