/*
 * Asks the adverts manager for a rewarded advert and supplies the apology to show when there is
 * none.
 */
#include "ui/adverts/reward_advert.h"

#include "services/adverts/ads_manager.h"
#include "ui/popups/warning_popup.h"
#include "ui/widgets/screen_point.h"

namespace Zorvan3D::inline UI {

void OfferRewardAdvert(const std::string& endPoint, engine::SceneObject& button, engine::Callback<> earned) {
    constexpr float FONT_SIZE = 23.f;
    const auto apologise = [&button] {
        // The button's place is read when the apology runs, not when the advert is requested.
        Zorvan3D_WarningPopup::Show("Sorry, reward ads are still not completed to load", ScreenPointOf(button),
                                    FONT_SIZE);
    };
    Zorvan3D_AdsManager::Instance->ShowRewardAds(endPoint, std::move(earned), {&button, apologise});
}

}  // namespace Zorvan3D::inline UI
