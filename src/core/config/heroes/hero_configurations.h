#pragma once

#include <string>
#include <vector>

#include "core/config/heroes/hero_ab_configurations.h"
#include "core/records/currency_info.h"

namespace Zorvan3D::inline Configuration {

// One playable hero: its price, its stats at each upgrade level, and its abilities.
class Zorvan3D_HeroConfigurations : public engine::Asset {
public:
    class HeroLevel {
    public:
        void Describe(engine::Fields& fields);

        int Health() const { return _health; }
        float DamageBonusPercent() const { return _damageBonusPercent; }
        float MaxMovementSpeed() const { return _maxMovementSpeed; }
        int Armor() const { return _armor; }
        int CP() const { return _CP; }
        const std::vector<UpgradeCurrentcyInfo>& ListCurrenciesInfoForUpgradeHero() const {
            return _listCurrenciesInfoForUpgradeHero;
        }

    private:
        // A level's special intrinsic value is not declared: nothing in the game reads it.
        int _health = 0;
        float _damageBonusPercent = 0.f;  // a fraction of each weapon's damage, despite its name
        float _maxMovementSpeed = 0.f;    // world units a physics step
        int _armor = 0;                   // taken off every hit
        int _CP = 0;
        std::vector<UpgradeCurrentcyInfo> _listCurrenciesInfoForUpgradeHero;  // from this level to the next
    };

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    const std::string& HeroID() const { return _heroID; }
    const std::string& HeroName() const { return _heroName; }
    const Zorvan3D_CurrencyInfo& CurrencyNeedForUnlock() const { return _currencyNeedForUnlock; }
    engine::Ref<Zorvan3D_HeroABConfigurations> HeroABConfigurations() const { return _heroABConfigurations; }

    // By stored upgrade level, which counts from 0. Null outside the list.
    const HeroLevel* GetHeroLevelInfo(int level) const;
    int GetMaxUpgradeLevel() const;
    int GetTotalLevels() const;

private:
    std::string _heroID;  // the key of everything stored about the hero
    std::string _heroName;
    Zorvan3D_CurrencyInfo _currencyNeedForUnlock;
    std::vector<HeroLevel> _heroLevels;
    engine::Ref<Zorvan3D_HeroABConfigurations> _heroABConfigurations;
};

}  // namespace Zorvan3D::inline Configuration
