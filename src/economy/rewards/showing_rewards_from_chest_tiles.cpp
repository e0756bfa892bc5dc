// The tiles: filled from the rewards, in the grid and for the flight out of the chest; the grid turned on, its tiles
// popping in one after another; and the tiles put away.

#include "economy/rewards/showing_rewards_from_chest.h"

#include <algorithm>

#include "core/config/economy/currency_configuration.h"
#include "core/config/gears/gear_configurations.h"
#include "core/config/weapons/weapon_configurations.h"
#include "core/items/gear_manager.h"
#include "economy/rewards/template_reward_uis.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "match/effects/decor/camera_for_rendering_texture.h"
#include "match/effects/disable_gameobject.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

// Limit given to every tile pool. Each request is tested for null, and a reward that gets no tile
// is passed over.
constexpr int MAX_TILES = 1000;
// A tile grows a little past its final size, then settles back to it.
constexpr float POP_PEAK = 1.1f;
constexpr int MAX_POP_INDEX = 20;  // later tiles show without their pop
constexpr int TILES_A_ROW = 4;

// The grid starts lower while it has few rows, so that a short list stands in the middle of the screen.
float TopMarginOfGrid(int rewards) {
    // Rounds down, so only full rows count: 3 rewards give 0 rows and a margin of 329, 4 to 7 give
    // 229, 8 to 11 give 129, and from 12 on it stays at 29.
    const int rows = rewards / TILES_A_ROW;
    return rows <= 2 ? 329.f - 100.f * static_cast<float>(rows) : 29.f;
}

// The tiles stay in their pool and are only switched off.
template <class T>
void Deactivate(const Pool<T>& pool) {
    for (const auto& tile : pool) SetShown(tile, false);
}

}  // namespace

// A null pointer means that there are no rewards of that kind. The order here, currencies, then
// weapons, then gears, is also the order in which the rewards fly out, since each call appends to
// the same queue. Outside chest mode only the grid tiles are filled and nothing is queued.
void Zorvan3D_ShowingRewardsFromChest::FillTiles(const CurrencyBag* currencies, const Weapons* weapons,
                                                 const Gears* gears, bool isChestMode) {
    int rewards = 0;
    if (currencies) {
        for (const auto& [kind, amount] : *currencies) ShowCurrencyRewardUI(kind, amount, isChestMode);
        rewards += currencies->Count();
    }
    if (weapons) {
        for (const auto& weapon : *weapons) ShowWeaponRewardUI(weapon, isChestMode);
        rewards += static_cast<int>(weapons->size());
    }
    if (gears) {
        for (const auto& gear : *gears) ShowGearRewardUI(gear, isChestMode);
        rewards += static_cast<int>(gears->size());
    }
    // Queued tiles wait hidden until FlyNextReward switches on each in its turn.
    DisableElementsForQueueOfListRewardUINeedToDoAnim();
    DisableListOpenChestEffects();
    SetupGridLayoutGroupOfScrollViewContent(rewards);
    _cameraIsUsedToRender3DModel->Object().SetActive(true);
}

// In chest mode a reward gets two tiles with the same content, from separate pools and under
// separate parents: one stays in the grid, the other flies. The flight can thus scale, move and
// hide its own tile without disturbing the grid's layout.
void Zorvan3D_ShowingRewardsFromChest::ShowCurrencyRewardUI(Currentcy kind, int amount, bool isChestMode) {
    const auto icon = _currencyConfiguration->GetTokenIcon(kind);
    const auto frame = _currencyConfiguration->GetFrameIcon(kind);
    const std::string& name = _currencyConfiguration->GetCurrencyName(kind);
    const Part content = &_scrollViewOfListRewardUIs->Content()->Object();
    if (const auto tile =
            Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateCurrencyRewardUI_UseAsElementOfScrollView, content,
                                                     mListCurrencyRewardUIs_UseAsElementOfScrollView, MAX_TILES)) {
        tile->Setup(icon, frame, amount);
        tile->SetName(name);
    }
    if (!isChestMode) return;
    if (const auto flight = Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateCurrencyRewardUI_UseForAnim,
                                                                     _tfmContainingListOpenChestAnims,
                                                                     mListCurrencyRewardUIs_UseForAnim, MAX_TILES)) {
        flight->Setup(icon, frame, amount);
        flight->SetName(name);
        // Only the flying copy is queued. The grid's tile comes into view when the scroll view is
        // turned on.
        mQueueOfListRewardUINeedToDoAnim.push_back(&flight->Object());
    }
}

