#pragma once

#include <vector>

#include "core/records/event_map.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// The maps of one event, of which each round of the event plays one.
class Zorvan3D_EventMapSO : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    // Null outside the list.
    const Zorvan3D_CustomEventMap* GetCustomEventMap(int indexOfCustomEventMap) const;
    int GetRandomCustomEventMapIndex() const;

private:
    std::vector<Zorvan3D_CustomEventMap> _listCustomEventMaps;
};

}  // namespace Zorvan3D::inline Configuration
