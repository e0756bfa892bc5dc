#pragma once

#include "engine/ui/button.h"

namespace Zorvan3D::inline UI {

// Listens to a button, which content may have left unset.
template <class Owner, class Handler>
void OnClick(engine::Ref<engine::Button> button, Owner* owner, Handler handler) {
    if (button) button->OnClick().Add(owner, handler);
}

}  // namespace Zorvan3D::inline UI
