/*
 * Declares the salvage card, which adds selection, a refund bag and drag forwarding to the
 * inherited weapon view. Setup gives the card its bag, and taps or calls from code then go through
 * OnClickOnThisUI to SalvageWeaponClick. Salvage and ResetSetup take the bag away again, which
 * ends the card's response to clicks until the next Setup.
 */
#pragma once

#include <optional>

#include "core/records/currency_info.h"
#include "core/sound/audio_clip_data.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "home/inventory/weapon_detail_show_inl_ui.h"

namespace engine {
class EventTrigger;
class Image;
class ScrollView;
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline UI {

// A weapon on the salvage grid, which a tap selects or unselects. An equipped weapon cannot be selected. Drags go on
// to the grid, and a release that ends one selects nothing.
class Zorvan3D_SalvageWeaponUI : public Zorvan3D_WeaponDetailShowInlUI, public engine::DragHandler {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(engine::Ref<engine::Sprite> frameSprite, engine::Ref<engine::Sprite> weaponSprite, int maximumLimiBreak,
               int currentLevel, int currentRanking, int currentLimiBreak, int totalCP,
               CurrencyBag storedSalvageResource);
    // False marks an equipped weapon.
    void SetupUseWeaponOnBackpack(bool isUseWeaponOnBackpack);
    void ResetSetup();
    void OnClickOnThisUI(bool isClickedFromUser, bool isActive);
    void SalvageWeaponClick(bool isClickedFromUser, bool isActive);
    void SetScrollViewForOverrideDragEvent(engine::Ref<engine::ScrollView> scrollRect) { mScrollRect = scrollRect; }
    // Drops only the bag: the card stays visible and keeps its selected flag, unlike after
    // ResetSetup.
    void Salvage() { mStoredSalvageResource.reset(); }

    int TotalCP() const { return mTotalCP; }
    const std::optional<CurrencyBag>& StoredSalvageResource() const { return mStoredSalvageResource; }
    bool IsSelectedSalvage() const { return mIsSelectedSalvage; }

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    static constexpr float PRESSED_SCALE = 0.9f;
    static constexpr float PRESSED_ALPHA = 0.83f;
    static constexpr float PRESS_SECONDS = 0.1f;

    void OnCreate() override;
    void OnPressed();
    // The second argument has no effect here, because a user's click toggles the selection
    // whatever isActive says.
    void OnReleased() { OnClickOnThisUI(true, true); }
    void ShowSelection();

    engine::Ref<engine::Image> _iconSelectedImage;
    // Shared by two states: alone it marks an equipped weapon, together with the icon a selected
    // one.
    engine::Ref<engine::Image> _backgroundSelectedImage;
    engine::Ref<engine::EventTrigger> _eventTriggerSalvageSelectWeapon;
    Zorvan3D_AudioClipData _audioClipForClicking;

    bool mIsOnUseOnBackpack = false;
    int mTotalCP = 0;
    // No value means the card cannot be clicked. A bag that is present but holds nothing still
    // lets the card be selected.
    std::optional<CurrencyBag> mStoredSalvageResource;
    bool mIsSelectedSalvage = false;
    // While this is null, drags still set mIsDrag but scroll nothing.
    engine::Ref<engine::ScrollView> mScrollRect;
    bool mIsDrag = false;
};

}  // namespace Zorvan3D::inline UI
