#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "match/effects/transform_effects.h"

namespace Zorvan3D::inline Utils {

// Shows each group of objects when its time has come, and keeps it moving from then on.
class Zorvan3D_TransformEffectTrigger : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, effects);
        fields.Need(effects);
    }

private:
    void OnFrame() override { UpdateTransformEffect(); }

    void UpdateTransformEffect();

    std::vector<Zorvan3D_TransformEffects> effects;
};

}  // namespace Zorvan3D::inline Utils
