#pragma once

#include <vector>

#include "core/game_consts.h"
#include "home/trial/trial_popup.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_WeaponFrameConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

// Asks which loadout slot a weapon on trial takes for the rest of the area. The chosen slot's weapon stays owned and
// comes back in the next area: the trial weapon is made for this area only, and nothing of it enters the loadout or
// the backpacks. The match stays frozen until the weapon has flown into its slot and the HUD has counted down.
class Zorvan3D_ReplacingTrialWeapon : public Zorvan3D_TrialPopup {
public:
    static constexpr float REPLACING_SECONDS = 0.8f;
    static constexpr float WOBBLE_DEGREES = 2.5f;
    static constexpr float WOBBLE_SECONDS = 0.1f;

    // One button a loadout slot, with the weapon now in it.
    struct ChoosingWeaponButtonUI {
        void Describe(engine::Fields& fields);

        LoadoutButton _usingWeaponButtonOrder = LoadoutButton::Button_Weapon_0;
        engine::Ref<engine::Button> _buttonWeaponToReplace;
        engine::Ref<engine::Image> _imageUsingWeaponForThisButtonOrder;
        engine::Ref<engine::Image> _imageFrame;
    };

    void Describe(engine::Fields& fields) override;

    // Without a weapon it closes at once, and the match resumes.
    void Setup(engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations);
    // Only the first choice counts: the popup is already on its way out.
    void OnReplaceWeapon(engine::Vector3 positionOfChoosingWeaponButtonUI, LoadoutButton usingLoadoutOrder);
    void OnClose() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void UpdateChoosingWeaponButtonUI();
    void Wobble(engine::Ref<engine::Button> button);
    void DoAnimationWhileReplacing(engine::Vector3 positionOfChoosingWeaponButtonUI);
    void PlaceWeaponDetail();

    engine::Ref<engine::Image> _imgTrialWeaponIcon;
    engine::Ref<engine::Image> _imgBackground;
    std::vector<ChoosingWeaponButtonUI> _listChoosingWeaponButtonUIs;
    engine::Ref<Zorvan3D_WeaponFrameConfigurations> _weaponFrameConfiguration;
    engine::Ref<engine::RectTransform> _rtfmWeaponDetail;

    engine::Ref<Zorvan3D_WeaponConfigurations> mTrialWeaponConfigurations;
    bool mHasChosenSlot = false;
    engine::Vector3 mOriginalScaleOfWeaponDetail{1.f};
    float mOriginalAlphaOfBackground = 1.f;
};

}  // namespace Zorvan3D::inline UI
