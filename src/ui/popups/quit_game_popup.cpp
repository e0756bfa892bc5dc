#include "ui/popups/quit_game_popup.h"

#include "core/flow/backbutton_manager.h"
#include "engine/scene/scene.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/on_click.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_QuitGamePopup);

ENGINE_ON_HOOK(Zorvan3D_BackbuttonManager::OnNothingToGoBack,
               [] { Zorvan3D_PopupManager::Instance->ShowPopup<Zorvan3D_QuitGamePopup>(); });

void Zorvan3D_QuitGamePopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _buttonYes);
    fields.Need(_buttonYes);
}

void Zorvan3D_QuitGamePopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    OnClick(_buttonYes, this, &Zorvan3D_QuitGamePopup::OnQuitGame);
}

void Zorvan3D_QuitGamePopup::OnQuitGame() {
    engine::Quit();
}

}  // namespace Zorvan3D::inline UI
