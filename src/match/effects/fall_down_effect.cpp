/*
 * Throws the pieces of a broken object apart on each activation, then runs a timed routine that
 * changes their layer and finally deactivates the whole object.
 */
#include "match/effects/fall_down_effect.h"

#include "engine/physics/rigidbody.h"
#include "match/effects/effect_random.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_FallDownEffect);

namespace {

constexpr float LIFT = 2.f;
constexpr float SINK_SECONDS = 7.7f;

}  // namespace

void Zorvan3D_FallDownEffect::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listChildRigidbodies, _layerMaskThatNotCollisionWithStaticMap, _minForceSpeed,
                  _maxForceSpeed, _minToggleSpeed, _maxTogglepeed, _waitDurationsToDisableChildGameobjects);
    fields.Need(_listChildRigidbodies);
}

void Zorvan3D_FallDownEffect::OnEnable() {
    Scatter();
    StartRoutine(SinkAndVanish());
}

void Zorvan3D_FallDownEffect::Scatter() {
    // Drawn anew for each axis, so with the default range x and z each fall between -50 and 50,
    // while the upward part is the same for every piece.
    const auto push = [this] { return EffectRandom().Range(_minForceSpeed, _maxForceSpeed); };
    const auto spin = [this] { return EffectRandom().Range(_minToggleSpeed, _maxTogglepeed); };
    for (const auto& piece : _listChildRigidbodies) {
        piece->AddImpulse({push(), LIFT, push()});
        piece->AddAngularImpulse({spin(), spin(), spin()});
    }
}

engine::Routine Zorvan3D_FallDownEffect::SinkAndVanish() {
    co_await engine::Seconds(_waitDurationsToDisableChildGameobjects);
    for (const auto& piece : _listChildRigidbodies) piece->Object().SetLayer(_layerMaskThatNotCollisionWithStaticMap);
    co_await engine::Seconds(SINK_SECONDS);
    // With the default wait this comes 3.8 + 7.7 = 11.5 seconds after activation.
    Object().SetActive(false);
}

}  // namespace Zorvan3D
