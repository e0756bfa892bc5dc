#include "ui/popups/quit_game_popup.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_QuitGamePopup);

}  // namespace Zorvan3D::inline UI
