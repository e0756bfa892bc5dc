#pragma once

#include "ui/popups/warning_popup.h"

namespace Zorvan3D::inline UI {

// How the home screen's buttons say no.
inline void ShowRefusal(const std::string& message, engine::Vector3 screenPoint,
                        float fontSize = Zorvan3D_WarningPopup::USUAL_FONT_SIZE) {
    constexpr engine::Vector2 DRIFT{0.f, 100.f};
    Zorvan3D_WarningPopup::Show(message, screenPoint, fontSize, DRIFT);
}

}  // namespace Zorvan3D::inline UI
