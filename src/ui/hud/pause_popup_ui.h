#pragma once

#include "ui/popups/base_popup.h"

namespace engine {
class Image;
}

namespace Zorvan3D::inline UI {

// Freezes the match, and offers to go on, to leave, or to open the settings. It has no close button: only its own way
// of hiding starts the countdown that ends the freeze.
class Zorvan3D_PausePopupUI : public Zorvan3D_BasePopup {
public:
    static constexpr float DURATION_SHOW_HIDE_PAUSE_POPUP = 0.25f;  // real seconds

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    void ShowPausePopup(bool isShow);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    engine::Routine Show();
    engine::Routine Hide();
    void OnResume();
    void OnLeaveGameplay();
    void OnShowSetting();

    engine::Ref<engine::Image> _blackBackgroundImage;
    engine::Ref<engine::Button> _resumeBtn;
    engine::Ref<engine::Button> _leaveBtn;
    engine::Ref<engine::Button> _settingBtn;
    engine::Color _showColor;
    engine::Color _hideColor;

    bool mIsHiding = false;
    bool mIsHoldingTheMatch = false;
};

}  // namespace Zorvan3D::inline UI
