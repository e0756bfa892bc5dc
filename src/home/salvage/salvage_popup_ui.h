#pragma once

#include <set>
#include <vector>

#include "core/config/weapons/weapon_info.h"
#include "core/sound/audio_clip_data.h"
#include "ui/popups/base_popup.h"

namespace engine {
class RectTransform;
class ScrollView;
class Sprite;
struct PointerEvent;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_ConfirmSalvagePopupUI;
class Zorvan3D_InventoryUI;
class Zorvan3D_MainScreenUI;
class Zorvan3D_SalvageResourceContainerUI;
class Zorvan3D_SalvageWeaponUI;

// Turns owned weapons back into what they cost: every weapon is a card on a grid, the equipped ones last and not to be
// chosen. The player picks cards, or all free weapons of one star count, sees the total, and salvages them for good.
class Zorvan3D_SalvagePopupUI : public Zorvan3D_BasePopup {
public:
    static constexpr float PADDING_BETWEEN_SALVAGE_WEAPON_RESOURCE = 13.f;
    static constexpr float SIZE_SALVAGE_WEAPON_RESOURCE = 241.f;
    static constexpr int CARDS_PLACED = 16;  // kept for the whole scene; more come in rows of four
    static constexpr int CARDS_IN_A_ROW = 4;

    void Describe(engine::Fields& fields) override;

    // Lists the weapons with the equipped ones last.
    void Setup(const std::vector<Zorvan3D_WeaponInfo>& _listWeaponSetupSalvage);
    void Salvage();
    void SalvageWeapon();
    void SelectWeaponHaveStar(int star);
    void OnClose() override;

    void OnEventBeginDragScrollView(const engine::PointerEvent& event);
    void OnEventDragScrollView(const engine::PointerEvent& event);
    void OnEventEndDragScrollView(const engine::PointerEvent& event);

    const std::vector<Zorvan3D_WeaponInfo>& ListedWeapons() const { return mListWeaponInfoToSetupSalvageUI; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine BuildCards();
    void SetupCard(int index);
    void AddCardRow();
    void ResizeGrid();
    bool IsEquipped(const std::string& weaponID) const;
    void Refuse(const std::string& message, float fontSize);
    engine::Routine ShowEffectWhenJustSelled(std::vector<Currentcy> collectionCurrencyKindCanClaim);
    std::vector<Currentcy> CurrenciesToFly() const;
    engine::Vector3 SalvageButtonPosition() const;
    void SelectOneStar() { SelectWeaponHaveStar(1); }
    void SelectTwoStars() { SelectWeaponHaveStar(2); }
    void SelectThreeStars() { SelectWeaponHaveStar(3); }
    void TurnHomeViews(bool isOn);

    std::vector<engine::Ref<Zorvan3D_SalvageWeaponUI>> _listSalvageWeaponUI;
    engine::Ref<engine::Button> _salvageButton;
    engine::Ref<engine::Button> _selectedOneStarWeaponButton;
    engine::Ref<engine::Button> _selectedTwoStarWeaponButton;
    engine::Ref<engine::Button> _selectedThreeStarWeaponButton;
    std::vector<engine::Ref<engine::SceneObject>> _selectedWeaponsTfm;
    engine::Ref<Zorvan3D_SalvageResourceContainerUI> _salvageResourceContainer;
    engine::Ref<Zorvan3D_SalvageWeaponUI> _salvageWeaponUITemplate;
    engine::Ref<engine::SceneObject> _tfmParentSalvageWeapons;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::RectTransform> _tfmContent;
    engine::Ref<Zorvan3D_ConfirmSalvagePopupUI> _confirmSalvage;
    engine::Ref<engine::SceneObject> _clickedMultipleWeaponBasedOnStarTfm;
    std::vector<engine::Ref<engine::Sprite>> _frameWeaponSprites;
    Zorvan3D_AudioClipData _audioClipForSucessSalvage;

    std::vector<Zorvan3D_WeaponInfo> mListWeaponInfoToSetupSalvageUI;
    engine::RoutineHandle mBuildingCards;
    engine::Ref<Zorvan3D_InventoryUI> mInventoryUI;
    engine::Ref<Zorvan3D_MainScreenUI> mMainScreenUI;
};

}  // namespace Zorvan3D::inline UI
