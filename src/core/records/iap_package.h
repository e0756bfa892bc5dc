#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/game_consts.h"
#include "engine/content/fields.h"

namespace Zorvan3D {

// How the store treats a product.
ENGINE_ENUM(ProductType, Consumable, NonConsumable, Subscription);

// What the items of a shop package have in common: a count.
class IIAPResource {
public:
    void Describe(engine::Fields& fields);

    int Amount() const { return _amount; }

private:
    int _amount = 0;
};

// An amount of one currency.
class IAPCurrency : public IIAPResource {
public:
    void Describe(engine::Fields& fields);

    Currentcy CurrencyKind() const { return _currencyKind; }

private:
    Currentcy _currencyKind = Currentcy::Coin;
};

// Chests of one kind.
class IAPChest : public IIAPResource {
public:
    void Describe(engine::Fields& fields);

    Zorvan3D::ChestKind ChestKind() const { return _chestKind; }

private:
    Zorvan3D::ChestKind _chestKind = ChestKind::IAP_Silver_Chest;
};

// A hero, by its id.
class IAPHero : public IIAPResource {
public:
    void Describe(engine::Fields& fields);

    const std::string& HeroID() const { return _heroID; }

private:
    std::string _heroID;
};

// Weapons of one configuration, by its id.
class IAPWeapon : public IIAPResource {
public:
    void Describe(engine::Fields& fields);
    void Read(const engine::Node& node, engine::Reader& reader);

    int WeaponConfigurationsID() const { return _weaponConfigurationsID; }
    // Where the content writes it, for a complaint about its id.
    engine::Origin Where() const { return mOrigin; }

private:
    int _weaponConfigurationsID = 0;

    engine::Origin mOrigin;
};

// Gears of one configuration, by its id.
class IAPGear : public IIAPResource {
public:
    void Describe(engine::Fields& fields);

private:
    int _gearConfigurationsID = 0;
};

// Something that the shop sells: its price and its contents. A tile works on its own copy, in which the remote
// configuration may replace the store's product id.
class IAPPackage {
public:
    void Describe(engine::Fields& fields);

    Zorvan3D::ProductType ProductType() const { return _productType; }
    const std::string& PackageID() const { return _packageID; }
    const std::string& PackageKind() const { return _packageKind; }
    Currentcy BuyByCurrencyKind() const { return _buyByCurrencyKind; }
    float Price() const { return _price; }
    const std::string& Promotion() const { return _promotion; }
    const std::vector<IAPCurrency>& ListIAPCurrencies() const { return _listIAPCurrencies; }
    const std::vector<IAPChest>& ListIAPChests() const { return _listIAPChests; }
    const std::vector<IAPHero>& ListIAPHeroes() const { return _listIAPHeroes; }
    const std::vector<IAPWeapon>& ListIAPWeapons() const { return _listIAPWeapons; }
    const std::vector<IAPGear>& ListIAPGears() const { return _listIAPGears; }

    void SetPackageID(std::string id) { _packageID = std::move(id); }

private:
    Zorvan3D::ProductType _productType = ProductType::Consumable;
    std::string _packageID;    // the store's product id
    std::string _packageKind;  // what the remote configuration and analytics call it
    Currentcy _buyByCurrencyKind = Currentcy::Coin;
    float _price = 0.f;
    std::string _promotion;
    std::vector<IAPCurrency> _listIAPCurrencies;
    std::vector<IAPChest> _listIAPChests;
    std::vector<IAPHero> _listIAPHeroes;
    std::vector<IAPWeapon> _listIAPWeapons;
    std::vector<IAPGear> _listIAPGears;
};

}  // namespace Zorvan3D
