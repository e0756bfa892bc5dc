/*
 * Runs one weapon card of the salvage grid, from press to selection. A press plays the click sound
 * and shrinks and fades the card; the release undoes that and, unless a drag is going on, changes
 * the selection. A change adds the card's bag to the shared resource container or takes it out
 * again, so the container's totals follow the selected cards. Setup has to fill the card first,
 * because a card without a bag ignores clicks. Drag events are passed on to the scroll view.
 */
#include "home/salvage/salvage_weapon_ui.h"

#include "core/sound/sound_manager.h"
#include "core/utils/texts.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "home/salvage/salvage_resource_container_ui.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr auto EQUIPPED_REFUSAL = "Equipped in layout ";

}  // namespace

ENGINE_REGISTER(Zorvan3D_SalvageWeaponUI);

void Zorvan3D_SalvageWeaponUI::Describe(engine::Fields& fields) {
    // The inherited fields are described by the base class, so they would be left out without this
    // call.
    Zorvan3D_WeaponDetailShowInlUI::Describe(fields);
    ENGINE_FIELDS(fields, _iconSelectedImage, _backgroundSelectedImage, _eventTriggerSalvageSelectWeapon,
                  _audioClipForClicking);
    fields.Need(_iconSelectedImage, _backgroundSelectedImage, _eventTriggerSalvageSelectWeapon);
}

void Zorvan3D_SalvageWeaponUI::OnCreate() {
    using namespace Zorvan3D_EventTriggerExtensions;
    AddListener(_eventTriggerSalvageSelectWeapon, engine::PointerEventKind::Down, this,
                &Zorvan3D_SalvageWeaponUI::OnPressed);
    AddListener(_eventTriggerSalvageSelectWeapon, engine::PointerEventKind::Up, this,
                &Zorvan3D_SalvageWeaponUI::OnReleased);
}

void Zorvan3D_SalvageWeaponUI::Setup(engine::Ref<engine::Sprite> frameSprite, engine::Ref<engine::Sprite> weaponSprite,
                                     int maximumLimiBreak, int currentLevel, int currentRanking, int currentLimiBreak,
                                     int totalCP, CurrencyBag storedSalvageResource) {
    Object().SetActive(true);
    mTotalCP = totalCP;
    Zorvan3D_WeaponDetailShowInlUI::Setup(frameSprite, weaponSprite, Zorvan3D_GameUtils::GetValueShowInUI(totalCP),
                                          currentLevel, currentRanking, currentLimiBreak, maximumLimiBreak);
    // Every card starts as a free weapon. To mark an equipped one, call
    // SetupUseWeaponOnBackpack(false) after Setup, since an earlier mark is overwritten here.
    SetupUseWeaponOnBackpack(true);
    mStoredSalvageResource = std::move(storedSalvageResource);
}

void Zorvan3D_SalvageWeaponUI::SetupUseWeaponOnBackpack(bool isUseWeaponOnBackpack) {
    // The member holds the opposite of the argument: false in means equipped. An equipped card
    // shows the background without the icon, while a selected card shows both.
    mIsOnUseOnBackpack = !isUseWeaponOnBackpack;
    SetShown(_backgroundSelectedImage, mIsOnUseOnBackpack);
    SetShown(_iconSelectedImage, false);
}

void Zorvan3D_SalvageWeaponUI::ResetSetup() {
    // The flag is dropped without telling the resource container, so a selected card's share stays
    // in the totals until the container itself is cleared.
    mIsSelectedSalvage = false;
    SetShown(_iconSelectedImage, false);
    mStoredSalvageResource.reset();
    Object().SetActive(false);
}

void Zorvan3D_SalvageWeaponUI::OnPressed() {
    const auto sounds = Zorvan3D_SoundManager::Instance;
    const Zorvan3D_AudioClipData* shared = sounds->GetAudioClipData(_audioClipForClicking.AudioClipName());
    const bool isLoaded = static_cast<bool>(_audioClipForClicking.AudioClip());
    // The card's own clip plays when it is loaded, or when the sound manager has no entry under
    // its name; otherwise the manager's entry plays.
    sounds->Play2DEffectSound(isLoaded || !shared ? _audioClipForClicking : *shared, Object().Position());
    auto& trigger = _eventTriggerSalvageSelectWeapon->Object();
    // Finishes a release tween left from a quick earlier tap, so that two scale tweens do not work
    // on the trigger at once.
    engine::CompleteTweens(trigger);
    engine::TweenScale(trigger, PRESSED_SCALE, PRESS_SECONDS);
    if (const auto image = GetComponent<engine::Image>()) engine::TweenAlpha(image, PRESSED_ALPHA, PRESS_SECONDS);
}

void Zorvan3D_SalvageWeaponUI::OnClickOnThisUI(bool isClickedFromUser, bool isActive) {
    // Restored before the drag check, or a card pressed at the start of a scroll would stay shrunk
    // and faded.
    engine::TweenScale(_eventTriggerSalvageSelectWeapon->Object(), 1.f, PRESS_SECONDS);
    if (const auto image = GetComponent<engine::Image>()) engine::TweenAlpha(image, 1.f, PRESS_SECONDS);
    // Relies on the release arriving before OnEndDrag, which clears mIsDrag; in the other order
    // the end of a scroll would count as a tap.
    if (!mIsDrag) SalvageWeaponClick(isClickedFromUser, isActive);
}

void Zorvan3D_SalvageWeaponUI::SalvageWeaponClick(bool isClickedFromUser, bool isActive) {
    if (!mStoredSalvageResource) return;
    if (mIsOnUseOnBackpack) {
        // The warning is placed at the card's screen point, so it is left out when there is no
        // main camera. The card is refused either way.
        if (engine::Camera::Main())
            Zorvan3D_WarningPopup::Show(EQUIPPED_REFUSAL, ScreenPointOf(Object()),
                                        Zorvan3D_WarningPopup::USUAL_FONT_SIZE, {0.f, 100.f}, 1.f);
        return;
    }
    const auto totals = engine::Find<Zorvan3D_SalvageResourceContainerUI>();
    const bool wasSelected = mIsSelectedSalvage;
    // A tap flips the selection, while a call from code sets it to isActive.
    mIsSelectedSalvage = isClickedFromUser ? !wasSelected : isActive;
    // Totals move only when the selection really changes. If a card worth 50 coins is already
    // selected, a call with false and true leaves it selected and the total at 50, not 100.
    if (totals && mIsSelectedSalvage != wasSelected) totals->Setup(*mStoredSalvageResource, mIsSelectedSalvage);
    ShowSelection();
}

void Zorvan3D_SalvageWeaponUI::ShowSelection() {
    SetShown(_iconSelectedImage, mIsSelectedSalvage);
    SetShown(_backgroundSelectedImage, mIsSelectedSalvage);
}

// The popup gives the card its list when it lays the card out.
void Zorvan3D_SalvageWeaponUI::OnBeginDrag(const engine::PointerEvent& event) {
    if (mScrollRect) mScrollRect->OnBeginDrag(event);
}

void Zorvan3D_SalvageWeaponUI::OnDrag(const engine::PointerEvent& event) {
    mIsDrag = true;
    if (mScrollRect) mScrollRect->OnDrag(event);
}

void Zorvan3D_SalvageWeaponUI::OnEndDrag(const engine::PointerEvent& event) {
    mIsDrag = false;
    if (mScrollRect) mScrollRect->OnEndDrag(event);
}

}  // namespace Zorvan3D::inline UI
