#pragma once

#include "ui/popups/base_popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// Offers a dead hero another life, for rubies or an advert, until a countdown in game time runs out. Closing it in any
// way is giving up.
class Zorvan3D_RevivePopup : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    // Straight after activation. One of the two actions runs, once.
    void Setup(engine::Callback<> reviveAction, engine::Callback<> notReviveAction);
    void OnClose() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { CheckOverTime(); }

    void CheckOverTime();
    int GetAmountRubyToRevive() const;
    void OnReviveByRuby();
    void OnReviveByWatchAds();
    void Revive(bool isRevivedByGem);
    static void EnableOrDisableJoystick(bool isEnable);

    engine::Ref<engine::Button> _buttonReiviveByRuby;
    engine::Ref<engine::Button> _buttonReiviveByWatchAds;
    engine::Ref<engine::Text> _textAmountRubyToRevive;
    engine::Ref<engine::Text> _textRemainingAmountOfTimesToRevive;
    engine::Ref<engine::Text> _textCountdownForOverTime;
    engine::Ref<engine::Image> _imgCountdownSymbol;

    engine::Callback<> mReviveAction;
    engine::Callback<> mNotReviveAction;
    int mAmountRubyForFirstRevive = 30;
    float mBeganCountTime = 0.f;
    float mDurationsToClosePopup = 10.f;
};

}  // namespace Zorvan3D::inline UI
