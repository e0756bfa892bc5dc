#pragma once

#include "core/game_consts.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Text;
}

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
}

namespace Zorvan3D::inline UI {

// One kind of token among those to choose from.
struct TokenUI {
    void Describe(engine::Fields& fields);

    Currentcy _currencyKind = Currentcy::None;
    engine::Ref<engine::Button> _btnSelectThisToken;
    engine::Ref<engine::SceneObject> _tfmSelectedIcon;
};

// Lets the player choose which kind of token a reward is paid in.
class Zorvan3D_SelectTokenPopup : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    // Straight after activation. The first kind on offer starts out chosen; the action does the paying.
    void Setup(int amount, bool isShowWeaponToken, bool isShowGearToken, engine::Callback<Currentcy> selectAction);

private:
    void OnCreate() override;
    void OnSelectToken(Currentcy kind);
    void OnConfirm();

    std::vector<TokenUI> _listTokenUI;
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    engine::Ref<engine::Button> _btnOK;
    engine::Ref<engine::Text> _textAmountCurrencies;
    engine::Ref<engine::SceneObject> _layerSelectGunTokenYouWant;
    engine::Ref<engine::SceneObject> _layerSelectGearTokenYouWant;

    int mAmountCurrencies = 0;
    engine::Callback<Currentcy> mSelectAction;
    Currentcy mSelectedCurrencyKind = Currentcy::None;
};

}  // namespace Zorvan3D::inline UI
