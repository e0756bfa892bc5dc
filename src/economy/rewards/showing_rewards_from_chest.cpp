#include "economy/rewards/showing_rewards_from_chest.h"

#include <algorithm>

#include "core/config/economy/currency_configuration.h"
#include "core/config/gears/gear_configurations.h"
#include "core/config/weapons/weapon_frame_configurations.h"
#include "core/items/gear_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/rewards/template_reward_uis.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "match/effects/decor/camera_for_rendering_texture.h"
#include "match/effects/disable_gameobject.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/badges/notification_badge_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr int LIST_TILES = 20;
constexpr int FLIGHT_TILES = 5;
constexpr int EFFECTS = 5;
constexpr int MAX_TILES = 1000;
constexpr int MAX_EFFECTS = 100;
constexpr float FLIGHT_SECONDS = 0.4f;
constexpr float POP_PEAK = 1.1f;
constexpr int MAX_POP_INDEX = 20;  // later tiles show without their pop
constexpr int TILES_A_ROW = 4;

// The grid starts lower while it has few rows, so that a short list stands in the middle of the screen.
float TopMarginOfGrid(int rewards) {
    const int rows = rewards / TILES_A_ROW;
    return rows <= 2 ? 329.f - 100.f * static_cast<float>(rows) : 29.f;
}

template <class T>
void Deactivate(const Pool<T>& pool) {
    for (const auto& tile : pool) SetShown(tile, false);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_ShowingRewardsFromChest);

void Zorvan3D_ShowingRewardsFromChest::ChestModel::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _chestKind, _chestModel);
}

void Zorvan3D_ShowingRewardsFromChest::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _templateCurrencyRewardUI_UseAsElementOfScrollView, _templateCurrencyRewardUI_UseForAnim,
                  _templateWeaponRewardUI_UseAsElementOfScrollView, _templateWeaponRewardUI_UseForAnim,
                  _templateGearRewardUI_UseAsElementOfScrollView, _templateGearRewardUI_UseForAnim,
                  _templateOpenChestEffect, _listChestModels, _currencyConfiguration, _weaponFrameConfigurations);
    ENGINE_FIELDS(fields, _buttonSkip, _buttontapToOpenChest, _waitDurationsForShowingFirstReward,
                  _delayDurationsForScaleNextUI, _durationsForScalingEachUI_Start, _durationsForScalingEachUI_End,
                  _delayDurationsForNextTap, _endScaleRatioForRewardUIUseForAnim,
                  _endScaleRatioForRewardUIUseAsElementOfScrollView);
    ENGINE_FIELDS(fields, _scrollViewOfListRewardUIs, _gridLayoutGroupOfScrollViewContent,
                  _tfmContainingListOpenChestAnims, _tfmPositionOfChestModel, _tfmShowingAnimationOfRewardUI_StartPos,
                  _tfmShowingAnimationOfRewardUI_EndPos, _psSparkEffectWhenOpenedChest, _cameraIsUsedToRender3DModel,
                  _audioClipForOpeningChest);
    fields.Need(_templateCurrencyRewardUI_UseAsElementOfScrollView, _templateCurrencyRewardUI_UseForAnim,
                _templateWeaponRewardUI_UseAsElementOfScrollView, _templateWeaponRewardUI_UseForAnim,
                _templateGearRewardUI_UseAsElementOfScrollView, _templateGearRewardUI_UseForAnim,
                _templateOpenChestEffect, _listChestModels, _currencyConfiguration, _weaponFrameConfigurations,
                _buttonSkip, _buttontapToOpenChest, _scrollViewOfListRewardUIs, _gridLayoutGroupOfScrollViewContent,
                _tfmContainingListOpenChestAnims, _tfmPositionOfChestModel, _tfmShowingAnimationOfRewardUI_StartPos,
                _tfmShowingAnimationOfRewardUI_EndPos, _psSparkEffectWhenOpenedChest, _cameraIsUsedToRender3DModel);
}

