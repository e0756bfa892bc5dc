/*
 * Supplies the gear screens with icons, frames and texts. Icons and frames come from lists
 * searched by ability type, gear kind or star count, and a key without an entry gives an empty
 * result. Names and descriptions come from columns of three text tables; the two name columns are
 * cut into one run of rows for each gear kind.
 */
#include "core/config/gears/gear_describe_data.h"

#include "core/config/gears/gear_allowances.h"
#include "core/tables/text_table.h"
#include "engine/ui/sprite.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_GearDescribeData);

namespace {

// These must match the column headings in the text files. The constants are separate because each
// belongs to a different file.
constexpr std::string_view COLUMN_GEAR_AB_DESCRIPTION = "GearDescription_Eng";
constexpr std::string_view COLUMN_GEAR_STATIC_ATTRIBUTE = "StaticAttribute_Eng";
constexpr std::string_view COLUMN_GEAR_SPECIAL_ATTRIBUTE = "SpecialAttribute_Eng";

// A column of names lists those of each gear kind in turn.
std::vector<std::string> NamesOfKind(const std::vector<std::string>& column, GearKind kind, int namesPerKind) {
    // The numeric value of the kind picks the run. With 3 names for each kind, the kind numbered 2
    // starts at row 6 and takes rows 6 to 8, so reordering GearKind would shift the names.
    const int first = static_cast<int>(kind) * namesPerKind;
    // A column that ends inside the run gives no names rather than some of them. In the example
    // above it needs 9 rows, and with 8 the result is empty.
    if (first + namesPerKind > Count(column)) return {};
    return {column.begin() + first, column.begin() + first + namesPerKind};
}

}  // namespace

void Zorvan3D_GearDescribeData::GearAbilityIcon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _gearAbilityType, _iconBonusAbility);
}

void Zorvan3D_GearDescribeData::GearStaticAttributeIcon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _gearKind, _listStaticAttributeIcons);
}

void Zorvan3D_GearDescribeData::GearSpecialAttributeIcon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _gearKind, _listSpecialAttributeIcons);
}

void Zorvan3D_GearDescribeData::FrameBasedOnRatity::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _ratity, _frameSprite);
}

void Zorvan3D_GearDescribeData::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listGearAbilityIcons, _listGearStaticIcons, _listGearSpecialIcons, _listFrameSprites,
                  _importDataFileForAbilityDescription, _importDataFileForStaticAttributeName,
                  _importDataFileForSpecialAttributeName);
    fields.Need(_listGearAbilityIcons, _listGearStaticIcons, _listGearSpecialIcons, _listFrameSprites,
                _importDataFileForAbilityDescription, _importDataFileForStaticAttributeName,
                _importDataFileForSpecialAttributeName);
}

engine::Ref<engine::Sprite> Zorvan3D_GearDescribeData::GetFrameSprite(int amountStars) const {
    // The star count must equal an entry's exactly; no nearby frame is used instead.
    return OrZero(FindBy(_listFrameSprites, &FrameBasedOnRatity::_ratity, amountStars))._frameSprite;
}

engine::Ref<engine::Sprite> Zorvan3D_GearDescribeData::GetGearAbilityIcon(GearAbilityType gearAbilityType) const {
    return OrZero(FindBy(_listGearAbilityIcons, &GearAbilityIcon::_gearAbilityType, gearAbilityType))._iconBonusAbility;
}

const Zorvan3D_GearDescribeData::Sprites& Zorvan3D_GearDescribeData::GetListIconForGearStatic(GearKind gearKind) const {
    // A kind without an entry gives an empty list, so check the size before indexing it by
    // parameter.
    return OrZero(FindBy(_listGearStaticIcons, &GearStaticAttributeIcon::_gearKind, gearKind))
        ._listStaticAttributeIcons;
}

const Zorvan3D_GearDescribeData::Sprites& Zorvan3D_GearDescribeData::GetListIconForSpecialAttributesOfGear(
    GearKind gearKind) const {
    return OrZero(FindBy(_listGearSpecialIcons, &GearSpecialAttributeIcon::_gearKind, gearKind))
        ._listSpecialAttributeIcons;
}

std::vector<std::string> Zorvan3D_GearDescribeData::GetNameOfGearStaticAttribute(GearKind gearKind) const {
    // The table is built from its file on each call, so a screen that needs the names often should
    // keep the result.
    const TextTable table(_importDataFileForStaticAttributeName);
    return NamesOfKind(table.Column(COLUMN_GEAR_STATIC_ATTRIBUTE), gearKind, GEAR_STATIC_PARAMS);
}

std::vector<std::string> Zorvan3D_GearDescribeData::GetNameOfGearSpecialAttribute(GearKind gearKind) const {
    const TextTable table(_importDataFileForSpecialAttributeName);
    // Kinds without special parameters still take up their four rows in this column. The kind
    // numbered 3 reads rows 12 to 15, whatever the rows before them hold.
    return NamesOfKind(table.Column(COLUMN_GEAR_SPECIAL_ATTRIBUTE), gearKind, GEAR_SPECIAL_PARAMS);
}

std::vector<std::string> Zorvan3D_GearDescribeData::GetGetDesriptionOfGearAbilities() const {
    // The column is returned whole, since the row number is itself the key.
    return TextTable(_importDataFileForAbilityDescription).Column(COLUMN_GEAR_AB_DESCRIPTION);
}

}  // namespace Zorvan3D::inline Configuration
