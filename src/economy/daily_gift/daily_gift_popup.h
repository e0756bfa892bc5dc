#pragma once

#include <vector>

#include "ui/popups/base_popup.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
class Zorvan3D_DailyGiftSO;
class Zorvan3D_WeaponFrameConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

class Zorvan3D_TextCountRemainingTime;

// One day of the daily gift: what it gives, and whether it is claimed or can be today.
class Zorvan3D_DailyGiftUI : public engine::Component {
public:
    using Image = engine::Ref<engine::Image>;

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Text> _textAmountGift;
    Image _currencyIcon;
    Image _weaponTokenIcon;
    Image _gearTokenIcon;
    Image _energyIcon;
    Image _weaponIcon;
    Image _gearIcon;
    // Under a currency's icon, its name: every day says what it gives, as the tokens' and the items' captions do.
    engine::Ref<engine::Text> _currencyCaption;
    engine::Ref<engine::SceneObject> _tfmClammed;
    engine::Ref<engine::SceneObject> _tfmCanClaim;
};

// A row of days, of which the next can be claimed once an internet day, or twice over after an advert. Days are
// counted from the time server's date at launch, never from the device's clock.
class Zorvan3D_DailyGiftPopup : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    void Setup();
    void OnClaimGift();
    void OnClaimGiftByWatchAds();

private:
    void OnCreate() override;

    void Claim(int factor, engine::Vector3 from);
    void RecordClaim(int order);
    void OfferTokens(int amount, bool isWeaponToken, int order, engine::Vector3 from);
    void ShowTile(Zorvan3D_DailyGiftUI& tile, int day) const;
    void Refuse(const engine::Ref<engine::Button>& button, const std::string& message, float fontSize) const;
    void ShowTimeToNextGift(bool isDue) const;

    engine::Ref<Zorvan3D_DailyGiftSO> _dailyGiftSO;
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencySO;
    engine::Ref<Zorvan3D_WeaponFrameConfigurations> _weaponFrameSO;
    engine::Ref<Zorvan3D_WeaponFrameConfigurations> _gearFrameSO;
    engine::Ref<engine::Sprite> _energyIcon;
    engine::Ref<engine::Button> _btnClaimGift;
    engine::Ref<engine::Button> _btnClaimGiftByWatchAds;
    std::vector<engine::Ref<Zorvan3D_DailyGiftUI>> _listGiftUI;
    // Once today's gift is claimed, the time left to the midnight that brings the next.
    engine::Ref<Zorvan3D_TextCountRemainingTime> _textTimeToNextGift;
};

}  // namespace Zorvan3D::inline UI
