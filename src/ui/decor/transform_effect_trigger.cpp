/*
 * Each frame, switches on the groups whose delay has passed and moves and turns their objects.
 */
#include "ui/decor/transform_effect_trigger.h"

#include "ui/decor/decor_frames.h"

namespace Zorvan3D::inline Utils {

ENGINE_REGISTER(Zorvan3D_TransformEffectTrigger);

void Zorvan3D_TransformEffectTrigger::UpdateTransformEffect() {
    for (const Zorvan3D_TransformEffects& group : effects) {
        // Skips only this group, so the groups need no order by delay.
        if (engine::Time::Now() <= group._delayTime) continue;
        for (const auto& object : group._effects) {
            object->SetActive(true);
            // The speed follows the object's own axes, so earlier turns bend its path.
            object->Move(object->ToWorldDirection(group._movingSpeed * DecorFrames()));
            object->Rotate(group._rotationSpeed * DecorFrames());
        }
    }
}

}  // namespace Zorvan3D::inline Utils
