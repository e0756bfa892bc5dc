/*
 * Hides its own object once the gameplay manager reports a positive traction.
 */
#include "economy/tutorial/move_hint.h"

#include "match/flow/gameplay_manager.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(MoveHint);

void MoveHint::OnFirstFrame() {
    Zorvan3D_GameplayManager::Instance->OnChangeHeroSpeed.Add(this, &MoveHint::OnChangeHeroSpeed);
}

void MoveHint::OnChangeHeroSpeed(float traction) {
    // A report of exactly zero leaves the hint up.
    if (traction > 0.f) Object().SetActive(false);
}

}  // namespace Zorvan3D::inline UI
