#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/config/gears/gear_info.h"
#include "core/config/weapons/weapon_info.h"
#include "core/game_consts.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class EventTrigger;
class Button;
class RectTransform;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_MainScreenUI;
class Zorvan3D_WeaponDetailUI;
class Zorvan3D_GearDetailUI;
class Zorvan3D_ResourceDetailUI;
class Zorvan3D_MoveAnimationUI;

// The inventory page: the owned weapons, resources and gears under three tabs, the backpack being viewed with its four
// weapon and four gear slots, and the total combat power of what it holds. It stores nothing but the slots: every list
// is rebuilt from the registries, and every level and amount is read from the save. Other screens call `Setup` after
// they grant, take or change items.
class Zorvan3D_InventoryUI : public engine::Component {
public:
    ENGINE_NESTED_ENUM(InventoryUIKind, Weapon, Resource, Gear, HeroDetail);

    // One tab.
    struct InventoryUI {
        void Describe(engine::Fields& fields);

        InventoryUIKind _inventoryUIKind = InventoryUIKind::Weapon;
        engine::Ref<engine::SceneObject> _tfmInventoryUI;  // the weapon and gear panels hold the list's cards
        engine::Ref<engine::SceneObject> _tfmBackground;
    };

    struct WeaponDetailIcon {
        void Describe(engine::Fields& fields);

        int _amountStars = 1;
        engine::Ref<engine::Sprite> _spriteForWeaponDetailIcon;
    };

    struct GearDetailIcon {
        void Describe(engine::Fields& fields);

        int _amountStars = 1;
        engine::Ref<engine::Sprite> _spriteForGearDetailIcon;
    };

    struct BackpackSwitchButton {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::EventTrigger> _eventTriggerSwitchBackpack;
        int _indexOfBackpack = 0;
        engine::Ref<engine::SceneObject> _tfmIconForSelectingThisBackpack;
        engine::Ref<engine::SceneObject> _tfmLockBackpackIcon;
        engine::Ref<engine::SceneObject> _tfmLayerBackpackCount;  // carries the label; shown while unlocked
    };

    // A weapon slot. Its trigger is its card's own, and the card is set to leave taps to it.
    struct EquipWeaponDetailUI {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::EventTrigger> _eventTriggerClickOnWeaponDetailsUI;
        engine::Ref<Zorvan3D_WeaponDetailUI> _weaponDetailUI;
        WeaponBackpackSlot _weaponBackpackSlot = WeaponBackpackSlot::Slot_0;
    };

    // A gear slot, which takes gears of one kind.
    struct EquipGearDetailUI {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::EventTrigger> _eventTriggerClickOnGearDetailsUI;
        engine::Ref<Zorvan3D_GearDetailUI> _gearDetailUI;
        WeaponBackpackSlot _backpackSlot = WeaponBackpackSlot::Slot_0;
        GearKind _gearKind = GearKind::Head;
    };

    Zorvan3D_InventoryUI();
    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    // The backpack being viewed, which is the game manager's; only PLAY stores one.
    int UsingIndexOfBackpack() const;
    void SetUsingIndexOfBackpack(int backpack);
    bool IsReplacingWeaponOfBackpack() const { return mIsReplacingWeaponOrGearForBackpack; }
    InventoryUIKind CurrentInventoryUIKind() const { return mCurrentInventoryUIKind; }

    // Rebuilds everything from the save, and goes back to the backpack stored at the last PLAY. Cards are never
    // destroyed, so it may run any number of times.
    void Setup();
    void SetupResourceInventoryUI();
    void UpdateTextAmountSlotsForWeaponInventory(int amountChangedSlots, bool isChangedForSlotsWillBuy,
                                                 bool isUseTextEffect);
    void OnSalvage();
    void OnWorkshop();
    // For the list that shows: weapons, else gears. The inventory-full warning first shows the weapons.
    void OnGetMoreSlots();
    void OnShowDetailHero();
    void OnShowInventoryUI(InventoryUIKind inventoryUIKind);
    void SetupAnimationToShowOnInventory(bool isShow);
    void UpdateDataWeaponShowInUI(const std::string& weaponID);

    // The list while two weapons are compared.
    void RepositionForShowComparePopup();
    void LiftHeroAreaOutOfView();
    float SectionLiftAtLeast(float lift) const;
    void ShowWeaponInventoryUI(bool isShow);
    void ReleaseScrollViewOfInventory();
    void ChangeListViewPosition_AxisY(float distanceChange);
    // Where the list shows on the screen, in pixels: above the tabs and the banner that cover the screen's foot.
    engine::Rect VisibleAreaOfList() const;
    void ResetContentLocalPositionForListViewOfInventory();
    // Down as far as it takes for the card, and `reachBelow` pixels under its middle for the bubble that it opens
    // below itself, to stand above `clearLine` (pixels from the foot of the screen), such as the top of the bottom
    // tabs, and on to the top of the next section of the list, so that none shows cut under the header.
    void ScrollListViewOfInventoryToShow(const engine::SceneObject& card, float reachBelow, float clearLine);
    // Below the hero and the backpack, a tab's list can lie wholly under the bottom tabs: a tap on its tab scrolls its
    // first row into sight, so that the tap answers with what it chose.
    void ShowFirstRowOfTab(InventoryUIKind kind);
    void RefreshContentOfInventoryListView();

