#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/heroes/hero_ab.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// The table of hero ability descriptions, in which "&1" stands for the base value and "&2" for the affect value.
// What the table lacks reads as empty.
class Zorvan3D_HeroDescribeData : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    std::string GetDescriptionEng(HeroAbilityType heroAbility, HeroConditionToAffectForAbility heroCondition) const;
    // An id is the hero's, "_lv" and the toggle's level, then "_" and the option's index if the toggle has several.
    std::string GetDescriptionEng(std::string_view heroABID) const;

    // Whole columns.
    std::vector<std::string> GetHeroAbilityType() const;
    std::vector<std::string> GetHeroConditionToAffectForAbility() const;
    std::vector<std::string> GetAbilityHeroDescriptionEng() const;
    int GetLengthAbility() const;

private:
    engine::Ref<engine::TextAsset> _importDataFileForABHero;
};

}  // namespace Zorvan3D::inline Configuration
