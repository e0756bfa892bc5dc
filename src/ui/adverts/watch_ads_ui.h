#pragma once

#include <vector>

#include "core/game_consts.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
class Zorvan3D_WatchAdsRewardSO;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

// Pays a few currencies for watching an advert, so many times a day. It must be active when its scene loads, in order
// to hear of a new day.
class Zorvan3D_WatchAdsUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    struct CurrencyResourceUI {
        void Describe(engine::Fields& fields);

        Currentcy _currencyKind = Currentcy::Coin;
        engine::Ref<engine::Text> _textAmountResourcesWillBeClaimed;
    };

    void OnCreate() override;
    void OnFirstFrame() override { Setup(); }

    void Setup();
    void OnWatchAds();
    void ClaimRewards();
    void ClaimCurrency(Currentcy currencyKind, int amount);
    void UpdateRemainingAdsCanWatchInToday();
    int ViewsLeft() const;
    void SetViewsLeft(int views);

    engine::Ref<Zorvan3D_WatchAdsRewardSO> _watchAdsRewardSO;
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    engine::Ref<engine::Button> _btnWatchAds;
    engine::Ref<engine::Text> _textRemainingAdsCanWatchInToday;
    bool _isDisplayRichTextSymbol = false;
    std::vector<CurrencyResourceUI> _listRewardUIs;
};

}  // namespace Zorvan3D::inline UI
