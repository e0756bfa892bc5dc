#include "ui/popups/internet_connection_alerter_popup.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_InternetConnectionAlerterPopup);

}  // namespace Zorvan3D::inline UI
