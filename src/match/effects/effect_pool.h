#pragma once

#include <algorithm>
#include <iterator>

#include "core/utils/object_pooling.h"

namespace Zorvan3D {

// The copies of one effect, as an authored field. An effect returns to its pool by deactivating itself.
template <class Effect>
class EffectPool {
public:
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, _template, _prepared, _limit);
        fields.Need(_template);
    }

    void Prepare() { Zorvan3D_ObjectPooling::Init(Original(), _prepared, mCopies); }

    // An active copy; empty when every copy is busy at the limit.
    engine::Ref<Effect> Take() {
        const engine::Ref<Effect> effect = Zorvan3D_ObjectPooling::GetObjectToSpawn(Original(), mCopies, _limit);
        // It may still ride on whoever it was last shown on.
        if (effect && effect->Object().Parent()) effect->Object().SetParent(nullptr);
        return effect;
    }

    engine::Ref<Effect> TakeAt(engine::Vector3 position, std::optional<engine::Quaternion> rotation = {}) {
        const engine::Ref<Effect> effect = Take();
        if (!effect) return nullptr;
        effect->Object().SetPosition(position);
        if (rotation) effect->Object().SetRotation(*rotation);
        return effect;
    }

    // The copies that are showing now.
    std::vector<engine::Ref<Effect>> Showing() const {
        std::vector<engine::Ref<Effect>> showing;
        std::ranges::copy_if(mCopies, std::back_inserter(showing),
                             [](const auto& copy) { return copy && copy->Object().IsActiveInHierarchy(); });
        return showing;
    }

private:
    engine::Ref<engine::SceneObject> Original() const { return &_template->Object(); }

    engine::Ref<Effect> _template;
    int _prepared = 5;
    int _limit = 1000;

    Pool<Effect> mCopies;
};

template <class... Effects>
void PreparePools(EffectPool<Effects>&... pools) {
    (pools.Prepare(), ...);
}

}  // namespace Zorvan3D