void Zorvan3D_ShowingRewardsFromChest::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    if (_scrollViewOfListRewardUIs) {
        const Part content = &_scrollViewOfListRewardUIs->Content()->Object();
        using Pools = Zorvan3D_ObjectPooling;
        Pools::InitAschildOfParent(_templateCurrencyRewardUI_UseAsElementOfScrollView, content, LIST_TILES,
                                   mListCurrencyRewardUIs_UseAsElementOfScrollView);
        Pools::InitAschildOfParent(_templateWeaponRewardUI_UseAsElementOfScrollView, content, LIST_TILES,
                                   mListWeaponRewardUIs_UseAsElementOfScrollView);
        Pools::InitAschildOfParent(_templateGearRewardUI_UseAsElementOfScrollView, content, LIST_TILES,
                                   mListGearRewardUIs_UseAsElementOfScrollView);
    }
    using Pools = Zorvan3D_ObjectPooling;
    Pools::InitAschildOfParent(_templateCurrencyRewardUI_UseForAnim, _tfmContainingListOpenChestAnims, FLIGHT_TILES,
                               mListCurrencyRewardUIs_UseForAnim);
    Pools::InitAschildOfParent(_templateWeaponRewardUI_UseForAnim, _tfmContainingListOpenChestAnims, FLIGHT_TILES,
                               mListWeaponRewardUIs_UseForAnim);
    Pools::InitAschildOfParent(_templateGearRewardUI_UseForAnim, _tfmContainingListOpenChestAnims, FLIGHT_TILES,
                               mListGearRewardUIs_UseForAnim);
    Pools::InitAschildOfParent(_templateOpenChestEffect, _tfmShowingAnimationOfRewardUI_EndPos, EFFECTS,
                               mListOpenChestEffects);
    OnClick(_buttonSkip, this, &Zorvan3D_ShowingRewardsFromChest::OnSkipToOpenChest);
    OnClick(_buttontapToOpenChest, this, &Zorvan3D_ShowingRewardsFromChest::OnDoAnimationForShowingReward);
}

void Zorvan3D_ShowingRewardsFromChest::OnEnable() {
    PlayEnableUISound();
    if (const auto adverts = Zorvan3D_AdsManager::Instance) adverts->HideBannerAds(EndPoint::HOME_BANNER);
}

void Zorvan3D_ShowingRewardsFromChest::OnDisable() {
    if (const auto adverts = Zorvan3D_AdsManager::Instance) adverts->ShowBannerAds(EndPoint::HOME_BANNER);
    Zorvan3D_BasePopup::OnDisable();
}

void Zorvan3D_ShowingRewardsFromChest::OnFirstFrame() {
    mSoundManager = Zorvan3D_SoundManager::Instance;
}

void Zorvan3D_ShowingRewardsFromChest::CacheSomeComponents() {
    if (!mGearManager) mGearManager = Zorvan3D_GearManager::Instance;
}

void Zorvan3D_ShowingRewardsFromChest::Reveal(const CurrencyBag* currencies, const Weapons* weapons,
                                              const Gears* gears) {
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (const auto reveal = popups ? popups->ShowAndGetPopupComponent<Zorvan3D_ShowingRewardsFromChest>() : nullptr)
        reveal->SetupRewards(currencies, weapons, gears);
}

void Zorvan3D_ShowingRewardsFromChest::Reveal(ChestKind chestKind, const CurrencyBag* currencies,
                                              const Weapons* weapons, const Gears* gears, bool isOpenChestOfTutorial) {
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (const auto reveal = popups ? popups->ShowAndGetPopupComponent<Zorvan3D_ShowingRewardsFromChest>() : nullptr)
        reveal->SetupRewards(chestKind, currencies, weapons, gears, isOpenChestOfTutorial);
}

void Zorvan3D_ShowingRewardsFromChest::SetupRewards(const CurrencyBag* collectionOfCurrencyRewards,
                                                    const Weapons* listWeaponConfigurations,
                                                    const Gears* listGearConfigurations) {
    ResetContentLocalPositionForScrollViewOfListRewardUIs();
    DisableAllRewardUIs();
    CacheSomeComponents();
    mQueueOfListRewardUINeedToDoAnim.clear();
    mListRewardUIHasCompletedForDoingAnimation.clear();
    DestroyChestModel();
    FillTiles(collectionOfCurrencyRewards, listWeaponConfigurations, listGearConfigurations, false);
    TurnOnOrTurnOffListRewardUIs(true, false);
    mIsAllowToTap = true;
}

void Zorvan3D_ShowingRewardsFromChest::SetupRewards(ChestKind chestKind, const CurrencyBag* collectionOfCurrencyRewards,
                                                    const Weapons* listWeaponConfigurations,
                                                    const Gears* listGearConfigurations, bool isOpenChestOfTutorial) {
    ResetContentLocalPositionForScrollViewOfListRewardUIs();
    TurnOnOrTurnOffListRewardUIs(false, isOpenChestOfTutorial);
    DisableAllRewardUIs();
    CacheSomeComponents();
    mQueueOfListRewardUINeedToDoAnim.clear();
    mListRewardUIHasCompletedForDoingAnimation.clear();
    ShowChestModel(chestKind);
    FillTiles(collectionOfCurrencyRewards, listWeaponConfigurations, listGearConfigurations, true);
    TrackEventOpenShopChest(chestKind);
    StopAllRoutines();
    mIsAllowToTap = false;
    StartRoutine(WaitToShowFirstReward());
}

