#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// A button that pays for a step, with a row for each of its costs.
// TODO(home): the cost rows and the button.
class Zorvan3D_UpgradeButtonUI : public engine::Component {
public:
    void SetupUpgradeButtonUsingSymbolText(std::span<const std::string> /*symbols*/,
                                           std::span<const std::string> /*amounts*/,
                                           const std::vector<bool>& /*isEnough*/, int /*amount*/) {}
    template <class Owner, class Method>
    void RegisterListenerUpgradeButton(Owner* /*owner*/, Method /*method*/) {}
    template <class Owner, class Method>
    void RemoveListenerUpgradeButton(Owner* /*owner*/, Method /*method*/) {}
};

}  // namespace Zorvan3D::inline UI
