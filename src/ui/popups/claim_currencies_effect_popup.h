#pragma once

#include <string_view>

#include "core/game_consts.h"
#include "engine/base/math.h"
#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Flies the icons of what was claimed to their counters.
// TODO(ui): the bars, the icon pools and their flight.
class Zorvan3D_ClaimCurrenciesEffectPopup : public Zorvan3D_BasePopup {
public:
    engine::Vector3 GetPositionOfCurrencyBar(Currentcy) const { return {}; }
    engine::Vector3 GetPositionOfEnergyBar() const { return {}; }
    void ShowClaimCurrencyEffect(Currentcy, engine::Vector3 /*from*/, engine::Vector3 /*to*/, float /*seconds*/,
                                 float /*delayBetweenIcons*/, std::string_view /*layer*/) {}
    void ShowClaimEnergyResource(engine::Vector3 /*from*/, engine::Vector3 /*to*/, float /*seconds*/,
                                 float /*delayBetweenIcons*/, std::string_view /*layer*/) {}
};

}  // namespace Zorvan3D::inline UI
