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
    float _affectValue = 0.f;     // Slow: a speed factor; PoisonTouch: the damage of each second
};

}  // namespace Zorvan3D
