/*
 * Plays the show and hide animations of the header's hints. On the first frame each button's
 * trigger gets a click listener that carries the button's kind. A click runs OnShowHintHeader,
 * which hides the hint remembered in mKindHeaderButton and then shows the clicked one; both steps
 * end in PlayHints. The raycast block and the canvas mode are switched separately and touch no
 * hint.
 */
#include "ui/widgets/header_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr auto HEADER_DIALOG_SHOW = "HeaderDialogShow";
constexpr auto HEADER_DIALOG_HIDE = "HeaderDialogHide";

}  // namespace

ENGINE_REGISTER(Zorvan3D_HeaderUI);

void Zorvan3D_HeaderUI::HeaderButton::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _kindHeaderButton, _eventTriggerShowHintHeader, _animatorShowHintHeader);
    fields.Need(_eventTriggerShowHintHeader, _animatorShowHintHeader);
}

void Zorvan3D_HeaderUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _headerButtons, _blockHeaderTfm, _canvasPriority1);
    fields.Need(_headerButtons, _canvasPriority1);
}

void Zorvan3D_HeaderUI::OnShowHintHeader(KindHeaderButton kindHeader) {
    // The exchange stores the new kind and hands the old one to the hide. After Exp, a click on
    // Coin hides Exp and shows Coin; a second click on Coin hides and shows Coin again, so it does
    // not close it.
    OnHideHintHeader(std::exchange(mKindHeaderButton, kindHeader));
    PlayHints(kindHeader, true);
}

void Zorvan3D_HeaderUI::OnHideHintHeader(KindHeaderButton kindHeader) {
    PlayHints(kindHeader, false);
}

void Zorvan3D_HeaderUI::ShowBlockRaycastHeader(bool isShow) {
    SetShown(_blockHeaderTfm, isShow);
}

void Zorvan3D_HeaderUI::ChangeRenderModeCanvasHeader(bool isOverlayMode) {
    _canvasPriority1->SetMode(isOverlayMode ? engine::CanvasMode::Overlay : engine::CanvasMode::Camera);
}

void Zorvan3D_HeaderUI::RegisterListener() {
    for (const HeaderButton& button : _headerButtons) {
        // The kind is copied into the listener, which therefore holds no reference into
        // _headerButtons.
        const auto show = [kind = button._kindHeaderButton](Zorvan3D_HeaderUI* header) {
            header->OnShowHintHeader(kind);
        };
        Zorvan3D_EventTriggerExtensions::AddListener(button._eventTriggerShowHintHeader,
                                                     engine::PointerEventKind::Click, this, show);
    }
}

void Zorvan3D_HeaderUI::PlayHints(KindHeaderButton kind, bool isShow) {
    for (const HeaderButton& button : _headerButtons) {
        const auto hint = button._animatorShowHintHeader;
        if (button._kindHeaderButton != kind) continue;
        // Only a show activates the object, and does so before Play. A hide leaves it active.
        if (isShow) SetShown(hint, true);
        hint->Play(isShow ? HEADER_DIALOG_SHOW : HEADER_DIALOG_HIDE);
        hint->SetEnabled(true);
    }
}

}  // namespace Zorvan3D::inline UI
