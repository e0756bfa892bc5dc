/*
 * Fills the cost rows of an upgrade button and finds the button that listeners attach to. Symbols,
 * amounts and enough-flags run in parallel, so index i of each list describes row i.
 */
#include "home/weapon_detail/upgrade_button_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ResourceUpgradeUI);
ENGINE_REGISTER(Zorvan3D_UpgradeButtonUI);

void Zorvan3D_ResourceUpgradeUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _resoureceText, _iconImage, _colorTextForEnoughResource, _colorTextForNotEnoughResource);
    fields.Need(_resoureceText);
}

void Zorvan3D_ResourceUpgradeUI::Setup(const std::string& symbol, const std::string& amount, bool isEnough) {
    _resoureceText->SetText(symbol + " " + amount);
    _resoureceText->SetColor(isEnough ? _colorTextForEnoughResource : _colorTextForNotEnoughResource);
}

void Zorvan3D_UpgradeButtonUI::SetupUpgradeButton(std::span<const std::string> symbols,
                                                  std::span<const std::string> amounts,
                                                  const std::vector<bool>& isEnough, int amount) {
    if (amount <= 0) return;
    // The shortest list caps the loop, so none is read past its end. With an amount of 3 but only
    // two rows, two costs are shown.
    const std::size_t rows = std::min({resourceUpgradeList.size(), symbols.size(), amounts.size(), isEnough.size()});
    for (std::size_t i = 0; i < static_cast<std::size_t>(amount) && i < rows; ++i) {
        // An unset row is passed over together with its cost; later costs do not move up.
        if (resourceUpgradeList[i]) resourceUpgradeList[i]->Setup(symbols[i], amounts[i], isEnough[i]);
    }
}

void Zorvan3D_UpgradeButtonUI::SetupUpgradeButtonUsingSymbolText(std::span<const std::string> symbols,
                                                                 std::span<const std::string> amounts,
                                                                 const std::vector<bool>& isEnough, int amount) {
    SetupUpgradeButton(symbols, amounts, isEnough, amount);
}

// Kept once found. Until then each call looks again and returns an empty reference, which the
// listener templates test for.
engine::Ref<engine::Button> Zorvan3D_UpgradeButtonUI::GetButton() {
    if (!mButton) mButton = GetComponent<engine::Button>();
    return mButton;
}

}  // namespace Zorvan3D::inline UI
