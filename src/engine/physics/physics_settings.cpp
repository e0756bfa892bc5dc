/*
 * Spreads the rules into a matrix that reads the same both ways: layer 1 meeting 3 sets bit 3 in
 * row 1 and bit 1 in row 3.
 */
#include "engine/physics/physics_settings.h"

namespace engine {

ENGINE_REGISTER_FOLDER(PhysicsSettings);

void PhysicsSettings::OnLoaded(const Report&) {
    for (const Rule& rule : collisions) {
        mMatrix[rule.layer.index].bits |= rule.meets.bits;
        for (Layer other; other.index < static_cast<int>(Layer::COUNT); ++other.index) {
            if (rule.meets.Has(other)) mMatrix[other.index].bits |= LayerMask::Of(rule.layer).bits;
        }
    }
}

}  // namespace engine
