/*
 * Holds the maps of an event and picks one of them at random by its index.
 */
#include "core/config/economy/event_map_so.h"

#include "engine/base/random.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_EventMapSO);

void Zorvan3D_EventMapSO::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listCustomEventMaps);
}

const Zorvan3D_CustomEventMap* Zorvan3D_EventMapSO::GetCustomEventMap(int indexOfCustomEventMap) const {
    return ElementAt(_listCustomEventMaps, indexOfCustomEventMap);
}

int Zorvan3D_EventMapSO::GetRandomCustomEventMapIndex() const {
    // Each call draws afresh, so a caller that needs the same map again must keep the index and
    // pass it to GetCustomEventMap.
    return engine::Random().Range(0, Count(_listCustomEventMaps));
}

}  // namespace Zorvan3D::inline Configuration
