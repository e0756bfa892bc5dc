#pragma once

#include "ui/popups/warning_popup.h"

namespace Zorvan3D::inline UI {

inline constexpr engine::Vector2 REFUSAL_DRIFT{0.f, 100.f};

// How the home screen's buttons say no.
inline void ShowRefusal(const std::string& message, engine::Vector3 screenPoint,
                        float fontSize = Zorvan3D_WarningPopup::USUAL_FONT_SIZE) {
    Zorvan3D_WarningPopup::Show(message, screenPoint, fontSize, REFUSAL_DRIFT);
}

// And how they say that a price is not covered, with the refusal's sound.
inline void ShowRefusalForResources(engine::Vector3 screenPoint) {
    Zorvan3D_WarningPopup::RefuseForResources(screenPoint, Zorvan3D_WarningPopup::USUAL_FONT_SIZE, REFUSAL_DRIFT);
}

}  // namespace Zorvan3D::inline UI
