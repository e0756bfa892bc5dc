#include "home/trial/replacing_trial_weapon.h"

#include "core/config/weapons/weapon_frame_configurations.h"
#include "core/flow/game_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "match/flow/gameplay_manager.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ReplacingTrialWeapon);

void Zorvan3D_ReplacingTrialWeapon::ChoosingWeaponButtonUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _usingWeaponButtonOrder, _buttonWeaponToReplace, _imageUsingWeaponForThisButtonOrder,
                  _imageFrame);
    fields.Need(_buttonWeaponToReplace, _imageUsingWeaponForThisButtonOrder, _imageFrame);
}

void Zorvan3D_ReplacingTrialWeapon::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _imgTrialWeaponIcon, _imgBackground, _listChoosingWeaponButtonUIs, _weaponFrameConfiguration,
                  _rtfmWeaponDetail);
    fields.Need(_imgTrialWeaponIcon, _imgBackground, _listChoosingWeaponButtonUIs, _weaponFrameConfiguration,
                _rtfmWeaponDetail);
}

void Zorvan3D_ReplacingTrialWeapon::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    for (const ChoosingWeaponButtonUI& entry : _listChoosingWeaponButtonUIs) {
        const engine::Ref<engine::Button> button = entry._buttonWeaponToReplace;
        const LoadoutButton slot = entry._usingWeaponButtonOrder;
        button->OnClick().Add(this, [this, button, slot] { OnReplaceWeapon(button->Object().Position(), slot); });
    }
    mOriginalScaleOfWeaponDetail = _rtfmWeaponDetail->Object().LocalScale();
    mOriginalAlphaOfBackground = _imgBackground->GetColor().a;
}

// The trial is paid for by now, so the back key may not drop it: only a slot lets the popup go.
void Zorvan3D_ReplacingTrialWeapon::OnEnable() {
    PlayEnableUISound();
    PushBackAction({this, [] {}});
}

void Zorvan3D_ReplacingTrialWeapon::Setup(engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations) {
    // Left open with no trial to place, the popup would hold the frozen match for good, the back key being barred.
    if (!weaponConfigurations) return OnClose();
    mTrialWeaponConfigurations = weaponConfigurations;
    mHasChosenSlot = false;
    _imgBackground->SetColor(_imgBackground->GetColor().WithAlpha(mOriginalAlphaOfBackground));
    UpdateChoosingWeaponButtonUI();
    _imgTrialWeaponIcon->SetSprite(weaponConfigurations->SpriteForWeaponIcon());
    PlaceWeaponDetail();
}

// The panel stands at the same share of the screen's height on every shape of screen. The height is the canvas's, in
// its own units: a count of pixels would move the panel with the screen's density, and agrees with it only on a
// screen as wide in pixels as the canvas's reference.
void Zorvan3D_ReplacingTrialWeapon::PlaceWeaponDetail() {
    // The popup lies on the canvas of the level's popups.
    const auto area = Object().GetComponentInParent<engine::Canvas>()->Object().GetComponent<engine::RectTransform>();
    const engine::Vector2 reference = engine::Canvas::REFERENCE_SIZE;
    _rtfmWeaponDetail->Object().SetLocalScale(mOriginalScaleOfWeaponDetail);
    _rtfmWeaponDetail->SetAnchoredPosition({0.f, reference.x * area->Size().y / (2.f * reference.y)});
}

void Zorvan3D_ReplacingTrialWeapon::UpdateChoosingWeaponButtonUI() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    for (const LoadoutButton slot : engine::ValuesOf<LoadoutButton>()) {
        for (const ChoosingWeaponButtonUI& entry : _listChoosingWeaponButtonUIs) {
            if (entry._usingWeaponButtonOrder != slot) continue;
            const Zorvan3D_WeaponInfo weapon = weapons->GetWeaponInfo(save->GetIdOfUsingWeapon(slot));
            if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(weapon)) continue;
            const auto& icon = entry._imageUsingWeaponForThisButtonOrder;
            icon->Object().SetActive(true);
            icon->SetSprite(weapon.WeaponConfiguration()->SpriteForWeaponIcon());
            entry._imageFrame->SetSprite(
                _weaponFrameConfiguration->GetFrameWeapon(weapon.WeaponConfiguration()->AmountStars()));
        }
    }
    for (const ChoosingWeaponButtonUI& entry : _listChoosingWeaponButtonUIs) Wobble(entry._buttonWeaponToReplace);
}

void Zorvan3D_ReplacingTrialWeapon::Wobble(engine::Ref<engine::Button> button) {
    engine::SceneObject& tile = button->Object();
    engine::KillTweens(tile);
    engine::TweenLocalRotation(tile, {0.f, 0.f, -WOBBLE_DEGREES}, WOBBLE_SECONDS).RealTime().OnComplete(this, [button] {
        engine::TweenLocalRotation(button->Object(), {0.f, 0.f, WOBBLE_DEGREES}, WOBBLE_SECONDS)
            .Loops(engine::ENDLESS, engine::LoopKind::Yoyo)
            .RealTime();
    });
}

// A second weapon made here would stay owned for good, so later taps are ignored.
void Zorvan3D_ReplacingTrialWeapon::OnReplaceWeapon(engine::Vector3 positionOfChoosingWeaponButtonUI,
                                                    LoadoutButton usingLoadoutOrder) {
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto game = Zorvan3D_GameManager::Instance;
    if (mHasChosenSlot || !weapons || !save || !game || !mTrialWeaponConfigurations) return;
    mHasChosenSlot = true;

    const Zorvan3D_WeaponConfigurations& weapon = *mTrialWeaponConfigurations;
    const std::string id = weapons->SetupForWeaponJustOwned(mTrialWeaponConfigurations);
    if (!id.empty()) {
        save->UpdateTrialWeapon(id, save->GetSecurityCompareValueInRuntimeFor_OwnWeapon());
        game->SetUsingLoadoutForTrialWeapon(usingLoadoutOrder);
        game->SetTrialWeaponInfo({id, mTrialWeaponConfigurations});
        game->SetIsUsingTrialWeapon(true);
    }
    const auto hub = Zorvan3D_GameplayManager::Instance;
    hub->UpdateLoadoutButtonIcon(usingLoadoutOrder, weapon.SpriteForWeaponIcon(), weapon.AmountStars());
    hub->SetupTrialWeapon(usingLoadoutOrder, id);
    DoAnimationWhileReplacing(positionOfChoosingWeaponButtonUI);
}

void Zorvan3D_ReplacingTrialWeapon::DoAnimationWhileReplacing(engine::Vector3 positionOfChoosingWeaponButtonUI) {
    engine::TweenAlpha(_imgBackground, 0.f, REPLACING_SECONDS).RealTime();
    engine::SceneObject& panel = _rtfmWeaponDetail->Object();
    engine::TweenPosition(panel, positionOfChoosingWeaponButtonUI, REPLACING_SECONDS)
        .RealTime()
        .OnComplete(this, &Zorvan3D_ReplacingTrialWeapon::OnClose);
    engine::TweenScale(panel, panel.LocalScale() * 0.5f, REPLACING_SECONDS).RealTime();
}

// Whoever asked, the match goes on: without a slot chosen it goes on without the trial.
void Zorvan3D_ReplacingTrialWeapon::OnClose() {
    ResumeFight();
    for (const ChoosingWeaponButtonUI& entry : _listChoosingWeaponButtonUIs) {
        engine::SceneObject& tile = entry._buttonWeaponToReplace->Object();
        engine::CompleteTweens(tile);
        tile.SetLocalEulerAngles({});
    }
    engine::CompleteTweens(_imgBackground);
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
