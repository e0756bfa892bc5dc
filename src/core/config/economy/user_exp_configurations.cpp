/*
 * Converts between total experience and user levels, and tells at which level a feature unlocks.
 * The conversions lean on the order that Check requires: row 0 is level 1, and each threshold is
 * higher than the one before.
 */
#include "core/config/economy/user_exp_configurations.h"

#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_UserEXPConfigurations);

void Zorvan3D_UserEXPConfigurations::UserLevelData::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _level, _expNeeddedForThisLevel);
}

void Zorvan3D_UserEXPConfigurations::UnlockUIData::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _UIName, _unlockLevel);
}

void Zorvan3D_UserEXPConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listUserLevelData, _listUnlockUIData);
}

void Zorvan3D_UserEXPConfigurations::Check(const engine::Report& report) const {
    for (int index = 0; index < Count(_listUserLevelData); ++index) {
        const UserLevelData& entry = _listUserLevelData[index];
        // The index of a row is also the level of the row before it: at index 2, level 3 is
        // compared with level 2. The first row is exempt, so its threshold may be 0.
        const bool isRising = index == 0 || entry.ExpNeeddedForThisLevel() > GetEXPNeeddedForLevel(index);
        report.Require(entry.Level() == index + 1 && isRising, "user levels count from 1, with rising experience");
    }
    for (const UnlockUIData& unlock : _listUnlockUIData) {
        report.Require(unlock._unlockLevel <= Count(_listUserLevelData),
                       "a feature unlocks at a level that no one can reach");
    }
}

int Zorvan3D_UserEXPConfigurations::GetLevelFromExp(int exp) const {
    int level = 0;
    for (const UserLevelData& entry : _listUserLevelData) {
        // The last threshold reached wins, which is right only while they rise. With 0, 100 and
        // 250, an exp of 120 gives level 2.
        if (exp >= entry.ExpNeeddedForThisLevel()) level = entry.Level();
    }
    return level;
}

int Zorvan3D_UserEXPConfigurations::GetEXPNeeddedForLevel(int level) const {
    // Level 0 has no row. Without this line it would become index -1 and be clamped to the
    // threshold of level 1.
    if (level == 0) return 0;
    // A negative level is sent past the end on purpose, so that clamping gives the last row and
    // not the first. In a table of three, levels -1 and 9 both read level 3.
    const int index = level < 0 ? Count(_listUserLevelData) : level - 1;
    return OrZero(ClampedElementAt(_listUserLevelData, index)).ExpNeeddedForThisLevel();
}

int Zorvan3D_UserEXPConfigurations::GetUnlockLevel(UIName uiName) const {
    return OrZero(FindBy(_listUnlockUIData, &UnlockUIData::_UIName, uiName))._unlockLevel;
}

}  // namespace Zorvan3D::inline Configuration
