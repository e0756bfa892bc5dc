#pragma once

#include <string>
#include <vector>

#include "core/game_consts.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// The table that says where each currency comes from and what it is for. What it lacks reads as empty.
class Zorvan3D_CurrenciesDescribeData : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::string GetFromDescription(Currentcy currency) const;
    std::string GetUseForDescription(Currentcy currency) const;

    // The names of the currencies, a row each.
    std::vector<std::string> GetCurrencyType() const;
    int GetLengthAbility() const;

private:
    engine::Ref<engine::TextAsset> _importDataFileForCurrenciesData;
};

}  // namespace Zorvan3D::inline Configuration
