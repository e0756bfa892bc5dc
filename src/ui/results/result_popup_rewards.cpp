// How the result takes over the screen, and shows the level's pickups one by one.

#include "core/config/economy/currency_configuration.h"
#include "core/config/gears/gear_configurations.h"
#include "core/config/weapons/weapon_configurations.h"
#include "core/config/weapons/weapon_frame_configurations.h"
#include "core/sound/sound_manager.h"
#include "enemies/loot/stored_loot_item_manager.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "match/effects/effect_manager.h"
#include "match/flow/gameplay_manager.h"
#include "match/flow/virtual_joystick.h"
#include "ui/hud/gameplay_ui.h"
#include "ui/hud/pause_popup_ui.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/results/item_label.h"
#include "ui/results/result_popup.h"
#include "ui/widgets/resource_ui.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float SECONDS_FOR_A_TILE = 0.15f;

engine::Routine Reveal(std::vector<engine::Ref<Zorvan3D_ResourceUI>> tiles) {
    for (const auto& tile : tiles) {
        SetShown(tile, true);
        tile->PlayEffect();
        co_await engine::Seconds(SECONDS_FOR_A_TILE);
    }
}

}  // namespace

void Zorvan3D_ResultPopup::OnFirstFrame() {
    Zorvan3D_SoundManager::Instance->ControlMuteForBackgroundSound(true);
    HideOtherCanvas();
    const auto tally = Zorvan3D_StoredLootItemManager::Instance;
    for (const auto& gear : tally->ListPickedUpGears()) {
        AddItemTile(_frameGearConfiguration, gear->GearStar(), gear->GearIcon(), gear->GearName());
    }
    for (const auto& weapon : tally->ListPickedUpWeapons()) {
        AddItemTile(_frameWeaponConfiguration, weapon->AmountStars(), weapon->SpriteForWeaponIcon(),
                    weapon->DisplayName());
    }
    SetupCollectedResources(tally->CollectionPickedUpCurrencies());
    tally->ClearData();
    StartRoutine(PlayAnimationCollectedResources());
    UpdateTextRewardFromWatchAdsAndBottomButtons();
}

// A pause that began a moment before the end is called off: without the HUD nothing could ever lift it.
void Zorvan3D_ResultPopup::HideOtherCanvas() {
    SetShown(engine::Find<Zorvan3D_GameplayUI>(), false);
    SetShown(engine::Find<Zorvan3D_BaseVirtualJoystick>(), false);
    Zorvan3D_EffectManager::Instance->ShowCanvasNavigator(false);
    Zorvan3D_PopupManager::Instance->HidePopup<Zorvan3D_PausePopupUI>();
    Zorvan3D_GameplayManager::UnPauseGame();
}

engine::Ref<Zorvan3D_ResourceUI> Zorvan3D_ResultPopup::AddTile(Part container, Tiles& tiles) {
    const auto tile = tiles.emplace_back(engine::Instantiate(_resourceUI, {.parent = container}));
    SetShown(tile, false);
    return tile;
}

void Zorvan3D_ResultPopup::AddItemTile(Frames frames, int stars, engine::Ref<engine::Sprite> icon,
                                       const std::string& name) {
    const auto tile = AddTile(_contentWeaponRewards, mRewardUIForWeaponOrGear);
    tile->SetupWeaponItem(frames->GetFrameWeapon(stars), icon, engine::Color::WHITE, false);
    engine::Instantiate(_itemLabel, {.parent = &tile->Object()})->Setup(name, stars);
}

// A currency's tile is named too, since a token's icon alone does not say which weapon it raises. The name is set
// once: the advert's bonus only changes the coins' amount.
engine::Ref<Zorvan3D_ResourceUI> Zorvan3D_ResultPopup::AddCurrencyTile(Currentcy kind) {
    const auto tile = AddTile(_contentResourceRewards, mResourceRewardsUI);
    tile->Object().SetName(engine::ToString(kind));
    engine::Instantiate(_itemLabel, {.parent = &tile->Object()})
        ->Setup(_currencyConfiguration->GetCurrencyName(kind), 0);
    return tile;
}

void Zorvan3D_ResultPopup::SetupCollectedResources(const CurrencyBag& currencies) {
    for (const auto& [kind, amount] : currencies) {
        AddCurrencyTile(kind)->SetupResourceItem(_currencyConfiguration->GetTokenIcon(kind), amount);
    }
    mCollectedCoins = currencies.Get(Currentcy::Coin);
    mAmountCoinsWillBeClaimmedIfWatchAdsSucessfully = std::max(mCollectedCoins, LEAST_ADVERT_BONUS);
}

// The list shows what the level paid in the end, the advert's coins included, once they have flown in.
engine::Ref<Zorvan3D_ResourceUI> Zorvan3D_ResultPopup::CoinTile() {
    const std::string coin = engine::ToString(Currentcy::Coin);
    auto tile = std::ranges::find(mResourceRewardsUI, coin, [](const auto& each) { return each->Object().Name(); });
    if (tile != mResourceRewardsUI.end()) return *tile;
    const auto added = AddCurrencyTile(Currentcy::Coin);
    added->SetupResourceItem(_currencyConfiguration->GetTokenIcon(Currentcy::Coin), 0);
    return added;
}

// The tile counts from the first coin's landing to the last one's, as a balance counts what flies into it.
engine::Routine Zorvan3D_ResultPopup::CountBonusIn(engine::Ref<Zorvan3D_ResourceUI> paid, int total, float flight) {
    co_await engine::Seconds(flight * Zorvan3D_ClaimCurrenciesEffectPopup::FIRST_LANDING);
    paid->PlayEffect();
    paid->CountResourceItemTo(total);
}

engine::Routine Zorvan3D_ResultPopup::PlayAnimationCollectedResources() {
    co_await Reveal(mResourceRewardsUI);
    SetShown(_weaponRewardsTfm, true);
    co_await Reveal(mRewardUIForWeaponOrGear);
    if (const Part* chest = mKindOfChestReward ? ElementAt(_rewardsChestTfm, *mKindOfChestReward) : nullptr) {
        SetShown(*chest, true);
    }
}

}  // namespace Zorvan3D::inline UI
