/*
 * Deals with weapons that run dry, cool down or are reloaded by holding their button, and keeps
 * the ammunition display in step. An empty weapon in hand is either refilled at once by luck or
 * sent into cooldown, after which the hero switches to a ready weapon or idles. When a weapon
 * reports back, it is looked up in the loadout to find its button, and may be taken in hand. The
 * display is reached through the gameplay manager, and the range circle and notices through the
 * effect manager.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/utils/chance.h"
#include "match/effects/effect_manager.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {
namespace {

constexpr auto INSTANT_RELOAD_COLOR = engine::Color::FromBytes(165, 255, 0);
constexpr auto NO_AMMO_COLOR = engine::Color::FromBytes(61, 138, 255);

// The other buttons, from the next one round.
std::array<LoadoutButton, 3> SlotsAfter(LoadoutButton slot) {
    // Wraps at four, which needs the buttons to be numbered 0 to 3: from button 2 the order is 3,
    // 0, 1. The starting button is left out.
    const auto after = [&](int steps) { return static_cast<LoadoutButton>((static_cast<int>(slot) + steps) % 4); };
    return {after(1), after(2), after(3)};
}

}  // namespace

bool Zorvan3D_BaseHero::HasWeaponInCooldownTimeState() const {
    return std::ranges::any_of(mDicWeaponsInCurrentLayout,
                               [](const auto& entry) { return entry.second->IsWaitingForCooldownState(); });
}

// While a target stays locked and nothing is loaded, this comes again at every step, with new rolls.
void Zorvan3D_BaseHero::DoActionsIfOverBullets() {
    // Both bonuses come before the switch, while the emptied weapon is still the one in use.
    RollForBonusMaxSpeed(ConditionToAffectForAbility::LastBullet);
    HandleLogicBonusShieldByLastBulletWeapon();
    SwitchToUsingWeaponIfOverAMMO();
}

void Zorvan3D_BaseHero::SwitchToUsingWeaponIfOverAMMO() {
    // The chance is held as a ratio but tested as a percentage, so 0.25 becomes 25. On success the
    // method leaves here: no cooldown begins and the same weapon stays in hand.
    if (Zorvan3D_GameUtils::CheckLuckyFromFactor(mUsingWeapon->ChanceToInstantReloadRatio() * 100.f)) {
        ShowNotification("INSTANT RELOAD", INSTANT_RELOAD_COLOR);
        return mUsingWeapon->ReloadAMMO();
    }
    mUsingWeapon->SetIsWaitingForCooldownState(true);
    // Reading the flag also clears it, so repeated calls with nothing loaded show the notice once,
    // until the flag is raised again elsewhere.
    if (std::exchange(mIsAllowShowWarningNoAMMO, false)) ShowNotification("NO AMMO", NO_AMMO_COLOR);

    // The first ready weapon after the one in hand wins, and empty slots are passed over. With
    // button 1 in use, the weapon on button 3 is taken only if button 2 has none ready.
    for (const LoadoutButton slot : SlotsAfter(mLoadoutButtonOfUsingWeapon)) {
        const Weapon weapon = mDicWeaponsInCurrentLayout.Get(slot);
        if (weapon && weapon->IsReadyToFire()) return OnSwitchWeapon(slot);
    }
    // Reached only when no other weapon can fire: the button shows the cooldown, the circle takes
    // the colour for being unable to fire, and the hero stands idle.
    const auto hub = Zorvan3D_GameplayManager::Instance;
    hub->ShowUIForReloadingAMMOState(mLoadoutButtonOfUsingWeapon, mUsingWeapon->TotalCooldown());
    ShowAttackRange(false, false);
    Enter(State::Idle);
}

// Asks only whether another weapon is out of cooldown, not whether it is ready to fire, which is
// what the search for a switch asks.
bool Zorvan3D_BaseHero::CheckOtherWeaponHaveRemainingAMMO(LoadoutButton slot) const {
    return std::ranges::any_of(mDicWeaponsInCurrentLayout, [&](const auto& entry) {
        return entry.first != slot && !entry.second->IsWaitingForCooldownState();
    });
}

std::optional<LoadoutButton> Zorvan3D_BaseHero::TryToGetLoadoutButtonOfUsingWeapon(const Weapon& weapon) const {
    const auto entry = std::ranges::find(mDicWeaponsInCurrentLayout, weapon, &Loadout::Entry::second);
    if (entry == mDicWeaponsInCurrentLayout.end()) return std::nullopt;
    return entry->first;
}

void Zorvan3D_BaseHero::UpdateUIForRemainingAMMO(Weapon weapon, bool isReloadCompleted) {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    const auto itsSlot = TryToGetLoadoutButtonOfUsingWeapon(weapon);
    // A weapon that has left the loadout may still report; it has no button, so nothing is shown.
    if (!itsSlot) return;
    const LoadoutButton slot = *itsSlot;
    if (!isReloadCompleted) return hub->ShowUIForReloadingAMMOState(slot, weapon->TotalCooldown());

    // With nothing else to fire, the hero takes the first weapon that is ready.
    const bool isTaken = slot == mLoadoutButtonOfUsingWeapon || !CheckOtherWeaponHaveRemainingAMMO(slot);
    // Say the weapon on button 2 has cooled down while button 0 is in use. If all the others are
    // still cooling, button 2 is taken; if one of them is not, the hand stays as it is and only
    // the figures of button 2 are refreshed.
    if (isTaken) hub->ChangeUsingWeapon(slot);
    ShowAMMO(slot, isTaken);
}

void Zorvan3D_BaseHero::UpdateUIForHoldingReloadAMMO(float progress) {
    Zorvan3D_GameplayManager::Instance->UpdateProgressReloadWeapon(progress);
}

void Zorvan3D_BaseHero::ControlHoldLoadoutButton(LoadoutButton slot, bool isHold) {
    const Weapon weapon = mDicWeaponsInCurrentLayout.Get(slot);
    if (!weapon) return;
    // Letting go always ends a hold, though the weapon may have emptied or refilled under the finger.
    const bool isFull = weapon->RemainingAMMO() >= weapon->TotalAMMO();
    // A hold starts only on a weapon that has room and is not cooling down: at 12 of 12 a press
    // sets false, just as letting go does.
    weapon->SetIsHoldingToReloadBullet(isHold && !isFull && !weapon->IsWaitingForCooldownState());
    // The refresh names the pressed slot with its own counts, so a refused press on a cooling weapon does not
    // paint its figures on the button of the weapon in hand.
    if (!isHold && !isFull) ShowAMMO(slot, weapon == mUsingWeapon);
}

// The slot must hold a weapon, as it is used without a test; both callers here have found one
// first.
void Zorvan3D_BaseHero::ShowAMMO(LoadoutButton slot, bool isOnUseWeapon) const {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    const Weapon weapon = mDicWeaponsInCurrentLayout.Get(slot);
    hub->UpdateUIForRemainingAMMO(slot, weapon->RemainingAMMO(), weapon->TotalAMMO(), isOnUseWeapon,
                                  !weapon->IsWaitingForCooldownState());
}

// Draws the circle at the hero's current mAttackRange, so that must be up to date before the call.
void Zorvan3D_BaseHero::ShowAttackRange(bool isAbleToFire, bool isBlended) const {
    const auto effects = Zorvan3D_EffectManager::Instance;
    const engine::Color color = isAbleToFire ? _colorForNotOverBullet : _colorForOverBullet;
    effects->SetupForAttackRangeSymbol(true, isBlended, &Object(), mAttackRange, color, color);
}

void Zorvan3D_BaseHero::DisableCicleSymbolOfAttackRange() {
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SetupForAttackRangeSymbol(false, false, &Object(), 0.f, _colorForNotOverBullet, _colorForNotOverBullet);
}

// Starts at the head and passes the hero's object along with the text.
void Zorvan3D_BaseHero::ShowNotification(const std::string& text, engine::Color color) const {
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnNotificationTextEffect(GetHeadPosition(), text, color, &Object());
}

}  // namespace Zorvan3D::inline Entity
