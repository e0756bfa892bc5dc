/*
 * Declares the combat power popup, which is filled by a single Setup call with four weapon slots
 * and four gear slots. The private steps pass their results to each other through the integer
 * members, so those hold figures of the latest Setup only.
 */
#pragma once

#include <array>
#include <vector>

#include "core/config/gears/gear_info.h"
#include "core/config/weapons/weapon_info.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Text;
class ModelPreview;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_WeaponFrameConfigurations;
}

namespace Zorvan3D::inline UI {

class Zorvan3D_GearDetailUI;
class Zorvan3D_MainScreenUI;
class Zorvan3D_WeaponDetailShowInlUI;

// The breakdown of the total combat power: each equipped weapon's, the hero's, and each gear's share.
class Zorvan3D_TotalCombatPowerUI : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(const std::array<Zorvan3D_WeaponInfo, 4>& weaponInfos,
               const std::array<Zorvan3D_GearInfo, 4>& gearInfos);
    void OnClose() override;

private:
    void CacheComponents();
    void SetupWeapon(const std::array<Zorvan3D_WeaponInfo, 4>& weaponInfos);
    void SetupHero();
    void SetupGear(const std::array<Zorvan3D_GearInfo, 4>& gearInfos);

    // Card i shows weapon slot i; a slot without a card is neither shown nor counted.
    std::vector<engine::Ref<Zorvan3D_WeaponDetailShowInlUI>> _weaponDetailShowInUI;
    std::vector<engine::Ref<Zorvan3D_GearDetailUI>> _gearDetailShowInUI;
    engine::Ref<Zorvan3D_WeaponFrameConfigurations> _weaponFrameConfiguration;
    engine::Ref<engine::Text> _heroCPText;
    engine::Ref<engine::Text> _totalCPText;
    engine::Ref<engine::SceneObject> _weaponGroupTfm;
    engine::Ref<engine::SceneObject> _gearGroupTfm;
    engine::Ref<engine::ModelPreview> _containerForUsingHero;  // the hero stands in a preview of its own

    int mTotalWeaponCP = 0;
    // Enters the total only through the gear percentages, never directly; the same goes for
    // mStaticHeroCP.
    int mTotalStaticCPWeapon = 0;
    int mHeroCP = 0;
    int mStaticHeroCP = 0;
    int mTotalGearCP = 0;
    // Set by SetupHero and owned here: it is destroyed by the next SetupHero or on close,
    // whichever comes first.
    engine::Ref<engine::SceneObject> mTfmUsingHero;
    engine::Ref<Zorvan3D_MainScreenUI> mMainScreenUI;
};

}  // namespace Zorvan3D::inline UI
