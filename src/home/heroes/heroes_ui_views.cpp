// Choosing heroes, placing their models, and the two views of the screen.

#include <utility>

#include "core/config/heroes/heroes_manager.h"
#include "core/flow/backbutton_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "home/heroes/detail_hero_ui.h"
#include "home/heroes/hero_show_on_ui.h"
#include "home/heroes/heroes_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/screen/main_screen_ui.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float RENDER_MOVE_SECONDS = 0.25f;
constexpr float SWITCH_GUARD_SECONDS = 0.75f;
constexpr float SWITCH_PULL = 0.1f;   // of the way from the frame to the card left
constexpr float SWITCH_PUSH = 0.03f;  // of the way from the card chosen to the frame
const engine::Vector3 MODEL_FACING{0.f, -180.f, 0.f};

void HideBanner(bool isHidden) {
    const auto adverts = Zorvan3D_AdsManager::Instance;
    if (!adverts) return;
    if (isHidden) {
        adverts->HideBannerAds(EndPoint::HOME_BANNER);
    } else {
        adverts->ShowBannerAds(EndPoint::HOME_BANNER);
    }
}

}  // namespace

void Zorvan3D_HeroesUI::PlaceModelInFrame(int index) {
    const auto model = ModelAt(index);
    if (!model) return;  // no hero is selected yet
    auto& object = model->Object();
    object.SetActive(true);
    object.AttachTo(&_rtfmHeroShowOnUI_0->Object());
    object.SetLocalScale(engine::Vector3(ORIGIN_SCALE));
    object.SetLocalPosition({});
    object.SetLocalEulerAngles(MODEL_FACING);
}

void Zorvan3D_HeroesUI::SelectHeroFromInventoryUI(int indexHero, const std::string& heroID, bool isChangeImmediately) {
    mIsUnlock = IsOwnedOrDefault(indexHero);
    SetupDataHeroShowOnDetailHeroAndUpgradeUI(indexHero, heroID, false, false);

    ChangeHeroOnInventory(ModelAt(indexHero));
    for (const HeroShowOnUI& entry : _heroShowOnUI) SetShown(entry._heroShowOnUIView, false);

    _renderHeroTfm->SetActive(true);
    _renderHeroTfm->SetParent(&_agentTfm->Object());
    engine::TweenLocalPosition(_renderHeroTfm, {}, RENDER_MOVE_SECONDS);
    PlaceModelInFrame(indexHero);
    _rtfmHeroShowOnUI_0->Object().SetLocalScale(engine::Vector3(1.f));
    _rtfmHeroShowOnUI_1->Object().SetLocalScale(engine::Vector3(1.f));
    if (!isChangeImmediately) {
        if (!rendereroSequence.IsRunning() && indexHero != mLastSelectedIndexHeroFromInventory) {
            PlaySwitchAnimation(indexHero);
        }
        mLastSelectedIndexHeroFromInventory = indexHero;
    }

    SetShown(_upgradeButton, mIsUnlock);
    SetShown(_infoHeroButton, !mIsUnlock);
    ShowPurchaseButtons();
    if (const auto holder = ModelOnShow()) holder->SetupEquippedWeapon(mWeaponConfigurations);
}

// The model's hero is selected, and viewed as a locked hero unless it is owned, when it becomes the one in use.
void Zorvan3D_HeroesUI::ChangeHeroOnInventory(engine::Ref<Zorvan3D_HeroShowOnUI> model) {
    const auto entry = std::ranges::find(_heroShowOnUI, model, &HeroShowOnUI::_heroShowOnUIView);
    if (!model || entry == _heroShowOnUI.end()) return;
    mSelectectedHeroID = entry->_idHero;
    mIndexViewHero = static_cast<int>(entry - _heroShowOnUI.begin());
    mViewLockedHero = true;
    if (Zorvan3D_SaveAndLoadDataManager::Instance->HasOwnedHero(mSelectectedHeroID)) {
        Zorvan3D_SaveAndLoadDataManager::Instance->UpdateUsingHero(mSelectectedHeroID);
        mViewLockedHero = false;
    }
}

