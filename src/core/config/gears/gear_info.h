#pragma once

#include <string>
#include <utility>

#include "core/config/gears/gear_configurations.h"

namespace Zorvan3D {

// One owned gear: the id under which its rolls are stored, and its model. A default one stands for no gear.
class Zorvan3D_GearInfo {
public:
    Zorvan3D_GearInfo() = default;
    Zorvan3D_GearInfo(std::string gearID, engine::Ref<Zorvan3D_GearConfigurations> gearConfigurations)
        : mGearID(std::move(gearID)), mGearConfigurations(gearConfigurations) {}

    const std::string& GearID() const { return mGearID; }
    engine::Ref<Zorvan3D_GearConfigurations> GearConfigurations() const { return mGearConfigurations; }

    bool operator==(const Zorvan3D_GearInfo&) const = default;

private:
    std::string mGearID;
    engine::Ref<Zorvan3D_GearConfigurations> mGearConfigurations;
};

namespace Zorvan3D_GameUtils {

inline bool IsValidForGearInfo(const Zorvan3D_GearInfo& gearInfo) {
    return !gearInfo.GearID().empty() && gearInfo.GearConfigurations();
}

}  // namespace Zorvan3D_GameUtils

}  // namespace Zorvan3D
