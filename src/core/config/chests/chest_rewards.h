#pragma once

#include <vector>

#include "core/records/currency_info.h"

namespace Zorvan3D::inline Configuration {

// Numbers of new items by star count. The guaranteed star count comes first, even when its number is 0.
using AmountsByStars = engine::OrderedMap<int, int>;

// A currency that a chest always holds.
struct Zorvan3D_ChestReward {
    void Describe(engine::Fields& fields);

    Currentcy _currency = Currentcy::Coin;
    int _minAmount = 0;
    int _maxAmount = 0;  // never drawn, unless it equals the minimum
};

// The tokens, weapons and gears of a chest. Token ranges include both ends. The amounts of weapons and gears count
// the guaranteed ones, and the chances are relative weights for the rest.
struct Zorvan3D_RandomChestReward {
    void Describe(engine::Fields& fields);

    void AddTokens(CurrencyBag& reward) const;
    AmountsByStars GetWeaponRewardChest() const;
    AmountsByStars GetGearRewardChest() const;

    std::vector<Currentcy> _gunCurrencyRandom = {Currentcy::PistolToken, Currentcy::ShotgunToken,
                                                 Currentcy::SMGToken,    Currentcy::ARToken,
                                                 Currentcy::SniperToken, Currentcy::ExplosiveToken};
    int _minGunTokenAmount = 0;
    int _maxGunTokenAmount = 0;
    std::vector<Currentcy> _gearCurrencyRandom = {Currentcy::HeadGearToken, Currentcy::BodyGearToken,
                                                  Currentcy::WristGearToken, Currentcy::GadgetGearToken};
    int _minGearTokenAmount = 0;
    int _maxGearTokenAmount = 0;
    // Hero tokens have one kind only, so no field names it.
    int _minHeroTokenAmount = 0;
    int _maxHeroTokenAmount = 0;
    int _gunAmount = 0;
    int _chanceWeapon1Star = 0;
    int _chanceWeapon2Star = 0;
    int _chanceWeapon3Star = 0;
    int _chanceWeapon4Star = 0;
    int _chanceWeapon5Star = 0;
    int _guaranteedGunAmount = 0;
    int _guaranteedGunRarity = 0;
    int _gearAmount = 0;
    int _chanceGear1Star = 0;
    int _chanceGear2Star = 0;
    int _chanceGear3Star = 0;
    int _chanceGear4Star = 0;
    int _chanceGear5Star = 0;
    int _guaranteedGearAmount = 0;
    int _guaranteedGearRarity = 0;
};

// What a chest holds in one arena.
struct Zorvan3D_ArenaChestReward {
    void Describe(engine::Fields& fields);

    // Rolls the currencies of one opening.
    CurrencyBag GetRewardChest() const;
    // The least of each certain currency.
    CurrencyBag GetMinRewardChestShowOnUI() const;

    std::vector<Zorvan3D_ChestReward> _certainChestRewards;
    Zorvan3D_RandomChestReward _randomChestRewards;
};

}  // namespace Zorvan3D::inline Configuration
