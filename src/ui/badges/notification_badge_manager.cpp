/*
 * Keeps counts of new items and upgradable weapons, and passes them to Show, which picks the
 * sprite and decides on visibility. The weapon badge has two sources, so both weapon counts meet
 * in UpdateNotificationRelativeWeapon. A change of currency recounts the upgrades alone; new items
 * are counted at the first frame, and after that when a caller asks or reports one seen.
 */
#include "ui/badges/notification_badge_manager.h"

#include "core/config/heroes/heroes_manager.h"
#include "core/utils/lookup.h"
#include "core/utils/managers.h"
#include "engine/ui/sprite.h"
#include "ui/badges/notification_badge_icon.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline Manager {

namespace {

constexpr auto FIRST_HERO_ID = "hero_id_1";

// The save and the item registries last the run, from the boot scene, so no recount waits for one of them.
Zorvan3D_SaveAndLoadDataManager& Save() {
    return *Zorvan3D_SaveAndLoadDataManager::Instance;
}

template <class Item, class Predicate>
int CountIf(const std::vector<Item>& items, Predicate matches) {
    return static_cast<int>(std::ranges::count_if(items, matches));
}

bool CanAfford(std::span<const UpgradeCurrentcyInfo> costs) {
    // A balance equal to the price is enough. An empty list of costs passes, so a caller for whom
    // that means no upgrade must test for it first, as CanUpgradeWeapon does.
    return std::ranges::all_of(costs, [](const UpgradeCurrentcyInfo& cost) {
        return Save().GetAmountCurrencies(cost._upgradeByCurrentcyKind) >= cost._upgradePrice;
    });
}

// The collection holds valid weapons only, so none is tested again here.
bool CanUpgradeWeapon(const Zorvan3D_WeaponInfo& weapon) {
    const int level = Save().GetWeaponUpgradeLevel(weapon.WeaponID());
    const auto costs = weapon.WeaponConfiguration()->GetCurrenciesInfoForUpgrade(level);
    return !costs.empty() && CanAfford(costs);
}

bool CanUpgradeHero(engine::Ref<Zorvan3D_HeroConfigurations> hero) {
    // The first hero counts as owned whatever the save says. A null entry gives false, which hides
    // its badge.
    if (!hero || (hero->HeroID() != FIRST_HERO_ID && !Save().HasOwnedHero(hero->HeroID()))) return false;
    const int level = Save().GetHeroUpgradeLevel(hero->HeroID());
    const auto* record = hero->GetHeroLevelInfo(level);
    // With a maximum of 5, a hero at level 4 may still qualify, and one at level 5 does not,
    // whatever the balance. The record is tested before its costs are read.
    return level < hero->GetMaxUpgradeLevel() && record && CanAfford(record->ListCurrenciesInfoForUpgradeHero());
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_NotificationBadgeManager);

void Zorvan3D_NotificationBadgeManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _greenSpriteRectangle, _redSpriteRectangle, _greenSpriteCircle, _redSpriteCirlce);
    ENGINE_FIELDS(fields, _nofCanOpenChest, _nofRelativeWeapon, _nofRelativeGear, _nofEnoughResouceToUpgradeHero_1,
                  _nofEnoughResouceToUpgradeHero_2, _nofEnoughResouceToUpgradeHero_3);
    fields.Need(_greenSpriteRectangle, _redSpriteRectangle, _greenSpriteCircle, _redSpriteCirlce, _nofCanOpenChest,
                _nofRelativeWeapon, _nofRelativeGear, _nofEnoughResouceToUpgradeHero_1,
                _nofEnoughResouceToUpgradeHero_2, _nofEnoughResouceToUpgradeHero_3);
}

void Zorvan3D_NotificationBadgeManager::SetupAmountWeaponsCanUpgrading() {
    mAmountWeaponsCanUpgrading =
        CountIf(Zorvan3D_WeaponManager::Instance->GetCollectionOwnedWeapons(), CanUpgradeWeapon);
    UpdateNotificationRelativeWeapon();
}