// The frame behind dips towards the card left, the front frame leans away from the card chosen, and both return.
void Zorvan3D_HeroesUI::PlaySwitchAnimation(int index) {
    const auto previous = CardAt(mLastSelectedIndexHeroFromInventory);
    const auto chosen = CardAt(index);
    if (!previous || !chosen) return;
    auto& frame0 = _rtfmHeroShowOnUI_0->Object();
    auto& frame1 = _rtfmHeroShowOnUI_1->Object();
    const engine::Vector3 frame0Local = frame0.LocalPosition();
    const engine::Vector3 frame1Local = frame1.LocalPosition();
    const engine::Vector3 from0 = frame0.Position();
    const engine::Vector3 from1 = frame1.Position();

    engine::Sequence(&frame1)
        .Append(engine::TweenScale(&frame1, 0.9f, FADE_TIME_APPEAR))
        .Append(engine::TweenScale(&frame1, 1.f, TIME_DISAPPEAR));
    engine::Sequence(&frame1).Append(engine::TweenPosition(
        &frame1, from1 + (previous->Object().Position() - from1) * SWITCH_PULL, SCALE_TIME_APPEAR));
    engine::Sequence(&frame0)
        .AppendInterval(TIME_DISAPPEAR)
        .Append(engine::TweenScale(&frame0, SCALE_FACTOR_APPEAR, SCALE_TIME_APPEAR))
        .Append(engine::TweenScale(&frame0, 1.f, FADE_TIME_APPEAR_2));
    engine::Sequence(&frame0)
        .AppendInterval(TIME_DISAPPEAR)
        .Append(engine::TweenPosition(&frame0, from0 + (from0 - chosen->Object().Position()) * SWITCH_PUSH,
                                      SCALE_TIME_APPEAR))
        .Append(engine::TweenLocalPosition(&frame0, frame0Local, FADE_TIME_DISAPPEAR));
    rendereroSequence =
        engine::Sequence(this)
            .AppendInterval(SWITCH_GUARD_SECONDS)
            .AppendCallback(this, [this, frame0Local, frame1Local] { EndSwitchAnimation(frame0Local, frame1Local); });
}

void Zorvan3D_HeroesUI::EndSwitchAnimation(engine::Vector3 frame0Local, engine::Vector3 frame1Local) {
    rendereroSequence = {};
    PlaceModelInFrame(mLastSelectedIndexHeroFromInventory);
    _rtfmHeroShowOnUI_0->Object().SetLocalPosition(frame0Local);
    _rtfmHeroShowOnUI_1->Object().SetLocalPosition(frame1Local);
}

// The switch's last steps bring the frames back to their inventory size and places; left to run under a view that
// opens meanwhile, they would shrink the hero that the view has just enlarged.
void Zorvan3D_HeroesUI::FinishSwitchAnimation() {
    if (!rendereroSequence.IsRunning()) return;
    engine::CompleteTweens(&_rtfmHeroShowOnUI_0->Object());
    engine::CompleteTweens(&_rtfmHeroShowOnUI_1->Object());
    rendereroSequence.Complete();
}

engine::Ref<Zorvan3D_HeroShowOnUI> Zorvan3D_HeroesUI::GetUsedHero(bool isUsingSelectedHero) {
    mSelectectedHeroID = Zorvan3D_SaveAndLoadDataManager::Instance->GetIDOfUsingHero();
    if (mSelectectedHeroID.empty()) {
        mSelectectedHeroID = DEFAULT_HERO_ID;
        Zorvan3D_SaveAndLoadDataManager::Instance->UpdateUsingHero(mSelectectedHeroID);
    }
    for (const HeroShowOnUI& entry : _heroShowOnUI) {
        const bool isViewed = !isUsingSelectedHero && mIndexViewHero != -1 && entry._idHero == mViewHeroID;
        if (isViewed || entry._idHero == mSelectectedHeroID) return entry._heroShowOnUIView;
    }
    return nullptr;
}

// The locked hero on view when there is one. After an unlock the view stays "locked" while an ability panel may have
// cleared the viewed index, so the selected hero stands in then.
engine::Ref<Zorvan3D_HeroShowOnUI> Zorvan3D_HeroesUI::ModelOnShow() const {
    if (mViewLockedHero && ModelAt(mIndexViewHero)) return ModelAt(mIndexViewHero);
    return ModelAt(mIndexSelectedHero);
}

