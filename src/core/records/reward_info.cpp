/*
 * Describes a boss's reward bundle and checks its two grants of new items, each of which remembers
 * where it was read so that a later check can point there.
 */
#include "core/records/reward_info.h"

#include <limits>

#include "engine/base/text.h"

namespace Zorvan3D {

void AmountWeaponAndGear::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _rarity, _amount);
    fields.Limit(_amount, 0, std::numeric_limits<int>::max());
}

void AmountWeaponAndGear::Read(const engine::Node& node, engine::Reader& reader) {
    reader.ReadRecord(*this, node);
    mOrigin = node.Where();
}

void AmountWeaponAndGear::Check(const engine::Report& report) const {
    // A grant of nothing needs no rarity, so the default of 0 and 0 passes, while an amount of 2
    // with rarity 0 is reported.
    if (_amount > 0)
        report.At(mOrigin).Require(IsStarCount(_rarity),
                                   engine::Format("new weapons or gears need a rarity from 1 to {}", MAX_STARS));
}

void Zorvan3D_RewardInfo::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _currencyInfo, _amountRandomWeaponToken, _amountRandomGearToken, _amountEnergy,
                  _amountMedalToken, _amountWeapon, _amountGear);
}

void Zorvan3D_RewardInfo::Check(const engine::Report& report) const {
    _amountWeapon.Check(report);
    _amountGear.Check(report);
}

}  // namespace Zorvan3D
