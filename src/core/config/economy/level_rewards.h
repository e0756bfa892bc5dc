#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// The answer of a reward table for a position that it does not list.
constexpr int NO_LEVEL_REWARD = -1;

// The position in the campaign for which a row of a reward table stands. Content is text, so the tables have no calls
// to replace their rows: an author edits the file.
class LevelRewardRow {
public:
    void Describe(engine::Fields& fields);

    bool IsAt(int zone, int level, int area) const { return _zone == zone && _level == level && _area == area; }

private:
    int _zone = 0;  // the map
    int _level = 0;
    int _area = 0;
};

// Which chest a won level awards.
class Zorvan3D_ChestRewardConfigurations : public engine::Asset {
public:
    struct KindOfChestReward : public LevelRewardRow {
        void Describe(engine::Fields& fields);

        // A position in the chest screen's list of level chests, and not a kind of chest: the slots store it and
        // read the chest at that position, and the victory screen shows the chest at the same position of its own.
        int _kindOfChest = 0;
    };

    void Describe(engine::Fields& fields) override;

    int GetKindOfChest(int zone, int level, int area) const;

private:
    std::vector<KindOfChestReward> _kindOfChestRewards;
};

// How much experience a won level awards.
class Zorvan3D_EXPRewardConfigurations : public engine::Asset {
public:
    struct KindOfEXPReward : public LevelRewardRow {
        void Describe(engine::Fields& fields);

        int _amountEXP = 0;
    };

    void Describe(engine::Fields& fields) override;

    int GetAmountEXP(int zone, int level, int area) const;

private:
    std::vector<KindOfEXPReward> _kindOfEXPRewards;
};

}  // namespace Zorvan3D::inline Configuration
