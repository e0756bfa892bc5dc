/*
 * Lists the content fields of a shop package and of the items in it. The count is private to the
 * shared base, so each item's Describe calls the base's first; without that call its amount would
 * go unlisted.
 */
#include "core/records/iap_package.h"

namespace Zorvan3D {

void IIAPResource::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _amount);
}

void IAPCurrency::Describe(engine::Fields& fields) {
    IIAPResource::Describe(fields);
    ENGINE_FIELDS(fields, _currencyKind);
}

void IAPChest::Describe(engine::Fields& fields) {
    IIAPResource::Describe(fields);
    ENGINE_FIELDS(fields, _chestKind);
}

void IAPHero::Describe(engine::Fields& fields) {
    IIAPResource::Describe(fields);
    ENGINE_FIELDS(fields, _heroID);
}

void IAPWeapon::Describe(engine::Fields& fields) {
    IIAPResource::Describe(fields);
    ENGINE_FIELDS(fields, _weaponConfigurationsID);
}

void IAPWeapon::Read(const engine::Node& node, engine::Reader& reader) {
    reader.ReadRecord(*this, node);
    // The origin is not among the described fields, so it is taken from the node here, while the
    // node is at hand.
    mOrigin = node.Where();
}

void IAPGear::Describe(engine::Fields& fields) {
    IIAPResource::Describe(fields);
    ENGINE_FIELDS(fields, _gearConfigurationsID);
}

void IAPPackage::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _productType, _packageID, _packageKind, _buyByCurrencyKind, _price, _promotion,
                  _listIAPCurrencies, _listIAPChests, _listIAPHeroes, _listIAPWeapons, _listIAPGears);
}

}  // namespace Zorvan3D
