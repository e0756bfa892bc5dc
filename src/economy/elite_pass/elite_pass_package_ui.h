#pragma once

#include "core/records/iap_package.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"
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
// sells the pass through the store. The pass is sold once: a second purchase does nothing.
class Zorvan3D_ElitePassPackageUI : public engine::Component, public engine::DragHandler {
public:
    static constexpr int MEDALS_FOR_BUYING = 200;

    void Describe(engine::Fields& fields) override;

    void Setup(const IAPPackage& package);
    void ResetUpPackages(const std::optional<IAPData>& data);
    void OnShowPopup();
    void OnBuy();
    void BuySuccess();
    void UpdateTextRemainingTime(double remainingTime);

    bool TakesDrags() const override { return false; }
    void OnBeginDrag(const engine::PointerEvent&) override { mIsDragging = true; }
    void OnEndDrag(const engine::PointerEvent&) override { mIsDragging = false; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void SetPrice(const std::string& text);
    // The tile's section of the shop hides.
    void LeaveTheShop();

    engine::Ref<Zorvan3D_IAPPackageConfigurations> _iapPackageConfigurations;
    engine::Ref<engine::Button> _btnBuy;
    engine::Ref<Zorvan3D_TextCountRemainingTime> _textRemainingTime;
    engine::Ref<engine::SceneObject> _tfmEffectActivatedSuccessfully;
    engine::Ref<engine::Text> _textPriceOnBuyingElitePassPopup;
    engine::Ref<engine::Text> _textPrice;

    IAPPackage mIAPPackage;
    bool mIsDragging = false;
};

}  // namespace Zorvan3D::inline UI
