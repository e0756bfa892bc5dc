#include "ui/widgets/close_ui_if_click_outside_ui.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/graphic.h"
#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_CloseUIIfClickOutsideUI);

// A touch on something drawn over the popup, such as a popup opened from it, is not outside it.
void Zorvan3D_CloseUIIfClickOutsideUI::PointerDown(engine::Vector2 touchPosition) {
    const auto area = GetComponent<engine::Collider2D>();
    if (!area || area->Covers(touchPosition)) return;
    const auto popup = Object().GetComponentInParent<Zorvan3D_BasePopup>(engine::Inactive::Include);
    const auto touched = engine::Canvas::HitAt(touchPosition);
    if (touched && !touched->Object().IsInside(popup ? popup->Object() : Object())) return;
    CloseUI();
}

// It may lie on a panel inside the popup: hiding that panel alone would leave the popup open and empty, holding its
// back-key entry, so the popup that holds it is closed instead.
void Zorvan3D_CloseUIIfClickOutsideUI::CloseUI() {
    if (const auto popup = Object().GetComponentInParent<Zorvan3D_BasePopup>(engine::Inactive::Include)) {
        popup->OnClose();
    } else {
        Object().SetActive(false);
    }
}

void Zorvan3D_CloseUIIfClickOutsideUI::OnEnable() {
    mIsAllowToCheckForClickOutsideUI = false;
    CallAfter(_waitDurationsToCheckForClickOutsideUI, [this] { mIsAllowToCheckForClickOutsideUI = true; });
}

void Zorvan3D_CloseUIIfClickOutsideUI::OnFrame() {
    if (!mIsAllowToCheckForClickOutsideUI) return;
    const auto touch = engine::Input::FirstTouch();
    if (touch && touch->phase == engine::TouchPhase::Began) PointerDown(touch->position);
}

}  // namespace Zorvan3D::inline UI
