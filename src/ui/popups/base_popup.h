#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// The base of every popup. A popup is showing while its own object is active.
// TODO(ui): the close button, the sounds and the back-key entry.
class Zorvan3D_BasePopup : public engine::Component {};

}  // namespace Zorvan3D::inline UI
