/*
 * Runs a small shop in which the player picks a number of slots with two buttons and pays for them
 * in rubies. Setup chooses the weapon or the gear list and reads its stored limit, and must run
 * before the buttons are used, as the later steps work from the fields it fills. Each tap changes
 * the pending count and redraws the three texts from it. Confirming pays first, then stores the
 * new limit, refreshes the other screens and closes the popup through the same path as the close
 * button.
 */
#include "home/item_popups/get_more_slots_popup.h"

#include <algorithm>

#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/payment.h"
#include "core/utils/texts.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"
#include "home/inventory/inventory_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/screen/refusal.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_GetMoreSlotsPopup);

namespace {

constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.1f;
constexpr float COUNTER_PULSE_SECONDS = 0.125f;
constexpr float CLOSE_PRESSED_SCALE = 0.8f;

// Grows the target and then shrinks it to its usual size. The second tween starts when the first
// completes, after this function has returned, so the lambda holds copies of the target and the
// time.
void Pulse(engine::Component& owner, engine::Ref<engine::SceneObject> target, float seconds) {
    engine::TweenScale(target, PULSE_SCALE, seconds).OnComplete(&owner, [target, seconds] {
        engine::TweenScale(target, 1.f, seconds);
    });
}

// Tweens want the scene object rather than the widget on it; the part must not be null, as it is
// dereferenced here.
engine::Ref<engine::SceneObject> ObjectOf(const auto& part) {
    return &part->Object();
}

}  // namespace

void Zorvan3D_GetMoreSlotsPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _eventTriggerButtonClose, _btnIncreaseSlotsWillBuy, _btnDecreaseSlotsWillBuy, _btnExpand,
                  _textCurrentSlots, _textAmountSlotsWillBeExpanded, _textAmountCurrenciesToBuy,
                  _layerGetMoreSlotsForWeapon, _layerGetMoreSlotsForGear, _expandSuccessAudioClip);
    // The audio clip is left out of this list, though it is a field like the others.
    fields.Need(_eventTriggerButtonClose, _btnIncreaseSlotsWillBuy, _btnDecreaseSlotsWillBuy, _btnExpand,
                _textCurrentSlots, _textAmountSlotsWillBeExpanded, _textAmountCurrenciesToBuy,
                _layerGetMoreSlotsForWeapon, _layerGetMoreSlotsForGear);
}

void Zorvan3D_GetMoreSlotsPopup::OnFirstFrame() {
    using namespace Zorvan3D_EventTriggerExtensions;
    _btnIncreaseSlotsWillBuy->OnClick().Add(this, [this] { OnChangeSlotsWillBuy(true); });
    _btnDecreaseSlotsWillBuy->OnClick().Add(this, [this] { OnChangeSlotsWillBuy(false); });
    OnClick(_btnExpand, this, &Zorvan3D_GetMoreSlotsPopup::OnConfirmToExpand);
    // The close button reacts in two steps: it shrinks on the press, and the popup closes on the
    // release.
    AddListener(_eventTriggerButtonClose, engine::PointerEventKind::Down, this,
                &Zorvan3D_GetMoreSlotsPopup::OnClose_Down);
    AddListener(_eventTriggerButtonClose, engine::PointerEventKind::Up, this, &Zorvan3D_GetMoreSlotsPopup::OnClose_Up);
}

void Zorvan3D_GetMoreSlotsPopup::OnEnable() {
    Zorvan3D_BasePopup::OnEnable();
    // The popup is hidden, not destroyed, when it closes, so a count left from the last visit is
    // dropped here.
    mAmountSlotsWillBuy = 0;
}

void Zorvan3D_GetMoreSlotsPopup::Setup(bool isGetSlotsForWeapons, int amountUsingSlots) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    SetShown(_layerGetMoreSlotsForWeapon, isGetSlotsForWeapons);
    SetShown(_layerGetMoreSlotsForGear, !isGetSlotsForWeapons);
    mAmountLimitSlots = isGetSlotsForWeapons ? save->GetAmountLimitSlotsForWeaponInventory()
                                             : save->GetAmountLimitSlotsForGearInventory();
    mIsGetSlotsForWeapons = isGetSlotsForWeapons;
    mAmountUsingSlots = amountUsingSlots;
    mAmountSlotsWillBuy = 0;
    // Runs last, as the texts are made from the limit, the used slots and the count set above.
    UpdateTexts();
}

