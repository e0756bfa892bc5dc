#include "core/config/chests/chest_rewards.h"

#include <array>
#include <numeric>

#include "core/utils/lookup.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace Zorvan3D::inline Configuration {

namespace {

using StarWeights = std::array<int, MAX_STARS>;

int RollAmount(int least, int most) {
    return engine::Random().Range(least, engine::SaturatingAdd(most, 1));
}

// A kind that rolls no tokens leaves no entry, so that the opening shows no tile of 0.
void AddTokensOfOneKind(CurrencyBag& reward, const std::vector<Currentcy>& kinds, int least, int most) {
    if (kinds.empty()) return;
    const Currentcy kind = engine::Random().Pick(kinds);
    if (const int amount = RollAmount(least, most); amount > 0) AddToBag(reward, kind, amount);
}

// A draw that equals a running sum goes to the lower star count, so one star gets one draw more than its weight and
// the highest weighted star count one fewer.
int RollStars(const StarWeights& weights) {
    StarWeights sums;
    std::partial_sum(weights.begin(), weights.end(), sums.begin(), engine::SaturatingAdd);
    const int draw = engine::Random().Range(0, sums.back());
    int stars = 1;
    while (stars < MAX_STARS && draw > sums[stars - 1]) ++stars;
    return stars;
}

AmountsByStars RollItems(int amount, int guaranteedAmount, int guaranteedStars, const StarWeights& weights) {
    AmountsByStars items{{guaranteedStars, guaranteedAmount}};
    for (int item = guaranteedAmount; item < amount; ++item) ++items[RollStars(weights)];
    return items;
}

}  // namespace

void Zorvan3D_ChestReward::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currency, _minAmount, _maxAmount);
}

void Zorvan3D_RandomChestReward::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _gunCurrencyRandom, _minGunTokenAmount, _maxGunTokenAmount, _gearCurrencyRandom,
                  _minGearTokenAmount, _maxGearTokenAmount, _minHeroTokenAmount, _maxHeroTokenAmount, _gunAmount,
                  _chanceWeapon1Star, _chanceWeapon2Star, _chanceWeapon3Star, _chanceWeapon4Star, _chanceWeapon5Star,
                  _guaranteedGunAmount, _guaranteedGunRarity, _gearAmount, _chanceGear1Star, _chanceGear2Star,
                  _chanceGear3Star, _chanceGear4Star, _chanceGear5Star, _guaranteedGearAmount, _guaranteedGearRarity);
}

void Zorvan3D_ArenaChestReward::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _certainChestRewards, _randomChestRewards);
}

void Zorvan3D_RandomChestReward::AddTokens(CurrencyBag& reward) const {
    AddTokensOfOneKind(reward, _gunCurrencyRandom, _minGunTokenAmount, _maxGunTokenAmount);
    AddTokensOfOneKind(reward, _gearCurrencyRandom, _minGearTokenAmount, _maxGearTokenAmount);
    if (const int amount = RollAmount(_minHeroTokenAmount, _maxHeroTokenAmount); amount > 0)
        AddToBag(reward, Currentcy::HeroToken, amount);
}

AmountsByStars Zorvan3D_RandomChestReward::GetWeaponRewardChest() const {
    return RollItems(
        _gunAmount, _guaranteedGunAmount, _guaranteedGunRarity,
        {_chanceWeapon1Star, _chanceWeapon2Star, _chanceWeapon3Star, _chanceWeapon4Star, _chanceWeapon5Star});
}

AmountsByStars Zorvan3D_RandomChestReward::GetGearRewardChest() const {
    return RollItems(_gearAmount, _guaranteedGearAmount, _guaranteedGearRarity,
                     {_chanceGear1Star, _chanceGear2Star, _chanceGear3Star, _chanceGear4Star, _chanceGear5Star});
}

CurrencyBag Zorvan3D_ArenaChestReward::GetRewardChest() const {
    CurrencyBag reward;
    for (const auto& certain : _certainChestRewards)
        AddToBag(reward, certain._currency, engine::Random().Range(certain._minAmount, certain._maxAmount));
    _randomChestRewards.AddTokens(reward);
    return reward;
}

CurrencyBag Zorvan3D_ArenaChestReward::GetMinRewardChestShowOnUI() const {
    CurrencyBag least;
    for (const auto& certain : _certainChestRewards) AddToBag(least, certain._currency, certain._minAmount);
    return least;
}

}  // namespace Zorvan3D::inline Configuration
