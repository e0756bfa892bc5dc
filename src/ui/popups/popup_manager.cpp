#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_PopupManager);

}  // namespace Zorvan3D::inline Manager