// The locked hero on view, or else the hero in use, selected without the switch animation.
engine::Ref<Zorvan3D_HeroShowOnUI> Zorvan3D_HeroesUI::SelectHolderAtOnce() {
    if (mViewLockedHero && ModelAt(mIndexViewHero)) {
        const int position = mIndexViewHero;
        SelectHeroFromInventoryUI(position, _heroShowOnUI[static_cast<std::size_t>(position)]._idHero, true);
        return ModelAt(position);
    }
    const auto holder = GetUsedHero(true);
    const std::string heroID = mSelectectedHeroID;
    SelectHeroFromInventoryUI(GetIndexHero(heroID), heroID, true);
    return holder;
}

void Zorvan3D_HeroesUI::SetupMultipleHeroOnInventory(engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations) {
    if (weaponConfigurations) mWeaponConfigurations = weaponConfigurations;
    for (int i = 0; i < static_cast<int>(_heroShowOnUI.size()); ++i) {
        if (const auto model = ModelAt(i)) {
            model->Object().SetActive(false);
            model->ChangeToUnlockMaterial(IsOwnedOrDefault(i));
        }
    }
    const auto holder = SelectHolderAtOnce();
    if (holder) holder->SetupEquippedWeapon(mWeaponConfigurations);
}

void Zorvan3D_HeroesUI::PerformAnimationForShowOffGear() {
    const auto holder = SelectHolderAtOnce();
    if (holder) holder->SetupLocalTransformForWeapon(WeaponShowOffAnimationState::ShowOffGear);
}

void Zorvan3D_HeroesUI::OnPointerDown_ShowUpgradeHeroUI() {
    auto& frame = *_rtfmHeroShowOnUI_0;
    const engine::Vector2 pivot{0.5f, 0.f};
    const engine::Vector2 shift = (pivot - frame.Pivot()) * frame.Size();
    frame.SetPivot(pivot);
    frame.SetAnchoredPosition(frame.AnchoredPosition() + shift);
    InventoryUI().OnShowDetailHero();
}

// The view covers the page, the tabs and the banner, however it is opened: the unlock show opens it too.
void Zorvan3D_HeroesUI::ShowDetailHero() {
    FinishSwitchAnimation();
    MainScreenUI().EnableAndDesableBottomUI(false);
    HideBanner(true);
    Setup();
    const int index = mViewLockedHero && ModelAt(mIndexViewHero) ? mIndexViewHero : mIndexSelectedHero;
    SetupDataHeroShowOnDetailHeroAndUpgradeUI(index, mSelectectedHeroID, mViewLockedHero, false);
    PlaceModelInFrame(index);
    _renderHeroTfm->SetParent(_heroOnUpgradeUITfm);
    engine::TweenLocalPosition(_renderHeroTfm, {}, RENDER_MOVE_SECONDS);
    engine::TweenScale(&_rtfmHeroShowOnUI_0->Object(), HERO_SCALE_SIZE_UPGRADING_UI, RENDER_MOVE_SECONDS);
    SetupEnableForSwichHeroOnInventory(false);
    SetShown(_upgradeHeroTopUITfm, true);
    SetShown(_upgradeHeroBottomUITfm, true);
    ResetMilestoneScroll();
    ShowPurchaseButtons();
    // The unlock show opens the view again over itself, and a second entry would make the back key close it twice.
    const bool wasOpen = std::exchange(mIsOpeningHeroesUI, true);
    if (!wasOpen) {
        Zorvan3D_BackbuttonManager::Instance->PushAction(
            {std::string(Class().name), {this, &Zorvan3D_HeroesUI::OnClose}});
    }
}

void Zorvan3D_HeroesUI::ResetMilestoneScroll() {
    _heroesABScrollView->StopMovement();
    _heroesABScrollView->SetHorizontalPosition(0.f);
}