// Works as for currencies, except that the tile picks its own frame from the weapon's stars, so
// the whole frame configuration is passed on.
void Zorvan3D_ShowingRewardsFromChest::ShowWeaponRewardUI(const engine::Ref<Zorvan3D_WeaponConfigurations>& weapon,
                                                          bool isChestMode) {
    const Part content = &_scrollViewOfListRewardUIs->Content()->Object();
    if (const auto tile =
            Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateWeaponRewardUI_UseAsElementOfScrollView, content,
                                                     mListWeaponRewardUIs_UseAsElementOfScrollView, MAX_TILES)) {
        tile->Setup(weapon, _weaponFrameConfigurations);
        tile->SetName(weapon->DisplayName());
    }
    if (!isChestMode) return;
    if (const auto flight = Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateWeaponRewardUI_UseForAnim,
                                                                     _tfmContainingListOpenChestAnims,
                                                                     mListWeaponRewardUIs_UseForAnim, MAX_TILES)) {
        flight->Setup(weapon, _weaponFrameConfigurations);
        flight->SetName(weapon->DisplayName());
        mQueueOfListRewardUINeedToDoAnim.push_back(&flight->Object());
    }
}

void Zorvan3D_ShowingRewardsFromChest::ShowGearRewardUI(const engine::Ref<Zorvan3D_GearConfigurations>& gear,
                                                        bool isChestMode) {
    // The stars are read before any tile is asked for, so the gear must not be null here, although
    // the tile's Setup accepts a null one. Both tiles share the frame found.
    const auto frame = Zorvan3D_GearManager::Instance->GetFrameSpriteOfGearBasedOnAmountStars(gear->GearStar());
    const Part content = &_scrollViewOfListRewardUIs->Content()->Object();
    if (const auto tile =
            Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateGearRewardUI_UseAsElementOfScrollView, content,
                                                     mListGearRewardUIs_UseAsElementOfScrollView, MAX_TILES)) {
        tile->Setup(gear, frame);
        tile->SetName(gear->GearName());
    }
    if (!isChestMode) return;
    if (const auto flight =
            Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateGearRewardUI_UseForAnim, _tfmContainingListOpenChestAnims,
                                                     mListGearRewardUIs_UseForAnim, MAX_TILES)) {
        flight->Setup(gear, frame);
        flight->SetName(gear->GearName());
        mQueueOfListRewardUINeedToDoAnim.push_back(&flight->Object());
    }
}

// The margins above place a short grid for a 9:16 screen. A taller one lengthens the list's view, and half of what it
// adds goes above the grid too, as far as the grid still fits whole: otherwise its rows would hang at the top of a
// tall screen over a band of empty list.
void Zorvan3D_ShowingRewardsFromChest::SetupGridLayoutGroupOfScrollViewContent(int rewards) {
    const engine::GridLayout& grid = *_gridLayoutGroupOfScrollViewContent;
    // Works on a copy whose top is computed anew from the number of rewards, so that repeated
    // calls do not add up their margins.
    engine::Insets padding = grid.Padding();
    padding.top = TopMarginOfGrid(rewards);
    // Rounds up, unlike the margin: 5 rewards take up two rows of height, while TopMarginOfGrid
    // counts one full row.
    const int rows = (rewards + TILES_A_ROW - 1) / TILES_A_ROW;
    // There is one gap fewer than there are rows. The max keeps an empty grid, with 0 rows, from
    // subtracting a gap.
    const float gridHeight = padding.top + padding.bottom + static_cast<float>(rows) * grid.CellSize().y +
                             static_cast<float>(std::max(rows - 1, 0)) * grid.Spacing().y;
    // The popup has to stand under a Canvas that has a RectTransform; neither is tested.
    const auto screen = Object().GetComponentInParent<engine::Canvas>()->Object().GetComponent<engine::RectTransform>();
    const float taller = screen->Size().y - engine::Canvas::REFERENCE_SIZE.y;
    const float room =
        _scrollViewOfListRewardUIs->Object().GetComponent<engine::RectTransform>()->Size().y - gridHeight;
    // With a screen 400 taller than the reference, 200 is added if the list has 500 to spare, but
    // only 150 if it has 150. A shorter screen or a grid longer than its view gives a negative
    // number, which the max turns into no shift.
    padding.top += std::max(std::min(taller / 2.f, room), 0.f);
    _gridLayoutGroupOfScrollViewContent->SetPadding(padding);
}