    engine::Ref<Zorvan3D_WeaponDetailUI> GetFirstWeaponDetailUI() const;
    bool IsShowingForListWeapons() const;
    bool IsShowingForListGears() const;

    // Card art.
    engine::Ref<engine::Sprite> GetSpriteForWeaponDetailIcon(int amountStars) const;
    engine::Ref<engine::Sprite> GetSpriteForGearDetailIcon(int amountStars) const;
    engine::Ref<engine::Sprite> GetSpriteForEmpltyWeaponDetailUI() const { return _spriteForEmptyWeaponDetailUI; }
    engine::Ref<engine::Sprite> GetSpriteForEmpltyGearDetailUI(GearKind gearKind) const;
    engine::Ref<engine::Sprite> GetSpriteForStarSymbol(bool isLimitBreaked) const;
    engine::Ref<engine::Sprite> GetSpriteForRankingSymbol(bool isUpgradedRanking) const;
    void PlaySelectUISound() const;

    // Backpacks.
    void OnSwitchBackpack(int indexOfBackpack);
    bool IsUnlockedBackpackButton(int indexOfBackpack, engine::Vector3 posSpawnWarningIfHasNotUnlocked,
                                  bool isNeedToShowWarningIfBackpackHasNotUnlocked) const;
    void CheckAndShowUIForEquipWeaponForCurrentBackpack(const Zorvan3D_WeaponInfo& weaponInfo,
                                                        engine::Vector3 posOfWeaponDetailsUINeedToEquip);
    void CheckAndShowUIForEquipGearForCurrentBackpack(const Zorvan3D_GearInfo& gearInfo,
                                                      engine::Vector3 posOfGearDetailsUINeedToEquip);
    void RemoveEquipedWeaponFromBackpack(WeaponBackpackSlot weaponBackpackSlot);
    void RemoveEquipedGearFromBackpack(WeaponBackpackSlot backpackSlot);
    void OnClickBackpackSlot(WeaponBackpackSlot backpackSlot, bool isClickOnWeapon);
    void EquipWeaponForCurrentBackpack(const Zorvan3D_WeaponInfo& weaponInfo, WeaponBackpackSlot slot,
                                       engine::Vector3 posAppearForTempWeaponDetailsUI);
    void EquipGearForCurrentBackpack(const Zorvan3D_GearInfo& gearInfo, WeaponBackpackSlot slot,
                                     engine::Vector3 posAppearForTempGearDetailsUI);
    void ShowOffWeapon(bool isReloadBackpack, engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations);
    void SetupWeaponForShowOnAgentPopup(engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations);
    void DoAnimationForEquipWeaponDetailUIs();
    void TurnOnOrTurnOffGadgetGear(bool isTurnOn);
    void PerformAnimationForShowOffGear();
    engine::Vector3 GetPositionToShowEquippingWeapon() const;

    // Combat power: hands the viewed backpack to the change effect, and shows the total.
    void SetupEquippedWeaponForTotalCPEffect(bool isShowEffectCountDown);
    void OnShowDetailsForTotalCP();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override { CheckForCancelReplaceWeaponFromBackpack(); }

    void RegisterListeners();

    // The lists and their tabs.
    void SetupWeaponInventoryUI();
    void SetupGearInventoryUI();
    void ShowListOwningWeapons();
    void ShowListOwningGears();
    void RefreshBothLists();
    void OnRunAnimation_PointerDown(InventoryUIKind kind, engine::Ref<engine::SceneObject> button);
    void OnRunAnimation_PointerUp(InventoryUIKind kind, engine::Ref<engine::SceneObject> button);
    engine::Ref<engine::SceneObject> SelectedTabIconOf(InventoryUIKind kind) const;
    void HideComparePopup() const;
    // The list view.
    void CalculatePaddingOfVerticalLayoutGroupForContentOfListView();

    // Backpacks.
    void LoadWeaponSlots(int backpack);
    void LoadGearSlots(int backpack);
    void ShowBackpackButtons(int backpack);
    void OnClickBackpackButton(const BackpackSwitchButton& button);
    void CheckForCancelReplaceWeaponFromBackpack();
    void CancelChoosingSlot();
    void StopWiggling();
    engine::Routine WaitForEquipWeaponAnimation(Zorvan3D_WeaponInfo weaponInfo,
                                                engine::Ref<Zorvan3D_WeaponDetailUI> slotCard,
                                                engine::Vector3 posAppearForTempWeaponDetailsUI);
    engine::Routine WaitForEquipGearAnimation(Zorvan3D_GearInfo gearInfo, engine::Ref<Zorvan3D_GearDetailUI> slotTile,
                                              engine::Vector3 posAppearForTempGearDetailsUI);
    engine::Routine PopInSlotCard(engine::Ref<Zorvan3D_WeaponDetailUI> card, float delay);
    std::array<Zorvan3D_WeaponInfo, 4> EquippedWeaponsOnSlotCards() const;
    std::array<Zorvan3D_GearInfo, 4> EquippedGearsOnSlotTiles() const;

