/*
 * Fills the popup with a currency's icon, name and two descriptions, and sizes it to fit them.
 * Write sets one description and returns the height its lines add; SetupResourcePopup adds both
 * heights to the popup and its layout. The hero model is hidden on setup and shown again in
 * OnClose, so the two belong together.
 */
#include "ui/popups/resource_detail_popup.h"

#include "core/config/economy/currencies_describe_data.h"
#include "core/config/economy/currency_configuration.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/header_ui.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ResourceDetailPopup);

namespace {

// Heights without any line of text.
constexpr float DEFAULT_SIZE_POPUP = 610.f;
constexpr float LAYOUT_DEFAULT_SIZE_POPUP = 515.f;
constexpr float DEFAULT_SIZE_DETAIL = 80.f;
constexpr float LINE_SIZE = 30.f;
// The axis index that SetLength takes: 1 is the vertical one.
constexpr int HEIGHT = 1;

// The table breaks its lines with dashes. Returns the height of the lines.
float Write(const std::string& description, engine::Text& label, engine::RectTransform& block) {
    // "a-b-c" becomes three lines, so the block is 80 + 90 = 170 high and 90 is returned. A hyphen
    // inside a word would break the line there as well.
    const std::vector<std::string> lines = engine::Split(description, '-');
    const float height = LINE_SIZE * static_cast<float>(lines.size());
    label.SetText(engine::Join(lines, "\n"));
    block.SetLength(HEIGHT, DEFAULT_SIZE_DETAIL + height);
    return height;
}

void ShowHeroModel(bool isShown) {
    Zorvan3D_ResourceDetailPopup::OnShowHeroModel.Raise(isShown);
}

}  // namespace

void Zorvan3D_ResourceDetailPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _tokenImage, _nameTokenText, _getFromDetailText, _useForDetailText, _getFromDetailRect,
                  _useForDetailRect, _popupRect, _layoutRect, _currencyConfiguration,
                  _currencyDescribeDataConfiguration);
    fields.Need(_tokenImage, _nameTokenText, _getFromDetailText, _useForDetailText, _getFromDetailRect,
                _useForDetailRect, _popupRect, _layoutRect, _currencyConfiguration, _currencyDescribeDataConfiguration);
}

void Zorvan3D_ResourceDetailPopup::SetupResourcePopup(Currentcy currency) {
    ShowHeroModel(false);
    _tokenImage->SetSprite(_currencyConfiguration->GetTokenIcon(currency));
    _nameTokenText->SetText(_currencyConfiguration->GetCurrencyName(currency));
    const Zorvan3D_CurrenciesDescribeData& table = *_currencyDescribeDataConfiguration;
    // Two lines and three lines give 60 + 90 = 150, so the popup becomes 760 high and its layout
    // 665. Both grow by the same amount, which keeps the margin between them at 95.
    const float lines = Write(table.GetFromDescription(currency), *_getFromDetailText, *_getFromDetailRect) +
                        Write(table.GetUseForDescription(currency), *_useForDetailText, *_useForDetailRect);
    _popupRect->SetLength(HEIGHT, DEFAULT_SIZE_POPUP + lines);
    _layoutRect->SetLength(HEIGHT, LAYOUT_DEFAULT_SIZE_POPUP + lines);
}

void Zorvan3D_ResourceDetailPopup::OnClose() {
    // Needs a header in the scene, as the result is used unchecked. Hiding the popup through the
    // manager's immediate close skips this method, and with it both the header change and the hero
    // model's return.
    engine::Find<Zorvan3D_HeaderUI>()->ChangeRenderModeCanvasHeader(true);
    ShowHeroModel(true);
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
