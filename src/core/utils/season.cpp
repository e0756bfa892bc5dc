#include "core/utils/season.h"

#include <algorithm>

#include "core/utils/managers.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

double GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate() {
    const auto season = engine::TimeSpan::FromDays(90);
    const auto save = SaveAndLoadDataManager();
    if (!save) return season.TotalSeconds();

    const engine::Device& device = engine::CurrentDevice();
    const bool isNewVersion = save->GetApplicationVersion() != device.Version();
    if (isNewVersion) {
        save->UpdateApplicationVersion(std::string(device.Version()));
        save->RemoveMedalToken();
    } else if (const auto began = save->GetBeganTimeOfShowingElitePassIAP()) {
        // A clock moved back before the season began leaves the whole season, not more.
        return std::min(season, season - (device.UtcNow() - *began)).TotalSeconds();
    }
    save->UpdateBeganTimeOfShowingElitePassIAP(device.UtcNow());
    return season.TotalSeconds();
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
