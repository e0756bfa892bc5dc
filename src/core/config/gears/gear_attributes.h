#pragma once

#include <vector>

#include "core/records/currency_info.h"

namespace Zorvan3D::inline Configuration {

// The numbers of a gear model, seen without regard to its kind: three static parameters and four special ones, each
// with the largest allowance that an owned copy can roll, and its prices. Only gadgets have special parameters.
class IGearAttributes {
public:
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, _listCurrenciesWillBeClaimedIfSell, _listCraftCurrencies);
    }

    const std::vector<Zorvan3D_CurrencyInfo>& GetListCurrenciesInfoForSell() const {
        return _listCurrenciesWillBeClaimedIfSell;
    }
    const std::vector<Zorvan3D_CurrencyInfo>& GetListCurrenciesInfoForCraft() const { return _listCraftCurrencies; }

    virtual ~IGearAttributes() = default;

    virtual float GetValueOfParam_0() const = 0;
    virtual float GetValueOfParam_1() const = 0;
    virtual float GetValueOfParam_2() const = 0;
    virtual float GetAllowanceOfParam_0() const = 0;
    virtual float GetAllowanceOfParam_1() const = 0;
    virtual float GetAllowanceOfParam_2() const = 0;

    virtual float GetValueOfSpecialParam_0() const { return 0.f; }
    virtual float GetValueOfSpecialParam_1() const { return 0.f; }
    virtual float GetValueOfSpecialParam_2() const { return 0.f; }
    virtual float GetValueOfSpecialParam_3() const { return 0.f; }
    virtual float GetAllowanceOfSpecialParam_0() const { return 0.f; }
    virtual float GetAllowanceOfSpecialParam_1() const { return 0.f; }
    // The fire rate is never rolled.
    float GetAllowanceOfSpecialParam_2() const { return 0.f; }
    virtual float GetAllowanceOfSpecialParam_3() const { return 0.f; }

private:
    std::vector<Zorvan3D_CurrencyInfo> _listCurrenciesWillBeClaimedIfSell;
    std::vector<Zorvan3D_CurrencyInfo> _listCraftCurrencies;  // what crafting this model costs
};

}  // namespace Zorvan3D::inline Configuration