void Zorvan3D_ShowingRewardsFromChest::ShowChestModel(ChestKind chestKind) {
    DestroyChestModel();
    if (!_tfmPositionOfChestModel || _listChestModels.empty()) return;
    const auto entry = std::ranges::find(_listChestModels, chestKind, &ChestModel::_chestKind);
    if (entry == _listChestModels.end() || !entry->_chestModel) return;
    mChestModel = engine::Instantiate(entry->_chestModel, {_tfmPositionOfChestModel});
    mChestModel->SetActive(true);
    mChestModel->SetPosition(_tfmPositionOfChestModel->Position());
    mChestAnimator = mChestModel->GetComponentInChildren<engine::Animator>();
}

void Zorvan3D_ShowingRewardsFromChest::DestroyChestModel() {
    if (mChestModel) mChestModel->Destroy();
    mChestModel = nullptr;
    mChestAnimator = nullptr;
}

void Zorvan3D_ShowingRewardsFromChest::FillTiles(const CurrencyBag* currencies, const Weapons* weapons,
                                                 const Gears* gears, bool isChestMode) {
    int rewards = 0;
    if (currencies && _currencyConfiguration && _scrollViewOfListRewardUIs) {
        for (const auto& [kind, amount] : *currencies) ShowCurrencyRewardUI(kind, amount, isChestMode);
        rewards += currencies->Count();
    }
    if (weapons && _scrollViewOfListRewardUIs) {
        for (const auto& weapon : *weapons) ShowWeaponRewardUI(weapon, isChestMode);
        rewards += static_cast<int>(weapons->size());
    }
    if (gears && _scrollViewOfListRewardUIs) {
        for (const auto& gear : *gears) ShowGearRewardUI(gear, isChestMode);
        rewards += static_cast<int>(gears->size());
    }
    DisableElementsForQueueOfListRewardUINeedToDoAnim();
    DisableListOpenChestEffects();
    SetupGridLayoutGroupOfScrollViewContent(rewards);
    if (_cameraIsUsedToRender3DModel) _cameraIsUsedToRender3DModel->Object().SetActive(true);
}

void Zorvan3D_ShowingRewardsFromChest::ShowCurrencyRewardUI(Currentcy kind, int amount, bool isChestMode) {
    const auto icon = _currencyConfiguration->GetTokenIcon(kind);
    const auto frame = _currencyConfiguration->GetFrameIcon(kind);
    const Part content = &_scrollViewOfListRewardUIs->Content()->Object();
    if (const auto tile =
            Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateCurrencyRewardUI_UseAsElementOfScrollView, content,
                                                     mListCurrencyRewardUIs_UseAsElementOfScrollView, MAX_TILES))
        tile->Setup(icon, frame, amount);
    if (!isChestMode) return;
    if (const auto flight = Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateCurrencyRewardUI_UseForAnim,
                                                                     _tfmContainingListOpenChestAnims,
                                                                     mListCurrencyRewardUIs_UseForAnim, MAX_TILES)) {
        flight->Setup(icon, frame, amount);
        mQueueOfListRewardUINeedToDoAnim.push_back(&flight->Object());
    }
}

void Zorvan3D_ShowingRewardsFromChest::ShowWeaponRewardUI(const engine::Ref<Zorvan3D_WeaponConfigurations>& weapon,
                                                          bool isChestMode) {
    const Part content = &_scrollViewOfListRewardUIs->Content()->Object();
    if (const auto tile =
            Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateWeaponRewardUI_UseAsElementOfScrollView, content,
                                                     mListWeaponRewardUIs_UseAsElementOfScrollView, MAX_TILES))
        tile->Setup(weapon, _weaponFrameConfigurations);
    if (!isChestMode) return;
    if (const auto flight = Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateWeaponRewardUI_UseForAnim,
                                                                     _tfmContainingListOpenChestAnims,
                                                                     mListWeaponRewardUIs_UseForAnim, MAX_TILES)) {
        flight->Setup(weapon, _weaponFrameConfigurations);
        mQueueOfListRewardUINeedToDoAnim.push_back(&flight->Object());
    }
}

