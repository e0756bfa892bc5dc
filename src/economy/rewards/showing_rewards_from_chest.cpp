// The popup itself: its pools and its buttons, its set-up for either way of showing with the chest's model, the
// banner it hides while it shows, and its closing.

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

// The sizes are per kind of reward: currencies, weapons and gears each ask for 20 list tiles and 5
// flight tiles, which makes 60 and 15, with 5 opening effects besides.
constexpr int LIST_TILES = 20;
constexpr int FLIGHT_TILES = 5;
constexpr int EFFECTS = 5;

}  // namespace

ENGINE_REGISTER(Zorvan3D_ShowingRewardsFromChest);

void Zorvan3D_ShowingRewardsFromChest::ChestModel::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _chestKind, _chestModel);
    fields.Need(_chestModel);
}

void Zorvan3D_ShowingRewardsFromChest::Describe(engine::Fields& fields) {
    // The base's fields are described first, so the popup keeps those it inherits.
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
    // The timings and scales have defaults in the class and are left out, as is the opening sound.
    // The rest are the templates, buttons and places the reveal is built from.
    fields.Need(_templateCurrencyRewardUI_UseAsElementOfScrollView, _templateCurrencyRewardUI_UseForAnim,
                _templateWeaponRewardUI_UseAsElementOfScrollView, _templateWeaponRewardUI_UseForAnim,
                _templateGearRewardUI_UseAsElementOfScrollView, _templateGearRewardUI_UseForAnim,
                _templateOpenChestEffect, _listChestModels, _currencyConfiguration, _weaponFrameConfigurations,
                _buttonSkip, _buttontapToOpenChest, _scrollViewOfListRewardUIs, _gridLayoutGroupOfScrollViewContent,
                _tfmContainingListOpenChestAnims, _tfmPositionOfChestModel, _tfmShowingAnimationOfRewardUI_StartPos,
                _tfmShowingAnimationOfRewardUI_EndPos, _psSparkEffectWhenOpenedChest, _cameraIsUsedToRender3DModel);
}

// Fills the seven pools, then wires the buttons. List tiles go under the scroll view's content,
// flight tiles under their own container and the effects under the point where a flight ends, so
// each set moves and hides with its parent.
void Zorvan3D_ShowingRewardsFromChest::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    using Pools = Zorvan3D_ObjectPooling;
    const Part content = &_scrollViewOfListRewardUIs->Content()->Object();
    Pools::InitAschildOfParent(_templateCurrencyRewardUI_UseAsElementOfScrollView, content, LIST_TILES,
                               mListCurrencyRewardUIs_UseAsElementOfScrollView);
    Pools::InitAschildOfParent(_templateWeaponRewardUI_UseAsElementOfScrollView, content, LIST_TILES,
                               mListWeaponRewardUIs_UseAsElementOfScrollView);
    Pools::InitAschildOfParent(_templateGearRewardUI_UseAsElementOfScrollView, content, LIST_TILES,
                               mListGearRewardUIs_UseAsElementOfScrollView);
    Pools::InitAschildOfParent(_templateCurrencyRewardUI_UseForAnim, _tfmContainingListOpenChestAnims, FLIGHT_TILES,
                               mListCurrencyRewardUIs_UseForAnim);
    Pools::InitAschildOfParent(_templateWeaponRewardUI_UseForAnim, _tfmContainingListOpenChestAnims, FLIGHT_TILES,
                               mListWeaponRewardUIs_UseForAnim);
    Pools::InitAschildOfParent(_templateGearRewardUI_UseForAnim, _tfmContainingListOpenChestAnims, FLIGHT_TILES,
                               mListGearRewardUIs_UseForAnim);
    Pools::InitAschildOfParent(_templateOpenChestEffect, _tfmShowingAnimationOfRewardUI_EndPos, EFFECTS,
                               mListOpenChestEffects);
    OnClick(_buttonSkip, this, &Zorvan3D_ShowingRewardsFromChest::OnSkipToOpenChest);
    // The click goes to a wrapper that drops the result of RevealNextReward; callers who need to
    // know whether the tap was taken use DoAnimationForShowingReward.
    OnClick(_buttontapToOpenChest, this, &Zorvan3D_ShowingRewardsFromChest::OnDoAnimationForShowingReward);
}

// The back key does not reach the reveal: it keeps no entry, and is closed by its own button once its list shows.
void Zorvan3D_ShowingRewardsFromChest::OnEnable() {
    // The base's OnEnable is not called here, so the opening sound is asked for directly.
    PlayEnableUISound();
    Zorvan3D_AdsManager::Instance->HideBannerAds(EndPoint::HOME_BANNER);
}

// The banner comes back here and not in OnClose, so it returns however the popup comes to be
// disabled, and each hiding in OnEnable has its match.
void Zorvan3D_ShowingRewardsFromChest::OnDisable() {
    // A reconnection's fresh start takes the adverts before the screens.
    if (const auto adverts = Zorvan3D_AdsManager::Instance) adverts->ShowBannerAds(EndPoint::HOME_BANNER);
    Zorvan3D_BasePopup::OnDisable();
}

void Zorvan3D_ShowingRewardsFromChest::OnFirstFrame() {
    mSoundManager = Zorvan3D_SoundManager::Instance;
}

// The lists stay the caller's: they are passed on as plain pointers, and no field of the class
// keeps them.
void Zorvan3D_ShowingRewardsFromChest::Reveal(const CurrencyBag* currencies, const Weapons* weapons,
                                              const Gears* gears) {
    if (const auto reveal =
            Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ShowingRewardsFromChest>())
        reveal->SetupRewards(currencies, weapons, gears);
}

