#pragma once

#include "engine/base/callback.h"
#include "ui/popups/base_popup.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Zorvan3D::inline UI {

// Asks before salvaging a weapon of more than two stars or an upgraded one, with a warning for each; other salvages
// go ahead without it.
class Zorvan3D_ConfirmSalvagePopupUI : public Zorvan3D_BasePopup {
public:
    static constexpr float OFFSET_HEIGHT = 120.f;
    static constexpr float HIGH_RARIRT_GUN_GROUP_HEIGHT = 200.f;
    static constexpr float HORIZONTAL_HEIGHT = 40.f;
    static constexpr float UPGRADED_GUN_GROUP_HEIGHT = 112.f;
    static constexpr float CONFIRM_YES_NO_HEIGHT = 150.f;

    void Describe(engine::Fields& fields) override;

    void Setup(bool isHighRarityGunSelected, bool upgradedGunSelected, engine::Callback<> callback);

private:
    void OnCreate() override;
    void OnYes();
    void Layout(bool isHighRarityGunSelected, bool upgradedGunSelected);

    engine::Ref<engine::Button> _confirmYesBtn;
    engine::Ref<engine::Button> _confirmNoBtn;
    engine::Ref<engine::RectTransform> _tfmHighRarityGunSelected;
    engine::Ref<engine::RectTransform> _tfmHorizontal;
    engine::Ref<engine::RectTransform> _tfmUpgradeGunSelected;
    engine::Ref<engine::RectTransform> _rectTfmContainer;
    engine::Ref<engine::RectTransform> _rectTfmConfirmYesNo;

    engine::Callback<> mCallback;
};

}  // namespace Zorvan3D::inline UI