    using Part = engine::Ref<engine::SceneObject>;
    using Sprite = engine::Ref<engine::Sprite>;

    // The list view.
    engine::Ref<engine::ScrollView> _listViewOfInventory;
    engine::Ref<engine::RectTransform> _rtfmCoverAtFootOfList;  // what covers the list's foot, such as tabs
    engine::Ref<engine::RectTransform> _rtfmContentOfListView;
    std::vector<engine::Ref<engine::RectTransform>> _listUINeedToControllingPushUp;  // pushed up on tall screens
    std::vector<InventoryUI> _listInventoryUIs;
    std::vector<engine::Ref<Zorvan3D_MoveAnimationUI>> _moveAnimationUIList;
    engine::Ref<Zorvan3D_WeaponDetailUI> _templateWeaponDetailUI;
    engine::Ref<Zorvan3D_GearDetailUI> _templateGearDetailUI;
    std::vector<engine::Ref<Zorvan3D_ResourceDetailUI>> _listResourceDetailUIs;

    // Tabs, and how a tab's button answers a finger.
    engine::Ref<engine::EventTrigger> _btnShowListOwningWeapons;
    engine::Ref<engine::EventTrigger> _btnShowListResources;
    engine::Ref<engine::EventTrigger> _btnShowListGears;
    Part _tfmButtonIconForShowingListOwningWeapons;
    Part _tfmButtonIconForShowingListResource;
    Part _tfmButtonIconForShowingListGears;
    engine::Vector3 _scaleRatio{0.8f};
    float _animationDurations = 0.1f;
    float _fadeRatio = 0.88f;

    engine::Ref<engine::Button> _btnSalvage;
    engine::Ref<engine::Button> _btnWorkshop;
    engine::Ref<engine::Button> _btnMoreSlots;
    engine::Ref<engine::Button> _btnShowDetailsCP;
    engine::Ref<engine::Text> _textAmountSlotsForWeaponOrGearInventory;
    engine::Ref<engine::Text> _textTotalCP;

    // Card art.
    std::vector<WeaponDetailIcon> _listWeaponDetailIcons;
    Sprite _spriteForEmptyWeaponDetailUI;
    std::vector<GearDetailIcon> _listGearDetailIcons;
    std::vector<Sprite> _spriteForEmptyGearDetailUI;  // by gear kind
    Sprite _spriteHasLimitBreakForStarSymbol;
    Sprite _spriteJustNotLimitBreakForStarSymbol;
    Sprite _spriteUppedForRankingSymbol;
    Sprite _spriteJustNotUppedForRankingSymbol;

    // Backpacks.
    std::vector<BackpackSwitchButton> _listBackpackSwitchButtons;
    std::vector<EquipWeaponDetailUI> _listEquipWeaponDetailUIs;
    std::vector<EquipGearDetailUI> _listEquipGearDetailUIs;
    engine::Ref<Zorvan3D_WeaponDetailUI> _tempWeaponDetailUI;  // the card that flies into a slot
    // Says, while the slots swing, that one of them is to be tapped.
    engine::Ref<engine::SceneObject> _tfmHintToChooseSlot;
    engine::Ref<Zorvan3D_GearDetailUI> _tempGearDetailUI;
    Part _tfmPosToShowEquippingWeapon;  // where the flying card waits for the player's choice of slot
    engine::LayerMask _layerMaskForUI;  // a touch on these does not cancel that choice
    Part _tfmShowEquippingGadgetGear;
    // The home tutorial's overlay, which holds back what would cover it while it shows.
    Part _homeScreenTutorial;

    std::map<InventoryUIKind, InventoryUI> mDicContainsInventories;
    std::vector<Zorvan3D_WeaponInfo> mListOwningWeapons;
    std::vector<Zorvan3D_GearInfo> mListOwningGears;
    std::vector<engine::Ref<Zorvan3D_WeaponDetailUI>> mListDetailUIForOwningWeapons;
    std::vector<engine::Ref<Zorvan3D_GearDetailUI>> mListDetailUIForOwningGears;
    InventoryUIKind mCurrentInventoryUIKind = InventoryUIKind::Weapon;

    std::map<WeaponBackpackSlot, Zorvan3D_WeaponInfo> mDicContainsUsingWeaponsForCurrentBackpack;
    std::map<WeaponBackpackSlot, Zorvan3D_GearInfo> mDicContainsUsingGearsForCurrentBackpack;
    Part mTfmGadgetGear;
    bool mIsSelectedToReplaceWeaponOrGearForBackpack = false;
    bool mIsReplacingWeaponOrGearForBackpack = false;
    engine::Tween mListViewMove;

    engine::Ref<Zorvan3D_MainScreenUI> mMainScreenUI;
};

}  // namespace Zorvan3D::inline UI
