/*
 * Finish_AE is reached as a clip event and needs an Animator on the same object.
 */
#include "ui/animation/one_shot_animator.h"

#include "engine/animation/animator.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_OneShotAnimator);

void Zorvan3D_OneShotAnimator::Finish_AE() {
    GetComponent<engine::Animator>()->SetEnabled(false);
}

}  // namespace Zorvan3D::inline UI
