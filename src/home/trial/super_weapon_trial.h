#pragma once

#include "home/trial/trial_popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// Offers a random five-star weapon for the rest of an area, for rubies or an advert, with a look at its details on
// the way. It holds the match frozen until it is closed, or until the slot choice takes over once the trial is taken.
class Zorvan3D_SuperWeaponTrial : public Zorvan3D_TrialPopup {
public:
    static constexpr int OFFERED_STARS = 5;

    void Describe(engine::Fields& fields) override;

    // `callbackIfUseTrialWeapon` runs once, when the trial is taken. Without a `weapon`, one is drawn at random.
    void Setup(engine::Callback<> callbackIfUseTrialWeapon,
               engine::Ref<Zorvan3D_WeaponConfigurations> weapon = nullptr);
    void OnClose() override;

    void OnTryWeaponByRuby();
    void OnTryWeaponByWatchAds();
    void OnShowWeaponDetail();

    engine::Ref<Zorvan3D_WeaponConfigurations> OfferedWeapon() const { return mSupperWeaponSO; }

private:
    void OnCreate() override;

    int PriceToTry() const;
    // With nothing to lend, nothing may be paid.
    bool RefuseWithoutWeapon() const;
    void AllowToTryWeapon();
    void UpdateTrialWeaponUI();
    void TrackEventTrialWeaponKind() const;

    engine::Ref<engine::Button> _buttonShowWeaponDetail;
    engine::Ref<engine::Button> _buttonTrialByRuby;
    engine::Ref<engine::Button> _buttonTrialWatchAds;
    engine::Ref<engine::Text> _textAmountRubyToTrial;
    engine::Ref<engine::Text> _textWeaponName;
    engine::Ref<engine::SceneObject> _containerWeaponModel;
    engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> _touchOnImageToRotateModelUI;

    engine::Ref<Zorvan3D_WeaponConfigurations> mSupperWeaponSO;
    engine::Ref<engine::SceneObject> mTfmWeaponModel;
    engine::Callback<> mCallBackIfUseTrialWeapon;
};

}  // namespace Zorvan3D::inline UI
