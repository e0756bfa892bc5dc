#pragma once

#include <optional>

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Asks whether to quit the game. In an area the fight stands still while it asks: the back key can come in the middle
// of one, and a hero left to fight behind the question could lose the level before the player has answered.
class Zorvan3D_QuitGamePopup : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnQuitGame();

    engine::Ref<engine::Button> _buttonYes;

    std::optional<float> mScaleToGoBackTo;  // while it holds an area still
};

}  // namespace Zorvan3D::inline UI
