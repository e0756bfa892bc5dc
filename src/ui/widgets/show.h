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

// A reward's line (its icon and amount) shows only when the reward gives something: a "0" beside a prize's icon would
// read as a prize.
template <class Line>
void ShowRewardLine(Line line, int amount) {
    SetShown(line, amount > 0);
}

}  // namespace Zorvan3D::inline UI