// Switches between the two states of the screen: the chest waiting for taps, and the grid with its
// close button. The tutorial flag matters only in the first, where it takes the skip button away
// so that the rewards are tapped through.
void Zorvan3D_ShowingRewardsFromChest::TurnOnOrTurnOffListRewardUIs(bool isTurnOn, bool isOpenChestOfTutorial) {
    SetShown(_scrollViewOfListRewardUIs, isTurnOn);
    SetShown(_buttonSkip, !isTurnOn && !isOpenChestOfTutorial);
    SetShown(_buttonClose, isTurnOn);
    SetShown(_buttontapToOpenChest, !isTurnOn);
    if (!isTurnOn) return;
    // One count runs through all three pools, so weapons start popping where currencies left off.
    // Only tiles that pop raise it.
    int index = 0;
    // A name waits for its frame's pop: shown at once, it stood under an empty place until the frame's turn came.
    const auto pop = [&](const auto& pool) {
        for (const auto& tile : pool) {
            // Inactive tiles in the pool belong to no reward of this list; counting them would
            // leave pauses between the pops.
            if (!tile || !tile->Object().IsActive()) continue;
            const bool pops = index < MAX_POP_INDEX && tile->GetContainer();
            tile->ShowName(!pops);
            if (!pops) continue;
            WaitForScalingAnimation(tile->GetContainer(), index);
            // Waits as long as the container's own sequence, as both use the same index before it
            // is raised: at a delay of 0.1 s, the tile with index 3 starts to grow and gets its
            // name after 0.3 s.
            engine::Sequence(&tile->Object())
                .AppendInterval(static_cast<float>(index++) * _delayDurationsForScaleNextUI)
                .AppendCallback(this, [tile] { tile->ShowName(true); });
        }
    };
    pop(mListCurrencyRewardUIs_UseAsElementOfScrollView);
    pop(mListWeaponRewardUIs_UseAsElementOfScrollView);
    pop(mListGearRewardUIs_UseAsElementOfScrollView);
    // The index is now one past the last popping tile, so the button comes after them. It never
    // exceeds 20, which keeps a long list from holding the button back.
    if (_buttonClose) WaitForScalingAnimation(&_buttonClose->Object(), index);
}

void Zorvan3D_ShowingRewardsFromChest::WaitForScalingAnimation(Part container, int index) {
    // Set at once, before the interval, or the container would stand at its old size until its
    // turn.
    container->SetLocalScale(engine::ZERO);
    engine::Sequence(container)
        .AppendInterval(static_cast<float>(index) * _delayDurationsForScaleNextUI)
        .Append(engine::TweenScale(container, POP_PEAK, _durationsForScalingEachUI_Start))
        .Append(engine::TweenScale(container, _endScaleRatioForRewardUIUseAsElementOfScrollView,
                                   _durationsForScalingEachUI_End));
}

// Hides the tiles of the grid and of the flight alike, but leaves the queue and the completed list
// as they are.
void Zorvan3D_ShowingRewardsFromChest::DisableAllRewardUIs() {
    Deactivate(mListCurrencyRewardUIs_UseAsElementOfScrollView);
    Deactivate(mListWeaponRewardUIs_UseAsElementOfScrollView);
    Deactivate(mListGearRewardUIs_UseAsElementOfScrollView);
    Deactivate(mListCurrencyRewardUIs_UseForAnim);
    Deactivate(mListWeaponRewardUIs_UseForAnim);
    Deactivate(mListGearRewardUIs_UseForAnim);
}

// A reward still on its way out of the chest would fly on over the list, and its landing would lay the list out again.
void Zorvan3D_ShowingRewardsFromChest::StopFlightsInTheAir() {
    // Goes through the pools because a tile in the air is in neither list: it left the queue at
    // take-off and has not landed yet.
    const auto stop = [](const auto& pool) {
        for (const auto& tile : pool) {
            engine::KillTweens(&tile->Object());
            SetShown(tile, false);
        }
    };
    stop(mListCurrencyRewardUIs_UseForAnim);
    stop(mListWeaponRewardUIs_UseForAnim);
    stop(mListGearRewardUIs_UseForAnim);
}

// Hides without emptying the queue: FillTiles needs the tiles still queued for their flights,
// while the skip clears the queue itself afterwards.
void Zorvan3D_ShowingRewardsFromChest::DisableElementsForQueueOfListRewardUINeedToDoAnim() {
    for (const Part& tile : mQueueOfListRewardUINeedToDoAnim) SetShown(tile, false);
}

// The list keeps its entries, so tiles landed earlier are hidden again with each reveal until the
// skip clears it.
void Zorvan3D_ShowingRewardsFromChest::DisableElementOfListRewardUIHasCompletedAnimation() {
    for (const Part& tile : mListRewardUIHasCompletedForDoingAnimation) SetShown(tile, false);
}

void Zorvan3D_ShowingRewardsFromChest::DisableListOpenChestEffects() {
    Deactivate(mListOpenChestEffects);
}

// Takes back whatever scrolling the previous showing left, by moving the content to its origin.
void Zorvan3D_ShowingRewardsFromChest::ResetContentLocalPositionForScrollViewOfListRewardUIs() {
    _scrollViewOfListRewardUIs->Content()->Object().SetLocalPosition(engine::ZERO);
}

}  // namespace Zorvan3D::inline UI
