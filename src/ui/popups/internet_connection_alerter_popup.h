#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Says that the connection is lost, and offers to try again.
// TODO(ui): the retry.
class Zorvan3D_InternetConnectionAlerterPopup : public Zorvan3D_BasePopup {};

}  // namespace Zorvan3D::inline UI
