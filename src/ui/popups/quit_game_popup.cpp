#include "ui/popups/quit_game_popup.h"

#include <utility>

#include "core/flow/backbutton_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "match/flow/gameplay_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/on_click.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_QuitGamePopup);

// Until the home tutorial is done no popup leaves an entry for the back key, this question included, so a second press
// finds nothing to go back to while the question shows: it takes the question away, as it would have done otherwise.
ENGINE_ON_HOOK(Zorvan3D_BackbuttonManager::OnNothingToGoBack, [] {
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (popups->IsShowingForPopup<Zorvan3D_QuitGamePopup>()) {
        popups->GetPopupComponent<Zorvan3D_QuitGamePopup>()->OnClose();
    } else {
        popups->ShowPopup<Zorvan3D_QuitGamePopup>();
    }
});

void Zorvan3D_QuitGamePopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _buttonYes);
    fields.Need(_buttonYes);
}

void Zorvan3D_QuitGamePopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_buttonYes, this, &Zorvan3D_QuitGamePopup::OnQuitGame);
}

void Zorvan3D_QuitGamePopup::OnEnable() {
    Zorvan3D_BasePopup::OnEnable();
    if (!Zorvan3D_GameplayManager::Instance) return;
    mScaleToGoBackTo = engine::Time::Scale();
    Zorvan3D_GameplayManager::PauseGame();
}

void Zorvan3D_QuitGamePopup::OnDisable() {
    Zorvan3D_BasePopup::OnDisable();
    // Unless something else has set the clock going meanwhile. A pause's countdown waits for the question to go.
    const std::optional<float> scale = std::exchange(mScaleToGoBackTo, std::nullopt);
    if (scale && engine::Time::Scale() == 0.f) engine::Time::SetScale(*scale);
}

void Zorvan3D_QuitGamePopup::OnQuitGame() {
    engine::Quit();
}

}  // namespace Zorvan3D::inline UI
