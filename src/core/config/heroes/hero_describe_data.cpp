/*
 * Finds the English description of a hero ability in a text table, either by the row's id or by
 * the pair of ability type and condition. Each query builds a TextTable over the same asset and
 * keeps nothing between calls. The pair lookup works on whole columns, so it relies on one row
 * number meaning the same row in each of them.
 */
#include "core/config/heroes/hero_describe_data.h"

#include "core/tables/text_table.h"
#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_HeroDescribeData);

namespace {

constexpr std::string_view COLUMN_HERO_ID = "ID";
constexpr std::string_view COLUMN_HERO_ABILITY_TYPE = "HeroAbilityType";
constexpr std::string_view COLUMN_HERO_CONDITION = "HeroConditionToAffectForAbility";
constexpr std::string_view COLUMN_HERO_ABILITY_DESCRIPTION = "Heroability_description_eng";

}  // namespace

void Zorvan3D_HeroDescribeData::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _importDataFileForABHero);
}

std::string Zorvan3D_HeroDescribeData::GetDescriptionEng(HeroAbilityType heroAbility,
                                                         HeroConditionToAffectForAbility heroCondition) const {
    const std::vector<std::string> types = GetHeroAbilityType();
    const std::vector<std::string> conditions = GetHeroConditionToAffectForAbility();
    for (int row = 0; row < Count(types); ++row) {
        // The cells are compared as text, so a row matches only if it spells both values just as
        // engine::ToString does. The first row that matches both wins, and the description column
        // is read only then.
        if (types[row] == engine::ToString(heroAbility) && ValueAt(conditions, row) == engine::ToString(heroCondition))
            return ValueAt(GetAbilityHeroDescriptionEng(), row);
    }
    // An empty string tells the caller that no row matched; the heroes manager turns it into
    // "Unknown".
    return {};
}

std::string Zorvan3D_HeroDescribeData::GetDescriptionEng(std::string_view heroABID) const {
    return TextTable(_importDataFileForABHero).LookUp(COLUMN_HERO_ID, heroABID, COLUMN_HERO_ABILITY_DESCRIPTION);
}

std::vector<std::string> Zorvan3D_HeroDescribeData::GetHeroAbilityType() const {
    return TextTable(_importDataFileForABHero).Column(COLUMN_HERO_ABILITY_TYPE);
}

std::vector<std::string> Zorvan3D_HeroDescribeData::GetHeroConditionToAffectForAbility() const {
    return TextTable(_importDataFileForABHero).Column(COLUMN_HERO_CONDITION);
}

std::vector<std::string> Zorvan3D_HeroDescribeData::GetAbilityHeroDescriptionEng() const {
    return TextTable(_importDataFileForABHero).Column(COLUMN_HERO_ABILITY_DESCRIPTION);
}

// The number of rows, and so the bound for an index into the columns above.
int Zorvan3D_HeroDescribeData::GetLengthAbility() const {
    return TextTable(_importDataFileForABHero).RowCount();
}

}  // namespace Zorvan3D::inline Configuration
