/*
 * Fills a popup that sets several chests side by side for one arena, and runs the idle and
 * show-off loop of a chest on display. Setup pairs configurations with rows by position, and
 * ShowRow turns a chest's contents into labels, an icon and an item frame. Closing the popup hands
 * the home screen its view and header buttons back. The displayed chest waits in idle and switches
 * to its special state; a clip event then returns it to idle and starts the next wait.
 */
#include "economy/chests/chest_detail_can_drop_in_map.h"

#include <algorithm>

#include "core/config/chests/chest_configuration.h"
#include "core/utils/texts.h"
#include "economy/chests/chest_contents.h"
#include "economy/chests/chest_timing.h"
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/main_screen_ui.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ChestDetailCanDropInMap);
ENGINE_REGISTER(Zorvan3D_CommonChestAnimationInShop);

void Zorvan3D_ChestDetailCanDropInMap::ChestReward::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _nameChest, _chestIcon, _amountGemText, _amountCoinText, _amountWeaponTokenText,
                  _amountGuarantedWeaponText, _guarantedWeaponIcon, _amountGuarantedChestText);
    fields.Need(_nameChest, _chestIcon, _amountGemText, _amountCoinText, _amountWeaponTokenText,
                _amountGuarantedWeaponText, _guarantedWeaponIcon);
}

void Zorvan3D_ChestDetailCanDropInMap::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _chestRewards, _frameWeaponIconSprites, _arenaText);
    fields.Need(_chestRewards, _frameWeaponIconSprites, _arenaText);
}

void Zorvan3D_ChestDetailCanDropInMap::Setup(
    const std::vector<engine::Ref<Zorvan3D_ChestConfiguration>>& listChestConfigurations, int arenaIndex) {
    // With fewer configurations than rows nothing is changed, not even the arena title, and the
    // indexing below relies on this check. Configurations beyond the last row are ignored.
    if (listChestConfigurations.size() < _chestRewards.size()) return;
    // Arenas are counted from zero in code and from one on screen, so index 0 reads "ARENA 1".
    _arenaText->SetText(engine::Format("ARENA {}", arenaIndex + 1));
    for (std::size_t row = 0; row < _chestRewards.size(); ++row) {
        // The index is fitted to each chest separately, while the title keeps the one that was
        // asked for. A null configuration leaves its row as it was.
        if (const auto& chest = listChestConfigurations[row])
            ShowRow(_chestRewards[row], *chest, ArenaWithin(*chest, arenaIndex));
    }
}

namespace {

// An amount's line is what holds its label: the icon beside it goes with it.
void ShowAmount(const engine::Ref<engine::Text>& label, AmountRange range) {
    label->SetText(RangeText(range));
    // The upper end is passed on, so a range such as 0 to 3 counts as something to show although
    // its least is zero.
    ShowRewardLine(label->Object().Parent(), range.most);
}

}  // namespace

// A row promises what an opening gives, as the chest's own page does: the range of each amount, and all the items
// that it holds, in the frame of the star count that it guarantees. Its guaranteed items alone would leave a chest
// that holds a random item showing none.
void Zorvan3D_ChestDetailCanDropInMap::ShowRow(const ChestReward& row, const Zorvan3D_ChestConfiguration& chest,
                                               int arenaIndex) const {
    const ChestContents contents = ContentsOf(chest, arenaIndex);
    const auto show = [&](const engine::Ref<engine::Text>& label, Currentcy currency) {
        if (const auto range = contents.CertainOf(currency)) ShowAmount(label, *range);
    };
    show(row._amountGemText, Currentcy::Ruby);
    show(row._amountCoinText, Currentcy::Coin);
    row._nameChest->SetText(chest.ChestName());
    row._chestIcon->SetSprite(chest.IconChest());
    ShowAmount(row._amountWeaponTokenText, contents.tokens);
    // A chest that guarantees no star count shows its items as the least, one star, rather than frameless.
    const int rarity = std::max(1, chest.GetRarityGuarantedWeapon(arenaIndex));
    // The number of items is fixed, so it goes in as a range with equal ends, which RangeText
    // writes as a single number.
    ShowAmount(row._amountGuarantedWeaponText, {contents.items, contents.items});
    row._amountGuarantedWeaponText->SetColor(Zorvan3D_GameUtils::GetColorBasedOnRarity(rarity));
    const auto frame = FrameOfRarity(_frameWeaponIconSprites, rarity);
    // Without a frame for this rarity the icon keeps the sprite it already has.
    if (frame) row._guarantedWeaponIcon->SetSprite(frame);
}

void Zorvan3D_ChestDetailCanDropInMap::OnClose() {
    // The main screen has to exist when the popup closes. It gets its view and buttons back first,
    // and the base class finishes the closing last.
    const auto home = engine::Find<Zorvan3D_MainScreenUI>();
    home->TurnOnOrTurnOffCameraViewModelUI(true);
    home->OnShowSettingButtonsOnHeader(true);
    Zorvan3D_BasePopup::OnClose();
}

void Zorvan3D_CommonChestAnimationInShop::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _durationsToSwitchToSpecialShowOffForChest);
}

void Zorvan3D_CommonChestAnimationInShop::DescribeClipEvents(engine::ClipEvents& events) {
    // This lets the clip call back at its end. Without that call the chest would never return to
    // idle, and the show-off would come just once.
    ENGINE_CLIP_EVENT(events, LastFrameOfSpecialShowOffAnimationForChest_AnimationEvent);
}

void Zorvan3D_CommonChestAnimationInShop::Check(const engine::Report& report) const {
    RequireBeside<engine::Animator>(report, "a chest on show needs an Animator to idle and show off");
}

void Zorvan3D_CommonChestAnimationInShop::OnCreate() {
    // Fetched once here, because SetState uses it from the first frame onwards without looking it
    // up again.
    mChestAnimator = Object().GetComponent<engine::Animator>();
}

void Zorvan3D_CommonChestAnimationInShop::OnFirstFrame() {
    SetState(SHOWOFF_CHEST_IDLE);
    StartRoutine(WaitToSwitchToSpecialShowOffForChest());
}

void Zorvan3D_CommonChestAnimationInShop::LastFrameOfSpecialShowOffAnimationForChest_AnimationEvent() {
    SetState(SHOWOFF_CHEST_IDLE);
    // The wait begins when the special clip is over, so the clip's length comes on top of the
    // configured seconds. The previous routine ended when it set the special state, so the loop
    // keeps one wait running at a time.
    StartRoutine(WaitToSwitchToSpecialShowOffForChest());
}

engine::Routine Zorvan3D_CommonChestAnimationInShop::WaitToSwitchToSpecialShowOffForChest() {
    co_await engine::Seconds(_durationsToSwitchToSpecialShowOffForChest);
    SetState(SHOWOFF_CHEST_SPECIAL);
}

void Zorvan3D_CommonChestAnimationInShop::SetState(int state) {
    // Both states share one integer parameter, so setting one replaces the other and no separate
    // reset is needed.
    mChestAnimator->SetInteger(engine::Animator::STATE_PARAMETER, state);
}

}  // namespace Zorvan3D::inline UI
