/*
 * Runs one hero card: its look when locked or chosen, the delayed choice after a press, and the
 * passing on of drags. A press starts a routine that waits, gives up if a drag is under way, and
 * otherwise tells the hero and inventory screens. ShowSelectedTfm starts the size tweens and opens
 * a short window in which OnFrame rebuilds the parent's layout. SetupDetailHero has to come before
 * a press, since the routine reports the index and ID it stored.
 */
#include "home/heroes/detail_hero_ui.h"

#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "home/heroes/heroes_ui.h"
#include "home/inventory/inventory_ui.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_DetailHeroUI);

namespace {

constexpr float SELECT_SECONDS = 0.25f;
// Should not be shorter than the tweens, or the row would stop following the card before it has
// its final size.
constexpr float LAYOUT_WINDOW_SECONDS = 0.25f;
constexpr float SELECTED_FRAME_Y = -6.f;
constexpr float SELECTED_AVATAR_SCALE = 1.2f;
constexpr float UNSELECTED_AVATAR_SCALE = 0.7f;
const engine::Vector2 SELECTED_CARD_SIZE{185.f, 132.f};
const engine::Vector2 UNSELECTED_CARD_SIZE{185.f, 96.f};

}  // namespace

void Zorvan3D_DetailHeroUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _agentFrame, _selectedAgentEventTrigger, _selectedAgentColor, _unselectedAgentColor,
                  _heroAvatarImage, _lockIconTfm, _audioClipSelectingAndReady);
    fields.Need(_agentFrame, _selectedAgentEventTrigger, _heroAvatarImage, _lockIconTfm);
}

// The parent and the scroll view may be missing, so their later uses are guarded.
void Zorvan3D_DetailHeroUI::OnCreate() {
    mRect = GetComponent<engine::RectTransform>();
    if (const auto parent = Object().Parent()) mParentRect = parent->GetComponent<engine::RectTransform>();
    // A drag that starts on a card scrolls the page that the row lies on, as one anywhere else on it does.
    mScrollRect = Object().GetComponentInParent<engine::ScrollView>();
}

void Zorvan3D_DetailHeroUI::OnFirstFrame() {
    Zorvan3D_EventTriggerExtensions::AddListener(_selectedAgentEventTrigger, engine::PointerEventKind::Down, this,
                                                 &Zorvan3D_DetailHeroUI::SelectedThisHero);
}

// The row's layout follows the frame while it grows.
void Zorvan3D_DetailHeroUI::OnFrame() {
    if (!mIsUpdateLayoutGroup) return;
    mCountTimeUpdateLayoutGroup += engine::Time::Delta();
    // Rebuilds before looking at the clock, so the frame that passes the limit is still laid out.
    // With frames of 0.1 seconds the row is rebuilt three times, the last at 0.3.
    if (mParentRect) engine::Layout::RebuildNow(mParentRect->Object());
    if (mCountTimeUpdateLayoutGroup >= LAYOUT_WINDOW_SECONDS) mIsUpdateLayoutGroup = false;
}

// Paints an unlocked avatar in full colour whether or not the card is chosen. ShowSelectedTfm
// reads the flag stored here, so call it afterwards to dim a card that is not chosen.
void Zorvan3D_DetailHeroUI::SetupUnlockHero(bool isUnlock) {
    _heroAvatarImage->SetColor(isUnlock ? mUnlockColor : mLockColor);
    SetShown(_lockIconTfm, !isUnlock);
    mIsUnlock = isUnlock;
}

void Zorvan3D_DetailHeroUI::SetupDetailHero(int indexHero, const std::string& heroID) {
    mIndexHero = indexHero;
    mHeroID = heroID;
}

void Zorvan3D_DetailHeroUI::ShowSelectedTfm(bool isShow) {
    // OutBack runs a little past the target and then settles, so sizes briefly exceed their final
    // values.
    constexpr auto EASE = engine::Easing::OutBack;
    _agentFrame->SetColor(isShow ? _selectedAgentColor : _unselectedAgentColor);
    const auto frame = _agentFrame->Object().GetComponent<engine::RectTransform>();
    engine::TweenSizeDelta(frame, isShow ? mSelectedSize : mUnselectedSize, SELECT_SECONDS).Ease(EASE);
    engine::TweenLocalPosition(&_agentFrame->Object(), engine::Axis::Y, isShow ? SELECTED_FRAME_Y : 0.f, SELECT_SECONDS)
        .Ease(EASE);
    // Choosing a card opens the layout window from zero; unchoosing it closes a window that is
    // still open.
    mIsUpdateLayoutGroup = isShow;
    mCountTimeUpdateLayoutGroup = 0.f;
    if (mRect)
        engine::TweenSizeDelta(mRect, isShow ? SELECTED_CARD_SIZE : UNSELECTED_CARD_SIZE, SELECT_SECONDS).Ease(EASE);
    engine::TweenScale(&_heroAvatarImage->Object(), isShow ? SELECTED_AVATAR_SCALE : UNSELECTED_AVATAR_SCALE,
                       SELECT_SECONDS)
        .Ease(EASE);
    // An owned hero that is not chosen gets the same grey as a locked one, and the lock icon tells
    // them apart. A locked avatar stays grey even when chosen.
    if (mIsUnlock) _heroAvatarImage->SetColor(isShow ? mUnlockColor : mLockColor);
}

// The choice waits because a press may turn out to be the start of a drag, which is known only
// after the finger has moved. A drag still running when the delay ends drops the choice.
engine::Routine Zorvan3D_DetailHeroUI::SelectAfterDelay() {
    co_await engine::Seconds(SELECTION_DELAY);
    if (mIsDragging) co_return;
    // Both screens are looked up after the wait, and one that is not found is passed over.
    if (const auto heroes = engine::Find<Zorvan3D_HeroesUI>())
        heroes->SelectHeroFromInventoryUI(mIndexHero, mHeroID, false);
    if (const auto inventory = engine::Find<Zorvan3D_InventoryUI>())
        inventory->SetupEquippedWeaponForTotalCPEffect(true);
    // A locked hero can be chosen and looked at, but makes no sound.
    if (!mHeroID.empty() && Zorvan3D_SaveAndLoadDataManager::Instance->HasOwnedHero(mHeroID)) {
        PlaySelectingReadyHeroSound();
    }
}

void Zorvan3D_DetailHeroUI::PlaySelectingReadyHeroSound() {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(_audioClipSelectingAndReady, Object().Position(), 1.f);
}

// A card that lies in no list keeps its drags.
void Zorvan3D_DetailHeroUI::OnBeginDrag(const engine::PointerEvent& event) {
    if (mScrollRect) mScrollRect->OnBeginDrag(event);
}

// Movement sets the flag that SelectAfterDelay checks, even when the card has no scroll view to
// pass the drag to.
void Zorvan3D_DetailHeroUI::OnDrag(const engine::PointerEvent& event) {
    mIsDragging = true;
    if (mScrollRect) mScrollRect->OnDrag(event);
}

void Zorvan3D_DetailHeroUI::OnEndDrag(const engine::PointerEvent& event) {
    mIsDragging = false;
    if (mScrollRect) mScrollRect->OnEndDrag(event);
}

}  // namespace Zorvan3D::inline UI