void Zorvan3D_NotificationBadgeManager::SetupAmountHerosCanUpgrading() {
    const auto& heroes = Zorvan3D_HeroesManager::Instance->GetListHeroConfigurations();
    const std::array badges{_nofEnoughResouceToUpgradeHero_1, _nofEnoughResouceToUpgradeHero_2,
                            _nofEnoughResouceToUpgradeHero_3};
    // Heroes and badges are paired by position, so the order of the hero list decides which badge
    // lights. The answer becomes an amount of 1 or 0.
    for (int index = 0; index < Count(badges); ++index) Show(badges[index], CanUpgradeHero(ValueAt(heroes, index)));
}

void Zorvan3D_NotificationBadgeManager::SetupCurrentAmountNewWeapons() {
    mAmountNewWeapons = CountIf(Zorvan3D_WeaponManager::Instance->GetCollectionOwnedWeapons(),
                                [](const auto& weapon) { return Save().ISNewWeapon(weapon.WeaponID()); });
    UpdateNotificationRelativeWeapon();
}

void Zorvan3D_NotificationBadgeManager::SetupCurrentAmountNewGears() {
    mAmountNewGears = CountIf(Zorvan3D_GearManager::Instance->CollectionOwnedGears(),
                              [](const auto& gear) { return Save().IsNewGear(gear.GearID()); });
    UpdateNotificationRelativeGear();
}

void Zorvan3D_NotificationBadgeManager::SetupChestCanOpen(bool hasChestReadyToClaimReward) {
    Show(_nofCanOpenChest, hasChestReadyToClaimReward);
}

void Zorvan3D_NotificationBadgeManager::ReduceAmountNewWeapons() {
    // The save is not read again here, so this must be called just once for each weapon seen.
    --mAmountNewWeapons;
    UpdateNotificationRelativeWeapon();
}

void Zorvan3D_NotificationBadgeManager::ReduceAmountNewGears() {
    --mAmountNewGears;
    UpdateNotificationRelativeGear();
}

void Zorvan3D_NotificationBadgeManager::OnFirstFrame() {
    // Spending can put a badge out just as earning can light one, so the direction of the change
    // is ignored.
    const auto countUpgrades = [this](bool /*isIncrease*/) {
        SetupAmountWeaponsCanUpgrading();
        SetupAmountHerosCanUpgrading();
    };
    Save().OnChangeCurrency.Add(this, countUpgrades);
    countUpgrades(true);
    // This must follow the upgrade count only in effect, not in order: each count refreshes the
    // weapon badge, so the last refresh sees both.
    SetupCurrentAmountNewWeapons();
    SetupCurrentAmountNewGears();
}

void Zorvan3D_NotificationBadgeManager::UpdateNotificationRelativeWeapon() {
    // New weapons come first: with 2 new and 5 upgradable the badge says 2 in red, and once both
    // are seen, 5 in green.
    if (mAmountNewWeapons > 0) {
        Show(_nofRelativeWeapon, mAmountNewWeapons);
    } else {
        Show(_nofRelativeWeapon, mAmountWeaponsCanUpgrading, Tone::Green);
    }
}

void Zorvan3D_NotificationBadgeManager::Show(Badge badge, int amount, Tone tone) const {
    // The heroes' badges sit on their cards, which only the home scene's heroes page brings.
    if (!badge) return;
    const Sprite rectangle = tone == Tone::Red ? _redSpriteRectangle : _greenSpriteRectangle;
    const Sprite circle = tone == Tone::Red ? _redSpriteCirlce : _greenSpriteCircle;
    badge->Setup(amount, badge->IsShowAmountOfNotifications() ? rectangle : circle);
    // The tutorial's state is read at each call, so a badge held back by it lights at the first
    // Show after the tutorial is over.
    SetShown(badge,
             amount > 0 && Save().HasCompletedForTutorialState(TutorialKind::OpenChestAndEquipWeaponInHomeScreen));
}

}  // namespace Zorvan3D::inline Manager
