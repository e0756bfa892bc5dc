#pragma once

#include <string>

#include "core/config/gears/gear_info.h"
#include "core/game_consts.h"
#include "core/sound/audio_clip_data.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {
class EventTrigger;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_AllowScrollingMainScreenUIs;
class Zorvan3D_GearWorkshopUI;
class Zorvan3D_InventoryUI;

// The one tile of a gear: its icon on the background of its stars, its combat-power percent and a new badge, and in
// the workshop a selection mark and a lock. Flags choose its place: the inventory's list (a tap opens the gear's
// bubble), a backpack slot (taps are the slot's), the workshop's list or its craft slots. Drags go on to its list.
class Zorvan3D_GearDetailUI : public engine::Component, public engine::DragHandler {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(const Zorvan3D_GearInfo& gearInfo, bool isShowLockUI);
    void SetEmpty();
    void ShowOrHideLockUI(bool isShow);
    bool IsLocking() const;
    void HideSelectingIcon();
    bool IsSelectingToSellOrCraft() const;
    void SetupShowValueGearCPBasedOnTotalStaticCP(const std::string& gearCPBasedOnTotalStaticCP);
    void ControlSelectStateOfThisGearToSell(bool isSelecting);
    void SetScrollViewForOverrideDragEvent(engine::Ref<engine::ScrollView> scrollRect);
    void SetScrollRectOfGearWorkShopUIOverrideDragEvent(engine::Ref<engine::ScrollView> scrollRect);
    void UpdateBadgeNotificationSymbol();
    // Clears the gear's new mark: the name is shared with the weapon card.
    void CheckNewWeaponStatus();
    void CacheHeavyComponents();
    void OnClickOnThisUI();
    void OnRunAnimation_PointerDown();
    void OnRunAnimation_PointerUp();

    const Zorvan3D_GearInfo& GetUsingGearInfo() const { return mUsingGearInfoForThisUI; }
    engine::Ref<engine::SceneObject> GetContainer() const { return _tfmContainer; }
    // The rectangle's size; a card without a rectangle counts as this many units square.
    static constexpr float UNMEASURED_SIZE = 100.f;
    engine::Vector2 GetSizeDeltaOfRectTransform() const;
    void SetLocalPosition(engine::Vector3 localPosition) { Object().SetLocalPosition(localPosition); }
    bool IsUsedForBackpack() const { return _isUsedForBackpack; }

private:
    void OnCreate() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void RegisterWithWorkshop();

    engine::Ref<engine::SceneObject> _tfmContainer;  // its direct children show and hide together
    engine::Ref<engine::Image> _imgGearIcon;
    engine::Ref<engine::Image> _imgBackgroundIcon;
    engine::Ref<engine::SceneObject> _tfmSelectingIconToSellOrCraft;
    engine::Ref<engine::SceneObject> _tfmLockThisUI;
    engine::Ref<engine::Text> _textTotalPerCent;
    engine::Ref<engine::EventTrigger> _eventTriggerShowConfirmUpgradeOrUseGearUI;
    bool _isUsedForBackpack = false;
    bool _isUsedForWorkshopUI = false;
    bool _isUsedForGearWillBeCraftedOfWorkShopUI = false;
    GearKind _gearKind = GearKind::Head;  // of a slot, for its empty look
    Zorvan3D_AudioClipData _audioClipForClicking{"UI_click"};
    engine::Ref<engine::SceneObject> _tfmNewGearSymbol;

    Zorvan3D_GearInfo mUsingGearInfoForThisUI;
    engine::Ref<engine::ScrollView> mScrollRectOfInventory;
    engine::Ref<Zorvan3D_AllowScrollingMainScreenUIs> mComponentOfScrollRectOfInventory;
    engine::Ref<engine::ScrollView> mScrollRectOfGearWorkShopUI;
    engine::Ref<Zorvan3D_InventoryUI> mInventoryUI;
    engine::Ref<Zorvan3D_GearWorkshopUI> mGearWorkShopUI;
    bool mIsDragging = false;
};

}  // namespace Zorvan3D::inline UI
