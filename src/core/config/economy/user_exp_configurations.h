#pragma once

#include <vector>

#include "core/game_consts.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// How experience turns into a user level, and which features each level unlocks.
class Zorvan3D_UserEXPConfigurations : public engine::Asset {
public:
    class UserLevelData {
    public:
        void Describe(engine::Fields& fields);

        int Level() const { return _level; }
        int ExpNeeddedForThisLevel() const { return _expNeeddedForThisLevel; }

    private:
        int _level = 0;
        int _expNeeddedForThisLevel = 0;  // in total
    };

    struct UnlockUIData {
        void Describe(engine::Fields& fields);

        UIName _UIName = UIName::Shop;
        int _unlockLevel = 0;
    };

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    const std::vector<UserLevelData>& GetListUserLevelData() const { return _listUserLevelData; }

    // 0 below the first threshold.
    int GetLevelFromExp(int exp) const;
    // 0 for level 0, and the last threshold for a level outside the table.
    int GetEXPNeeddedForLevel(int level) const;
    // 0 for a feature that is open from the start.
    int GetUnlockLevel(UIName uiName) const;

private:
    std::vector<UserLevelData> _listUserLevelData;  // levels 1 and up, with rising thresholds
    std::vector<UnlockUIData> _listUnlockUIData;
};

}  // namespace Zorvan3D::inline Configuration
