#include "core/utils/season.h"

#include <algorithm>

#include "core/utils/managers.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

double GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate() {
    const auto season = engine::TimeSpan::FromDays(90);
    const auto save = SaveAndLoadDataManager();

    const engine::Device& device = engine::CurrentDevice();
    const bool isNewVersion = save->GetApplicationVersion() != device.Version();
    if (isNewVersion) {
        save->UpdateApplicationVersion(std::string(device.Version()));
        save->RemoveMedalToken();
    } else if (const auto began = save->GetBeganTimeOfShowingElitePassIAP()) {
        // A clock moved back before the season began leaves the whole season, not more.
        return std::min(season, season - (device.UtcNow() - *began)).TotalSeconds();
    }
    // A start that does not read as a date-time begins the season anew, like a missing one: left as it was, it would
    // hold the pass at its full 90 days for good.
    save->UpdateBeganTimeOfShowingElitePassIAP(device.UtcNow());
    return season.TotalSeconds();
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
