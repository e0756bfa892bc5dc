#pragma once

#include "core/game_consts.h"
#include "engine/base/hook.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrenciesDescribeData;
class Zorvan3D_CurrencyConfiguration;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

// Says where a currency comes from and what it is for, growing with the lines that this takes.
class Zorvan3D_ResourceDetailPopup : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    // Straight after activation.
    void SetupResourcePopup(Currentcy currency);
    void OnClose() override;

    // The popup opens over the home screen's hero model, which hides while it shows.
    static constinit inline engine::Hook<bool> OnShowHeroModel;

private:
    using Rectangle = engine::Ref<engine::RectTransform>;

    engine::Ref<engine::Image> _tokenImage;
    engine::Ref<engine::Text> _nameTokenText;
    engine::Ref<engine::Text> _getFromDetailText;
    engine::Ref<engine::Text> _useForDetailText;
    Rectangle _getFromDetailRect;
    Rectangle _useForDetailRect;
    Rectangle _popupRect;
    Rectangle _layoutRect;
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    engine::Ref<Zorvan3D_CurrenciesDescribeData> _currencyDescribeDataConfiguration;
};

}  // namespace Zorvan3D::inline UI