void Zorvan3D_GetMoreSlotsPopup::OnChangeSlotsWillBuy(bool isIncrease) {
    const auto button = isIncrease ? _btnIncreaseSlotsWillBuy : _btnDecreaseSlotsWillBuy;
    if (isIncrease) {
        ++mAmountSlotsWillBuy;
        // The count may go up to the room left below the cap. With a limit of 148, two taps give
        // 2; a third makes 3, more than 150 - 148, so the count goes back to 2 and the warning
        // shows.
        if (mAmountSlotsWillBuy > MAX_SLOTS - mAmountLimitSlots) {
            // A limit stored above the cap leaves nothing to buy: never a count below 0, with a price below 0.
            mAmountSlotsWillBuy = std::max(MAX_SLOTS - mAmountLimitSlots, 0);
            ShowWarning(engine::Format("Maximum are {0} slots", MAX_SLOTS));
        }
    } else {
        mAmountSlotsWillBuy = std::max(mAmountSlotsWillBuy - 1, 0);
    }
    Pulse(*this, ObjectOf(_textCurrentSlots), COUNTER_PULSE_SECONDS);
    UpdateTexts();
    Pulse(*this, ObjectOf(button), PULSE_SECONDS);
}

// With 18 slots in use, a limit of 20 and 3 to buy, the texts read 18/23, +3 and a price of 3 * 45
// = 135.
void Zorvan3D_GetMoreSlotsPopup::UpdateTexts() {
    const int n = mAmountSlotsWillBuy;
    _textCurrentSlots->SetText(
        engine::Format("{}/<color=#FFFF00>{}</color>", mAmountUsingSlots, n + mAmountLimitSlots));
    _textAmountSlotsWillBeExpanded->SetText(engine::Format("Expand (<color=#FFFF00>+{}<color=#ffffff>)", n));
    _textAmountCurrenciesToBuy->SetText("<sprite=1> " + Zorvan3D_GameUtils::GetValueShowInUI(n * PRICE));
}

// Buying none still succeeds, as the player asked for it; it costs nothing and stores the same limit.
void Zorvan3D_GetMoreSlotsPopup::OnConfirmToExpand() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    Pulse(*this, ObjectOf(_btnExpand), PULSE_SECONDS);
    const int price = mAmountSlotsWillBuy * PRICE;
    // Payment comes before any change: when it fails, the refusal shows at the button, and the
    // limit, the count and the popup stay as they were.
    if (!Zorvan3D_GameUtils::TryToPay(Currentcy::Ruby, price)) {
        return ShowRefusalForResources(ScreenPointOf(_btnExpand->Object()));
    }
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(_expandSuccessAudioClip, Object().Position());
    const int limit = std::min(mAmountLimitSlots + mAmountSlotsWillBuy, MAX_SLOTS);
    if (mIsGetSlotsForWeapons) {
        save->UpdateAmountLimitSlotForWeaponInventory(limit, true);
    } else {
        save->UpdateAmountLimitSlotForGearInventory(limit, true);
    }
    // The popup's own copy follows the stored limit, so that the texts drawn below start from the
    // new figure.
    mAmountLimitSlots = limit;
    // The inventory may be absent and is then skipped. It is given the bought count, so this must
    // come before the count is reset.
    if (const auto inventory = engine::Find<Zorvan3D_InventoryUI>()) {
        inventory->UpdateTextAmountSlotsForWeaponInventory(mAmountSlotsWillBuy, true, true);
    }
    engine::Find<Zorvan3D_MainScreenUI>()->UpdateTextAmountCurrency(Currentcy::Ruby);
    mAmountSlotsWillBuy = 0;
    UpdateTexts();
    OnClose_Up();
}

void Zorvan3D_GetMoreSlotsPopup::ShowWarning(const std::string& warning) const {
    const engine::Vector3 point = ScreenPointOf(_btnExpand->Object());
    Zorvan3D_WarningPopup::Show(warning, point, Zorvan3D_WarningPopup::USUAL_FONT_SIZE, {0.f, 100.f}, 1.f);
}

void Zorvan3D_GetMoreSlotsPopup::OnClose_Down() {
    engine::TweenScale(ObjectOf(_eventTriggerButtonClose), CLOSE_PRESSED_SCALE, PULSE_SECONDS);
}

void Zorvan3D_GetMoreSlotsPopup::OnClose_Up() {
    // The object is switched off when the tween completes, so the popup stays active for another
    // 0.1 seconds.
    engine::TweenScale(ObjectOf(_eventTriggerButtonClose), 1.f, PULSE_SECONDS).OnComplete(this, [this] {
        Object().SetActive(false);
    });
}

}  // namespace Zorvan3D::inline UI
