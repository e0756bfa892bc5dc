#pragma once

#include "engine/base/enumeration.h"
#include "engine/content/fields.h"

namespace Zorvan3D {

ENGINE_ENUM(AdverseEffectKind, None, Slow, Stun, PoisonTouch, Freeze);

// A condition that a hit leaves on its victim for a while.
struct AdverseEffect {
    void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _adverseEffectKind, _existDurations, _affectValue); }
    bool operator==(const AdverseEffect&) const = default;

    AdverseEffectKind _adverseEffectKind = AdverseEffectKind::None;
    float _existDurations = 0.f;  // seconds
    // Slow: the share of his speed that the hero loses, but the share of its speed that an enemy keeps, so a slow is
    // authored for the side that it strikes. PoisonTouch: the damage of each second.
    float _affectValue = 0.f;
};

}  // namespace Zorvan3D
