/*
 * Lists the stored fields of the head, body and wrist blocks: first the prices from the shared
 * base, then three values, each followed by its allowance.
 */
#include "core/config/gears/worn_gear_attributes.h"

namespace Zorvan3D::inline Configuration {

void HeadAttributes::Describe(engine::Fields& fields) {
    // The base Describe is not virtual and this one hides it, so the prices are listed only
    // through this call. Without it, the price check on a gear model would find both lists empty.
    IGearAttributes::Describe(fields);
    ENGINE_FIELDS(fields, _bonusHPRatio, _bonusHPRatioAllowance, _HPRegenRatioForNewArea,
                  _HPRegenRatioForNewAreaAllowance, _bonusRatioForHPItem, _bonusRatioForHPItemAllowance);
}

void BodyAttributes::Describe(engine::Fields& fields) {
    IGearAttributes::Describe(fields);
    ENGINE_FIELDS(fields, _damageResistance, _damageResistanceAllowance, _meleDamageResistance,
                  _meleDamageResistanceAllowance, _rangeDamageResistance, _rangeDamageResistanceAllowance);
}

void WristAttributes::Describe(engine::Fields& fields) {
    IGearAttributes::Describe(fields);
    ENGINE_FIELDS(fields, _bonusDamage, _bonusDamageAllowance, _bonusARAndSMGDamage, _bonusARAndSMGDamageAllowance,
                  _bonusSnipDamage, _bonusSnipDamageAllowance);
}

}  // namespace Zorvan3D::inline Configuration
