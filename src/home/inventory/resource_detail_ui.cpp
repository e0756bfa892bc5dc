/*
 * Shows the amount of one currency on a tile and turns a tap into the popup that describes it. The
 * tile's event trigger reports press, release and click, while drags reach the tile itself and go
 * on to the list and pager found on the first frame. Both paths meet in one flag, which keeps a
 * click during a drag from opening the popup.
 */
#include "home/inventory/resource_detail_ui.h"

#include "core/utils/texts.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/inventory/item_press.h"
#include "home/screen/allow_scrolling_main_screen_uis.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/resource_detail_popup.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/header_ui.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ResourceDetailUI);

void Zorvan3D_ResourceDetailUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyKind, _eventTriggerShowResourceDetailUI, _textAmountResources,
                  _audioClipForClicking);
    // The trigger is not required, because Trigger() falls back to the one on the tile itself.
    fields.Need(_textAmountResources);
}

engine::Ref<engine::EventTrigger> Zorvan3D_ResourceDetailUI::Trigger() const {
    return _eventTriggerShowResourceDetailUI ? _eventTriggerShowResourceDetailUI : GetComponent<engine::EventTrigger>();
}

void Zorvan3D_ResourceDetailUI::OnCreate() {
    Zorvan3D_EventTriggerExtensions::AddPressAndClickListeners(
        Trigger(), this, &Zorvan3D_ResourceDetailUI::OnRunAnimation_PointerDown,
        &Zorvan3D_ResourceDetailUI::OnRunAnimation_PointerUp, &Zorvan3D_ResourceDetailUI::OnShowDetailResourcePopup);
}

void Zorvan3D_ResourceDetailUI::OnFirstFrame() {
    // The search starts at the parent. The pager link is looked for on the list's own object, so a
    // tile outside a list has neither, and ForwardDrag skips both.
    if (const auto parent = Object().Parent()) mScrollView = parent->GetComponentInParent<engine::ScrollView>();
    if (mScrollView) mAllowScrollingMainScreenUIs = mScrollView->GetComponent<Zorvan3D_AllowScrollingMainScreenUIs>();
}

void Zorvan3D_ResourceDetailUI::Setup(int amountResources) {
    _textAmountResources->SetText(Zorvan3D_GameUtils::GetValueShowInUI(amountResources));
}

void Zorvan3D_ResourceDetailUI::OnShowDetailResourcePopup() {
    // A finger that scrolls the list may also end in a click, which must not open the popup before
    // OnEndDrag has cleared the flag.
    if (mIsDragging) return;
    const auto popup = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ResourceDetailPopup>();
    if (!popup) return;  // already showing
    popup->SetupResourcePopup(_currencyKind);
    engine::Find<Zorvan3D_HeaderUI>()->ChangeRenderModeCanvasHeader(false);
}

void Zorvan3D_ResourceDetailUI::OnRunAnimation_PointerDown() {
    // The sound comes from the tile's position, but what shrinks is the trigger's object, which
    // may be a child of the tile.
    PressItem(Object(), &Trigger()->Object(), _audioClipForClicking);
}

void Zorvan3D_ResourceDetailUI::OnRunAnimation_PointerUp() {
    ReleaseItem(&Trigger()->Object());
}

void Zorvan3D_ResourceDetailUI::OnBeginDrag(const engine::PointerEvent& event) {
    mIsDragging = true;
    ForwardDrag(DragPhase::Begin, event, mScrollView, mAllowScrollingMainScreenUIs);
}

void Zorvan3D_ResourceDetailUI::OnDrag(const engine::PointerEvent& event) {
    ForwardDrag(DragPhase::Move, event, mScrollView, mAllowScrollingMainScreenUIs);
}

void Zorvan3D_ResourceDetailUI::OnEndDrag(const engine::PointerEvent& event) {
    mIsDragging = false;
    ForwardDrag(DragPhase::End, event, mScrollView, mAllowScrollingMainScreenUIs);
}

}  // namespace Zorvan3D::inline UI
