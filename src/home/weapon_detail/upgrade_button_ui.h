#pragma once

#include <optional>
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
    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, resourceUpgradeList);
        fields.Need(resourceUpgradeList);
    }

    // Fills the first `amount` rows; the rest stay as they are.
    void SetupUpgradeButton(std::span<const std::string> symbols, std::span<const std::string> amounts,
                            const std::vector<bool>& isEnough, int amount);
    void SetupUpgradeButtonUsingSymbolText(std::span<const std::string> symbols, std::span<const std::string> amounts,
                                           const std::vector<bool>& isEnough, int amount);

    // On the button of this object, found on first use. Without a button nothing is added, and the token is empty.
    template <class Owner, class Method>
    std::optional<engine::ListenerToken> RegisterListenerUpgradeButton(Owner* owner, Method method) {
        if (const auto button = GetButton()) return button->OnClick().Add(owner, method);
        return std::nullopt;
    }
    void RemoveListenerUpgradeButton(engine::ListenerToken token) {
        if (const auto button = GetButton()) button->OnClick().Remove(token);
    }

private:
    engine::Ref<engine::Button> GetButton();

    std::vector<engine::Ref<Zorvan3D_ResourceUpgradeUI>> resourceUpgradeList;
    engine::Ref<engine::Button> mButton;
};

}  // namespace Zorvan3D::inline UI
