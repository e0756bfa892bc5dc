#pragma once

#include <vector>

#include "core/records/currency_info.h"
#include "core/utils/lookup.h"

namespace Zorvan3D {

// One level of an event: whose scenes it plays, and what finishing it pays.
class EventMapInfo {
public:
    void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _mapIndex, _levelIndex, _maxArea, _listRewards); }

    int MapIndex() const { return _mapIndex; }
    int LevelIndex() const { return _levelIndex; }
    int MaxArea() const { return _maxArea; }
    const std::vector<Zorvan3D_CurrencyInfo>& ListRewards() const { return _listRewards; }

private:
    int _mapIndex = 0;
    int _levelIndex = 0;
    int _maxArea = 0;  // the number of areas
    std::vector<Zorvan3D_CurrencyInfo> _listRewards;
};

// The levels of an event, in the order in which they are played.
class Zorvan3D_CustomEventMap {
public:
    void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _listEventMapInfo); }

    // Null outside the list.
    const EventMapInfo* GetEventMapInfo(int indexOfEventMap) const {
        return ElementAt(_listEventMapInfo, indexOfEventMap);
    }
    int GetMaxLevel() const { return Count(_listEventMapInfo) - 1; }

private:
    std::vector<EventMapInfo> _listEventMapInfo;
};

}  // namespace Zorvan3D