void Zorvan3D_ShowingRewardsFromChest::ShowGearRewardUI(const engine::Ref<Zorvan3D_GearConfigurations>& gear,
                                                        bool isChestMode) {
    const auto frame =
        gear && mGearManager ? mGearManager->GetFrameSpriteOfGearBasedOnAmountStars(gear->GearStar()) : nullptr;
    const Part content = &_scrollViewOfListRewardUIs->Content()->Object();
    if (const auto tile =
            Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateGearRewardUI_UseAsElementOfScrollView, content,
                                                     mListGearRewardUIs_UseAsElementOfScrollView, MAX_TILES)) {
        if (gear) tile->Setup(gear, frame);
    }
    if (!isChestMode) return;
    if (const auto flight =
            Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateGearRewardUI_UseForAnim, _tfmContainingListOpenChestAnims,
                                                     mListGearRewardUIs_UseForAnim, MAX_TILES)) {
        if (gear) flight->Setup(gear, frame);
        mQueueOfListRewardUINeedToDoAnim.push_back(&flight->Object());
    }
}

void Zorvan3D_ShowingRewardsFromChest::SetupGridLayoutGroupOfScrollViewContent(int rewards) {
    if (!_gridLayoutGroupOfScrollViewContent) return;
    engine::Insets padding = _gridLayoutGroupOfScrollViewContent->Padding();
    padding.top = TopMarginOfGrid(rewards);
    _gridLayoutGroupOfScrollViewContent->SetPadding(padding);
}

void Zorvan3D_ShowingRewardsFromChest::TrackEventOpenShopChest(ChestKind chestKind) const {
    const auto analytics = Zorvan3D_FirebaseSDKManager::Instance;
    const bool isShopChest = chestKind <= ChestKind::IAP_Legendary_Chest || chestKind == ChestKind::XRay_Chest;
    if (analytics && isShopChest) analytics->TrackEvent_OpenShopChest(chestKind);
}

engine::Routine Zorvan3D_ShowingRewardsFromChest::WaitToShowFirstReward() {
    co_await engine::Seconds(_waitDurationsForShowingFirstReward);
    mIsAllowToTap = true;
    OnDoAnimationForShowingReward();
}

engine::Routine Zorvan3D_ShowingRewardsFromChest::WaitForNextTap() {
    mIsAllowToTap = false;
    co_await engine::Seconds(_delayDurationsForNextTap);
    mIsAllowToTap = true;
}

bool Zorvan3D_ShowingRewardsFromChest::RevealNextReward() {
    if (!mIsAllowToTap) return false;
    if (mSoundManager) mSoundManager->Play2DEffectSound(_audioClipForOpeningChest);
    StartRoutine(WaitForNextTap());
    DisableElementOfListRewardUIHasCompletedAnimation();
    if (mQueueOfListRewardUINeedToDoAnim.empty() || !_tfmShowingAnimationOfRewardUI_StartPos ||
        !_tfmShowingAnimationOfRewardUI_EndPos)
        return true;
    if (mChestAnimator) mChestAnimator->Play(OPEN_CHEST_STATE);
    if (_psSparkEffectWhenOpenedChest) {
        _psSparkEffectWhenOpenedChest->SetEmission(true);
        _psSparkEffectWhenOpenedChest->Replay();
    }
    FlyNextReward();
    return true;
}

void Zorvan3D_ShowingRewardsFromChest::FlyNextReward() {
    const Part tile = mQueueOfListRewardUINeedToDoAnim.front();
    mQueueOfListRewardUINeedToDoAnim.pop_front();
    tile->SetActive(true);
    tile->SetPosition(_tfmShowingAnimationOfRewardUI_StartPos->Position());
    tile->SetLocalScale(engine::ZERO);
    engine::TweenScale(tile, _endScaleRatioForRewardUIUseForAnim, FLIGHT_SECONDS);
    engine::TweenPosition(tile, _tfmShowingAnimationOfRewardUI_EndPos->Position(), FLIGHT_SECONDS)
        .OnComplete(this, [this, tile] {
            mListRewardUIHasCompletedForDoingAnimation.push_back(tile);
            if (!mQueueOfListRewardUINeedToDoAnim.empty()) return;
            SetShown(tile, false);
            OnSkipToOpenChest();
        });
    if (const auto effect = Zorvan3D_ObjectPooling::GetObjectToSpawn(
            _templateOpenChestEffect, _tfmShowingAnimationOfRewardUI_EndPos, mListOpenChestEffects, MAX_EFFECTS)) {
        effect->Object().SetPosition(_tfmShowingAnimationOfRewardUI_EndPos->Position());
        effect->Setup(true);
    }
}

