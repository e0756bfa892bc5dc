#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// Shows or hides a part of a screen, which content may have left unset.
inline void SetShown(engine::Ref<engine::SceneObject> part, bool isShown) {
    if (part) part->SetActive(isShown);
}

template <std::derived_from<engine::Component> T>
void SetShown(engine::Ref<T> part, bool isShown) {
    if (part) part->Object().SetActive(isShown);
}

}  // namespace Zorvan3D::inline UI