void Zorvan3D_ShowingRewardsFromChest::Reveal(ChestKind chestKind, const CurrencyBag* currencies,
                                              const Weapons* weapons, const Gears* gears, bool isOpenChestOfTutorial) {
    if (const auto reveal =
            Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ShowingRewardsFromChest>())
        reveal->SetupRewards(chestKind, currencies, weapons, gears, isOpenChestOfTutorial);
}

// The grid at once, with no chest. The popup and its pooled tiles are used again from one showing
// to the next, so everything the last showing left (scroll position, tiles, both lists, the model)
// is cleared before new tiles are filled in.
void Zorvan3D_ShowingRewardsFromChest::SetupRewards(const CurrencyBag* collectionOfCurrencyRewards,
                                                    const Weapons* listWeaponConfigurations,
                                                    const Gears* listGearConfigurations) {
    ResetContentLocalPositionForScrollViewOfListRewardUIs();
    DisableAllRewardUIs();
    mQueueOfListRewardUINeedToDoAnim.clear();
    mListRewardUIHasCompletedForDoingAnimation.clear();
    // A chest closed before its last reward keeps its model, which a grid shown next must not stand behind.
    DestroyChestModel();
    FillTiles(collectionOfCurrencyRewards, listWeaponConfigurations, listGearConfigurations, false);
    TurnOnOrTurnOffListRewardUIs(true, false);
    // A chest showing that ended during a wait can have left this false.
    mIsAllowToTap = true;
}

// The same clearing as for the grid, but the list starts hidden and the tiles are filled in chest
// mode, to be revealed one by one. The model is put up before the tiles, and the wait for the
// first reward starts last, when everything it may need is in place.
void Zorvan3D_ShowingRewardsFromChest::SetupRewards(ChestKind chestKind, const CurrencyBag* collectionOfCurrencyRewards,
                                                    const Weapons* listWeaponConfigurations,
                                                    const Gears* listGearConfigurations, bool isOpenChestOfTutorial) {
    ResetContentLocalPositionForScrollViewOfListRewardUIs();
    TurnOnOrTurnOffListRewardUIs(false, isOpenChestOfTutorial);
    DisableAllRewardUIs();
    mQueueOfListRewardUINeedToDoAnim.clear();
    mListRewardUIHasCompletedForDoingAnimation.clear();
    ShowChestModel(chestKind);
    FillTiles(collectionOfCurrencyRewards, listWeaponConfigurations, listGearConfigurations, true);
    // Counted once for each set-up, so a shop chest refilled while it shows is reported again.
    TrackEventOpenShopChest(chestKind);
    // A chest refilled while it shows starts its wait afresh, rather than revealing twice.
    StopAllRoutines();
    // Closed before the wait starts, so that a tap cannot get in ahead of the first reward, which
    // comes by itself. The stop above must also stay ahead of the start below, or it would end the
    // new wait along with the old.
    mIsAllowToTap = false;
    StartRoutine(WaitToShowFirstReward());
}

// Removes the old model before looking for the new one, so there is never more than one, and a
// kind with no entry leaves both the model and its animator null. If a kind is listed twice, the
// first entry is used.
void Zorvan3D_ShowingRewardsFromChest::ShowChestModel(ChestKind chestKind) {
    DestroyChestModel();
    const auto entry = std::ranges::find(_listChestModels, chestKind, &ChestModel::_chestKind);
    if (entry == _listChestModels.end()) return;  // a kind without a model shows none
    mChestModel = engine::Instantiate(entry->_chestModel, {_tfmPositionOfChestModel});
    // The copy is switched on explicitly, so its template may be kept inactive.
    mChestModel->SetActive(true);
    mChestModel->SetPosition(_tfmPositionOfChestModel->Position());
    // The animator belongs to this copy, so it is looked up again for every new model.
    mChestAnimator = mChestModel->GetComponentInChildren<engine::Animator>();
}

// May be called with no model present. The animator is part of the model, so both references are
// dropped together and neither is left pointing at a destroyed object.
void Zorvan3D_ShowingRewardsFromChest::DestroyChestModel() {
    if (mChestModel) mChestModel->Destroy();
    mChestModel = nullptr;
    mChestAnimator = nullptr;
}

void Zorvan3D_ShowingRewardsFromChest::TrackEventOpenShopChest(ChestKind chestKind) const {
    const auto analytics = Zorvan3D_FirebaseSDKManager::Instance;
    // This leans on the order of ChestKind: each kind up to and including IAP_Legendary_Chest
    // counts as a shop chest, so a kind inserted before it would be reported too. XRay_Chest is
    // named by itself and counts wherever it stands. Without analytics nothing is sent.
    const bool isShopChest = chestKind <= ChestKind::IAP_Legendary_Chest || chestKind == ChestKind::XRay_Chest;
    if (analytics && isShopChest) analytics->TrackEvent_OpenShopChest(chestKind);
}

// Finishes the popup's own work before the base closes it. The rendering camera may be shared, so
// it is switched off only when no other transform is using it; otherwise another model on screen
// would vanish.
void Zorvan3D_ShowingRewardsFromChest::OnClose() {
    if (!_cameraIsUsedToRender3DModel->HasOtherTransformsAreUsingThisCamera())
        _cameraIsUsedToRender3DModel->Object().SetActive(false);
    const auto badges = Zorvan3D_NotificationBadgeManager::Instance;
    // The counts of new weapons and gears are set up again here, since the rewards just shown may
    // have added to them.
    badges->SetupCurrentAmountNewWeapons();
    badges->SetupCurrentAmountNewGears();
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