void Zorvan3D_ShowingRewardsFromChest::OnSkipToOpenChest() {
    DisableElementOfListRewardUIHasCompletedAnimation();
    TurnOnOrTurnOffListRewardUIs(true, false);
    DisableElementsForQueueOfListRewardUINeedToDoAnim();
    mQueueOfListRewardUINeedToDoAnim.clear();
    mListRewardUIHasCompletedForDoingAnimation.clear();
    if (_psSparkEffectWhenOpenedChest) _psSparkEffectWhenOpenedChest->SetEmission(false);
    DestroyChestModel();
}

void Zorvan3D_ShowingRewardsFromChest::TurnOnOrTurnOffListRewardUIs(bool isTurnOn, bool isOpenChestOfTutorial) {
    SetShown(_scrollViewOfListRewardUIs, isTurnOn);
    SetShown(_buttonSkip, !isTurnOn && !isOpenChestOfTutorial);
    SetShown(_buttonClose, isTurnOn);
    SetShown(_buttontapToOpenChest, !isTurnOn);
    if (!isTurnOn) return;
    int index = 0;
    const auto pop = [&](const auto& pool) {
        for (const auto& tile : pool) {
            if (!tile || !tile->Object().IsActive()) continue;
            if (index < MAX_POP_INDEX && tile->GetContainer()) WaitForScalingAnimation(tile->GetContainer(), index++);
        }
    };
    pop(mListCurrencyRewardUIs_UseAsElementOfScrollView);
    pop(mListWeaponRewardUIs_UseAsElementOfScrollView);
    pop(mListGearRewardUIs_UseAsElementOfScrollView);
    if (_buttonClose) WaitForScalingAnimation(&_buttonClose->Object(), index);
}

void Zorvan3D_ShowingRewardsFromChest::WaitForScalingAnimation(Part container, int index) {
    container->SetLocalScale(engine::ZERO);
    engine::Sequence(container)
        .AppendInterval(static_cast<float>(index) * _delayDurationsForScaleNextUI)
        .Append(engine::TweenScale(container, POP_PEAK, _durationsForScalingEachUI_Start))
        .Append(engine::TweenScale(container, _endScaleRatioForRewardUIUseAsElementOfScrollView,
                                   _durationsForScalingEachUI_End));
}

void Zorvan3D_ShowingRewardsFromChest::DisableAllRewardUIs() {
    Deactivate(mListCurrencyRewardUIs_UseAsElementOfScrollView);
    Deactivate(mListWeaponRewardUIs_UseAsElementOfScrollView);
    Deactivate(mListGearRewardUIs_UseAsElementOfScrollView);
    Deactivate(mListCurrencyRewardUIs_UseForAnim);
    Deactivate(mListWeaponRewardUIs_UseForAnim);
    Deactivate(mListGearRewardUIs_UseForAnim);
}

void Zorvan3D_ShowingRewardsFromChest::DisableElementsForQueueOfListRewardUINeedToDoAnim() {
    for (const Part& tile : mQueueOfListRewardUINeedToDoAnim) SetShown(tile, false);
}

void Zorvan3D_ShowingRewardsFromChest::DisableElementOfListRewardUIHasCompletedAnimation() {
    for (const Part& tile : mListRewardUIHasCompletedForDoingAnimation) SetShown(tile, false);
}

void Zorvan3D_ShowingRewardsFromChest::DisableListOpenChestEffects() {
    Deactivate(mListOpenChestEffects);
}

void Zorvan3D_ShowingRewardsFromChest::ResetContentLocalPositionForScrollViewOfListRewardUIs() {
    if (_scrollViewOfListRewardUIs && _scrollViewOfListRewardUIs->Content())
        _scrollViewOfListRewardUIs->Content()->Object().SetLocalPosition(engine::ZERO);
}

void Zorvan3D_ShowingRewardsFromChest::OnClose() {
    if (_cameraIsUsedToRender3DModel && !_cameraIsUsedToRender3DModel->HasOtherTransformsAreUsingThisCamera())
        _cameraIsUsedToRender3DModel->Object().SetActive(false);
    if (const auto badges = Zorvan3D_NotificationBadgeManager::Instance) {
        badges->SetupCurrentAmountNewWeapons();
        badges->SetupCurrentAmountNewGears();
    }
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
