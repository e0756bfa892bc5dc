#include "core/config/chests/chest_configuration.h"

#include "core/utils/lookup.h"
#include "engine/ui/sprite.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_ChestConfiguration);

namespace {

bool HoldsOnlyCash(const Zorvan3D_ArenaChestReward& arena) {
    const auto isOther = [](const Zorvan3D_ChestReward& reward) {
        return reward._currency != Currentcy::Coin && reward._currency != Currentcy::Ruby;
    };
    const Zorvan3D_RandomChestReward& random = arena._randomChestRewards;
    const int mostOfAnother =
        std::max({random._maxGunTokenAmount, random._maxGearTokenAmount, random._maxHeroTokenAmount, random._gunAmount,
                  random._guaranteedGunAmount, random._gearAmount, random._guaranteedGearAmount});
    return mostOfAnother == 0 && !FindIf(arena._certainChestRewards, isOther);
}

}  // namespace

void Zorvan3D_ChestConfiguration::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _chestKind, _chestName, _timeWaitingOpenChest, _iconChest, _arenaChestRewards);
}

void Zorvan3D_ChestConfiguration::Check(const engine::Report& report) const {
    report.Require(_timeWaitingOpenChest >= 0 && _timeWaitingOpenChest % 2 == 0,
                   "a chest's hours must be even, since a premium player waits half of them");
    report.Require(Count(_arenaChestRewards) == MAP_COUNT + 1,
                   "a chest needs an arena for each map, and one for the player who has finished them all");
    for (const Zorvan3D_ArenaChestReward& arena : _arenaChestRewards) {
        const Zorvan3D_RandomChestReward& random = arena._randomChestRewards;
        report.Require(IsStarCount(random._guaranteedGunRarity) && IsStarCount(random._guaranteedGearRarity),
                       "a guaranteed rarity must be from 1 to 5, even for an amount of 0");
        report.Require(!random._gunCurrencyRandom.empty() && !random._gearCurrencyRandom.empty(),
                       "a chest needs kinds of tokens to draw from");
        if (_chestKind == ChestKind::Chest_Tutorial)
            report.Require(HoldsOnlyCash(arena), "the tutorial's chest may hold coins and rubies only");
    }
}

std::optional<CurrencyBag> Zorvan3D_ChestConfiguration::GetRewardChestAtAreana(int arenaIndex) const {
    const auto* arena = ElementAt(_arenaChestRewards, arenaIndex);
    return arena ? std::optional(arena->GetRewardChest()) : std::nullopt;
}

std::optional<AmountsByStars> Zorvan3D_ChestConfiguration::GetWeaponReward(int arenaIndex) const {
    const auto* arena = ElementAt(_arenaChestRewards, arenaIndex);
    return arena ? std::optional(arena->_randomChestRewards.GetWeaponRewardChest()) : std::nullopt;
}

std::optional<AmountsByStars> Zorvan3D_ChestConfiguration::GetGearReward(int arenaIndex) const {
    const auto* arena = ElementAt(_arenaChestRewards, arenaIndex);
    return arena ? std::optional(arena->_randomChestRewards.GetGearRewardChest()) : std::nullopt;
}

std::optional<CurrencyBag> Zorvan3D_ChestConfiguration::GetMinRewardChestAtAreanaShowOnUI(int arenaIndex) const {
    const auto* arena = ElementAt(_arenaChestRewards, arenaIndex);
    return arena ? std::optional(arena->GetMinRewardChestShowOnUI()) : std::nullopt;
}

int Zorvan3D_ChestConfiguration::GetMinTokenReward(int arenaIndex) const {
    const Zorvan3D_RandomChestReward& rewards = RandomRewardsAt(arenaIndex);
    return rewards._minGunTokenAmount + rewards._minGearTokenAmount + rewards._minHeroTokenAmount;
}

const Zorvan3D_RandomChestReward& Zorvan3D_ChestConfiguration::RandomRewardsAt(int arenaIndex) const {
    return OrZero(ElementAt(_arenaChestRewards, arenaIndex))._randomChestRewards;
}

}  // namespace Zorvan3D::inline Configuration
