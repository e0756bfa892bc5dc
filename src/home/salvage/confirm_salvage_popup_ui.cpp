/*
 * Stands between a request to salvage and the salvage itself. Setup either runs the callback at
 * once, when there is nothing to warn about, or shows the popup, lays out the warnings that apply
 * and keeps the callback. Yes runs the kept callback and closes; No closes without running it.
 */
#include "home/salvage/confirm_salvage_popup_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

// How far below the groups above it each part's centre sits.
constexpr float SEPARATOR_DROP = 20.f;
constexpr float UPGRADED_GROUP_DROP = 56.f;
constexpr float BUTTON_ROW_DROP = 75.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_ConfirmSalvagePopupUI);

void Zorvan3D_ConfirmSalvagePopupUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _confirmYesBtn, _confirmNoBtn, _tfmHighRarityGunSelected, _tfmHorizontal,
                  _tfmUpgradeGunSelected, _rectTfmContainer, _rectTfmConfirmYesNo);
    fields.Need(_confirmYesBtn, _confirmNoBtn, _tfmHighRarityGunSelected, _tfmHorizontal, _tfmUpgradeGunSelected,
                _rectTfmContainer, _rectTfmConfirmYesNo);
}

void Zorvan3D_ConfirmSalvagePopupUI::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_confirmNoBtn, this, &Zorvan3D_ConfirmSalvagePopupUI::OnClose);
    OnClick(_confirmYesBtn, this, &Zorvan3D_ConfirmSalvagePopupUI::OnYes);
}

void Zorvan3D_ConfirmSalvagePopupUI::Setup(bool isHighRarityGunSelected, bool upgradedGunSelected,
                                           engine::Callback<> callback) {
    // With no warning to give, the popup isn't shown and the callback runs before Setup returns.
    if (!isHighRarityGunSelected && !upgradedGunSelected) return callback();
    Object().SetActive(true);
    Layout(isHighRarityGunSelected, upgradedGunSelected);
    mCallback = std::move(callback);
}

// The body grows by each warning that shows, downwards from the top of the screen.
void Zorvan3D_ConfirmSalvagePopupUI::Layout(bool isHighRarity, bool isUpgraded) {
    SetShown(_tfmHighRarityGunSelected, isHighRarity);
    SetShown(_tfmUpgradeGunSelected, isUpgraded);
    // The separator divides the two warnings, so it shows only when both do.
    SetShown(_tfmHorizontal, isHighRarity && isUpgraded);
    // The running height is the bottom edge of what is placed so far; positions are negative
    // because y points up. With both warnings the parts sit at -120, -340, -416 and -547, and the
    // body ends 622 high; with the upgrade warning alone they sit at -176 and -307, and it ends
    // 382 high.
    float height = OFFSET_HEIGHT;
    if (isHighRarity) {
        _tfmHighRarityGunSelected->SetAnchoredPosition({_tfmHighRarityGunSelected->AnchoredPosition().x, -height});
        height += HIGH_RARIRT_GUN_GROUP_HEIGHT;
    }
    if (isHighRarity && isUpgraded) {
        _tfmHorizontal->SetAnchoredPosition({_tfmHorizontal->AnchoredPosition().x, -height - SEPARATOR_DROP});
        height += HORIZONTAL_HEIGHT;
    }
    if (isUpgraded) {
        _tfmUpgradeGunSelected->SetAnchoredPosition(
            {_tfmUpgradeGunSelected->AnchoredPosition().x, -height - UPGRADED_GROUP_DROP});
        height += UPGRADED_GUN_GROUP_HEIGHT;
    }
    _rectTfmConfirmYesNo->SetAnchoredPosition({_rectTfmConfirmYesNo->AnchoredPosition().x, -height - BUTTON_ROW_DROP});
    height += CONFIRM_YES_NO_HEIGHT;
    _rectTfmContainer->SetSize({_rectTfmContainer->Size().x, height});
    _rectTfmContainer->SetAnchoredPosition({0.f, height / 2.f});
}

void Zorvan3D_ConfirmSalvagePopupUI::OnYes() {
    // The member is emptied before the call, so a callback stored during the call would not be
    // wiped afterwards.
    const engine::Callback<> callback = std::exchange(mCallback, nullptr);
    callback();
    OnClose();
}

}  // namespace Zorvan3D::inline UI
