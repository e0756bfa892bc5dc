#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Asks whether to quit the game.
class Zorvan3D_QuitGamePopup : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnQuitGame();

    engine::Ref<engine::Button> _buttonYes;
};

}  // namespace Zorvan3D::inline UI
