#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"

namespace Zorvan3D {

// A bone that a character bends towards whatever it aims at.
struct Zorvan3D_CharacterBone {
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, _tfmBone, _weight);
        fields.Need(_tfmBone);
    }

    engine::Ref<engine::SceneObject> _tfmBone;
    float _weight = 0.f;  // the share of the whole turn that this bone takes
};

}  // namespace Zorvan3D
