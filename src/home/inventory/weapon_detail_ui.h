#pragma once

#include <vector>

#include "core/config/weapons/weapon_info.h"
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
class Zorvan3D_InventoryUI;

// The inventory's card of one owned weapon: its icon on the background of its stars, its progress in the present
// stage, its combat power, its star and rank marks and two badges. The cards of the owned list open the weapon's
// action bubble when tapped; those in backpack slots leave taps to the slot. Drags go on to the list and the pager.
class Zorvan3D_WeaponDetailUI : public engine::Component, public engine::DragHandler {
public:
    void Describe(engine::Fields& fields) override;

    // `totalUpgradeLevel` is not read: the stage comes from the limit break.
    void Setup(const Zorvan3D_WeaponInfo& weaponInfo, int currentUgradeLevel, int totalUpgradeLevel,
               int currentWeaponRankingLevel, int currentWeaponLimitBreakLevel);
    // Again, with the stored levels.
    void UpdateDataThisWeaponShowInUI();
    void SetEmpty();
    void OnClickOnThisUI();
    void CheckNewWeaponStatus();
    void UpdateBadgeNotificationSymbol();
    void ShowStarAndRankingSymbols(int currentWeaponRankingLevel, int currentWeaponLimitBreakLevel);
    void ResetListSymbols();
    void OnRunAnimation_PointerDown();
    void OnRunAnimation_PointerUp();
    void SetScrollViewForOverrideDragEvent(engine::Ref<engine::ScrollView> scrollView);
    void CacheHeavyComponents();

    const Zorvan3D_WeaponInfo& GetUsingWeaponInfo() const { return mUsingWeaponInfoForThisUI; }
    engine::Ref<engine::SceneObject> GetContainer() const { return _container; }
    // The rectangle's size; a card without a rectangle counts as this many units square.
    static constexpr float UNMEASURED_SIZE = 100.f;
    engine::Vector2 GetSizeDeltaOfRectTransform() const;
    void SetLocalPosition(engine::Vector3 localPosition) { Object().SetLocalPosition(localPosition); }
    bool IsUsedForBackpackWeapon() const { return _isUsedForBackpackWeapon; }

private:
    void OnCreate() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    engine::Ref<engine::SceneObject> _container;  // its direct children show and hide together
    std::vector<engine::Ref<engine::Image>> _listStarSymbols;
    std::vector<engine::Ref<engine::Image>> _listRankingSymbols;
    engine::Ref<engine::Image> _weaponIcon;
    engine::Ref<engine::Image> _weaponDetailIcon;  // the background of its stars
    engine::Ref<engine::Image> _imgUpgradeLevelBar;
    engine::Ref<engine::Text> _textCurrentUpgradeLevel;
    engine::Ref<engine::Text> _textWeaponCP;
    engine::Ref<engine::EventTrigger> _eventTriggerShowConfirmUpgradeOrUseWeaponUI;
    bool _isUsedForBackpackWeapon = false;
    Zorvan3D_AudioClipData _audioClipForClicking{"UI_click"};
    engine::Ref<engine::SceneObject> _tfmCanUpgradingSymbol;
    engine::Ref<engine::SceneObject> _tfmNewWeaponSymbol;

    Zorvan3D_WeaponInfo mUsingWeaponInfoForThisUI;
    engine::Ref<engine::ScrollView> mScrollView;
    engine::Ref<Zorvan3D_AllowScrollingMainScreenUIs> mAllowScrollingMainScreenUIs;
    engine::Ref<Zorvan3D_InventoryUI> mInventoryUI;
    bool mIsDragging = false;
};

}  // namespace Zorvan3D::inline UI
