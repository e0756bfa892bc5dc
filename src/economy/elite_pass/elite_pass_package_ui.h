#pragma once

#include "core/records/iap_package.h"
#include "economy/shop/base_package_ui.h"
#include "services/remote/remote_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_IAPPackageConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

class Zorvan3D_TextCountRemainingTime;

// The shop's tile of the elite pass: it shows the pass's price and the season's end, opens the offer on a tap, and
// sells the pass through the store. The shop decides whether it shows. The pass is sold once: a second purchase does
// nothing.
class Zorvan3D_ElitePassPackageUI : public Zorvan3D_BasePackageUI {
public:
    static constexpr int MEDALS_FOR_BUYING = 200;

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    void Setup(const IAPPackage& package);
    void ResetUpPackages(const std::optional<IAPData>& data);
    void OnShowPopup() override;
    void OnBuy();
    void BuySuccess();
    // Counts the season down on the tile; at its end the offer and the tile's section go.
    void UpdateTextRemainingTime(double remainingTime);
    // For the shop, which hides the tile once the season is over or while the shop is locked: the pass paid for in an
    // earlier run, as by a kill between the payment and its grant, is still granted then, with no screen to show it.
    void ClaimPaymentsOfEarlierRunsWhileHidden();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void SetPrice(const std::string& text);
    // The pass is bought, and its medals added the first time.
    void RecordPurchase();
    // The tile's section of the shop hides.
    void LeaveTheShop();

    engine::Ref<Zorvan3D_IAPPackageConfigurations> _iapPackageConfigurations;
    engine::Ref<engine::Button> _btnBuy;
    engine::Ref<Zorvan3D_TextCountRemainingTime> _textRemainingTime;
    engine::Ref<engine::SceneObject> _tfmEffectActivatedSuccessfully;
    engine::Ref<engine::Text> _textPriceOnBuyingElitePassPopup;

    IAPPackage mIAPPackage;
};

}  // namespace Zorvan3D::inline UI
