#pragma once

#include <vector>

#include "core/config/gears/gear_info.h"
#include "engine/base/callback.h"
#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

class Zorvan3D_GearDetailUI;

// Sells gears, and crafts three into one.
// TODO(home): all of it.
class Zorvan3D_GearWorkshopUI : public Zorvan3D_BasePopup {
public:
    void Setup(const std::vector<Zorvan3D_GearInfo>& /*listOwningGears*/) {}
    void RegisterGearToSellOrCraft(const Zorvan3D_GearInfo& /*gearInfo*/, engine::Vector3 /*position*/,
                                   engine::Callback<> /*actionIfRefused*/) {}
    void RemoveGearFromCollectionsOfGearsThatWillBeSelledOrCrafted(const Zorvan3D_GearInfo& /*gearInfo*/) {}
    void UnSelectedForGearDetailUI(const Zorvan3D_GearInfo& /*gearInfo*/) {}
};

}  // namespace Zorvan3D::inline UI
