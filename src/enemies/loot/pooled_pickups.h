#pragma once

#include "core/game_consts.h"
#include "enemies/loot/base_loot_item.h"

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
}  // namespace Zorvan3D::inline Configuration

namespace engine {
class Text;
}

namespace Zorvan3D::inline Entity {

// Coins or rubies.
class Zorvan3D_CashLootItem : public Zorvan3D_BaseLootItem {
public:
    void Describe(engine::Fields& fields) override;

    virtual void SetCurrency(Currentcy kind, int amount);

protected:
    Currentcy Kind() const { return _kindOfCurrency; }
    int Amount() const { return _amountValue; }

private:
    void GetItem() override;

    Currentcy _kindOfCurrency = Currentcy::Coin;
    int _amountValue = 0;
};

// Any other currency, under a label that says which and how many, as the player reads them.
class Zorvan3D_TokenLootItem : public Zorvan3D_CashLootItem {
public:
    void Describe(engine::Fields& fields) override;

    void SetCurrency(Currentcy kind, int amount) override;

private:
    void OnFirstFrame() override;

    engine::Ref<engine::Text> _tokenText;
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
};

// Health. It waits on the ground for as long as the hero is unhurt.
class Zorvan3D_HPLootItem : public Zorvan3D_BaseLootItem {
public:
    static constexpr int HEALTH = 200;

    void Describe(engine::Fields& fields) override;

private:
    bool IsWanted() const override;
    void GetItem() override;

    float _followDurationsForEffect = 2.5f;
};

}  // namespace Zorvan3D::inline Entity