void Zorvan3D_HeroesUI::ChangeHeroShowOnUI(bool isIncrease) {
    const int count = HeroCount();
    if (count == 0 || static_cast<int>(_detailHeroUI.size()) < count) return;
    ResetMilestoneScroll();
    const int start = mIndexViewHero != -1 ? mIndexViewHero : mIndexSelectedHero;
    const int index = ((isIncrease ? start + 1 : start - 1) % count + count) % count;
    mIndexViewHero = index;
    mIsUnlock = IsOwnedOrDefault(index);
    const std::string heroID = ConfigurationAt(index)->HeroID();
    mViewHeroID = heroID;
    mIsBackFromDetailBonusHeroAB = false;
    SetupDataHeroShowOnDetailHeroAndUpgradeUI(index, heroID, false, false);
    ShowPurchaseButtons();

    for (const HeroShowOnUI& entry : _heroShowOnUI) SetShown(entry._heroShowOnUIView, false);
    ModelAt(index)->SetupEquippedWeapon(mWeaponConfigurations);
    PlaceModelInFrame(index);
    _rtfmHeroShowOnUI_0->Object().SetLocalScale(engine::Vector3(HERO_SCALE_SIZE_UPGRADING_UI));
    _rtfmHeroShowOnUI_1->Object().SetLocalScale(engine::Vector3(HERO_SCALE_SIZE_UPGRADING_UI));
    InventoryUI().SetupEquippedWeaponForTotalCPEffect(true);
}

void Zorvan3D_HeroesUI::OnClose() {
    // The header's shortcuts close the view over an open ability panel, which goes first, with its entry.
    if (_detailBonusABHeroTfm->IsActive()) {
        OnCloseDetaiLBonusABHero();
        Zorvan3D_BackbuttonManager::DropUIFromStack(std::string(Class().name) + _detailBonusABHeroTfm->Name());
    }
    // The view takes its own entry off the back-key stack before it refreshes the power, whose change effect pushes an
    // entry of its own: the close button's pop would find that one on top and leave the view's entry for the back key.
    if (std::exchange(mIsOpeningHeroesUI, false))
        Zorvan3D_BackbuttonManager::DropUIFromStack(std::string(Class().name));
    SetShown(_upgradeHeroTopUITfm, false);
    SetShown(_upgradeHeroBottomUITfm, false);
    InventoryUI().TurnOnOrTurnOffGadgetGear(true);
    InventoryUI().SetupResourceInventoryUI();
    HideBanner(false);
    MainScreenUI().EnableAndDesableBottomUI(true);
    HideUpgradeHeroUI();
}

void Zorvan3D_HeroesUI::HideUpgradeHeroUI() {
    mIndexViewHero = mIndexSelectedHero;
    mViewHeroID = mSelectectedHeroID;
    SetupMultipleHeroOnInventory(mWeaponConfigurations);
    InventoryUI().SetupAnimationToShowOnInventory(true);
    InventoryUI().SetupEquippedWeaponForTotalCPEffect(true);
    MainScreenUI().OnShowSettingButtonsOnHeader(true);
    _renderHeroTfm->SetParent(&_agentTfm->Object());
    engine::TweenLocalPosition(_renderHeroTfm, {}, RENDER_MOVE_SECONDS);
    engine::TweenScale(&_rtfmHeroShowOnUI_0->Object(), HERO_SCALE_SIZE_INVENTORY_UI, RENDER_MOVE_SECONDS);
    SetupEnableForSwichHeroOnInventory(true);
}

void Zorvan3D_HeroesUI::SetupEnableForSwichHeroOnInventory(bool isEnable) {
    for (const HeroShowOnUI& entry : _heroShowOnUI) {
        entry._heroShowOnUIView->SetupEnableForSwichHeroOnInventory(isEnable);
    }
}

void Zorvan3D_HeroesUI::MouseDown() {
    if (const auto model = ModelOnShow()) model->MouseDown();
}

void Zorvan3D_HeroesUI::MouseUp() {
    if (const auto model = ModelOnShow()) model->MouseUp();
}

void Zorvan3D_HeroesUI::MouseDrag() {
    if (const auto model = ModelOnShow()) model->MouseDrag();
}

}  // namespace Zorvan3D::inline UI
