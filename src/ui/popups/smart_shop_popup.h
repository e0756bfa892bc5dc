#pragma once

#include "ui/popups/base_popup.h"

namespace engine {
class Text;
}

namespace Zorvan3D::inline UI {

// Offers to make up a shortfall for rubies, or else the packages of rubies that would cover its price.
class Zorvan3D_SmartShopPopup : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    // Straight after activation. The action checks the balance and does the paying; a package that is bought runs it
    // too.
    void Setup(int amountRubiesNeedToBuyMissingResouces, const std::string& missingResouces,
               engine::Callback<> buyAction, bool isShowImmediateShopPackage);
    void ShowListShopRubyPackage(bool isTurnOn);

private:
    void OnCreate() override;
    void OfferPackagesOfAtLeast(int rubies);
    void OnBuy();

    engine::Ref<engine::Text> _textAmountRubyToBuyMissingResources;
    engine::Ref<engine::Text> _textMissingResources;
    engine::Ref<engine::Button> _buttonBuy;
    engine::Ref<engine::SceneObject> _tfmContainerMissingResources;
    engine::Ref<engine::SceneObject> _tfmContainerIAPPackagesToBuy;

    engine::Callback<> mOnBuyAction;
};

}  // namespace Zorvan3D::inline UI
