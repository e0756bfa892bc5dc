#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// One cost on an upgrade button: the currency's symbol and the price, red when the player cannot pay it.
class Zorvan3D_ResourceUpgradeUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(const std::string& symbol, const std::string& amount, bool isEnough);
    void Setup(const std::string& amount, bool isEnough, const std::string& symbol) { Setup(symbol, amount, isEnough); }

private:
    engine::Ref<engine::Text> _resoureceText;
    engine::Ref<engine::Image> _iconImage;  // the symbol inside the text stands for the currency
    engine::Color _colorTextForEnoughResource = engine::Color::WHITE;
    engine::Color _colorTextForNotEnoughResource = engine::Color::RED;
};

// A button that pays for a step, with a row for each of its costs.
class Zorvan3D_UpgradeButtonUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, resourceUpgradeList); }

    // Fills the first `amount` rows; the rest stay as they are.
    void SetupUpgradeButton(std::span<const std::string> symbols, std::span<const std::string> amounts,
                            const std::vector<bool>& isEnough, int amount);
    void SetupUpgradeButtonUsingSymbolText(std::span<const std::string> symbols, std::span<const std::string> amounts,
                                           const std::vector<bool>& isEnough, int amount);

    // The button of this object, found on first use. An action goes by its owner and its member function.
    template <class Owner, class Method>
    void RegisterListenerUpgradeButton(Owner* owner, Method method) {
        if (const auto button = GetButton()) button->OnClick().Add(owner, method);
    }
    template <class Owner, class Method>
    void RemoveListenerUpgradeButton(Owner* owner, Method method) {
        if (const auto button = GetButton()) button->OnClick().Remove(owner, method);
    }

private:
    engine::Ref<engine::Button> GetButton();

    std::vector<engine::Ref<Zorvan3D_ResourceUpgradeUI>> resourceUpgradeList;
    engine::Ref<engine::Button> mButton;
};

}  // namespace Zorvan3D::inline UI
