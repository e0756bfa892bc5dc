#pragma once

#include "core/utils/object_pooling.h"

namespace Zorvan3D {

// The copies of one effect, as an authored field. An effect returns to its pool by deactivating itself.
template <class Effect>
class EffectPool {
public:
    void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _template, _prepared, _limit); }

    void Prepare() { Zorvan3D_ObjectPooling::Init(Original(), _prepared, mCopies); }

    // An active copy; empty without a template, or when every copy is busy at the limit.
    engine::Ref<Effect> Take() { return Zorvan3D_ObjectPooling::GetObjectToSpawn(Original(), mCopies, _limit); }

    engine::Ref<Effect> TakeAt(engine::Vector3 position, std::optional<engine::Quaternion> rotation = {}) {
        const engine::Ref<Effect> effect = Take();
        if (!effect) return nullptr;
        effect->Object().SetPosition(position);
        if (rotation) effect->Object().SetRotation(*rotation);
        return effect;
    }

private:
    engine::Ref<engine::SceneObject> Original() const { return _template ? &_template->Object() : nullptr; }

    engine::Ref<Effect> _template;
    int _prepared = 5;
    int _limit = 1000;

    Pool<Effect> mCopies;
};

}  // namespace Zorvan3D
