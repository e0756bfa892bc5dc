/*
 * Spawns the visuals of a fight from pools: at a point, on a carrier or after a target. The public
 * calls are thin, and many only choose a pool and pass it to a helper below. Play leaves the copy
 * where it is put, Ride hangs it under a carrier, and Follow hands it a target. InitEffects
 * prepares the pools and then the symbols. When a pool gives no copy, the spawn is quietly
 * dropped, so callers that receive an object must expect null.
 */
#include "match/effects/effect_manager.h"

#include "enemies/hazards/burning_effect.h"
#include "enemies/hazards/damaging_explosion.h"
#include "engine/particles/particle_system.h"
#include "match/effects/disable_gameobject.h"
#include "match/effects/effect_random.h"
#include "match/effects/floating_texts.h"
#include "match/effects/follow_target_gameobject.h"
#include "match/effects/lines/draw_circle_with_line_renderer.h"
#include "match/effects/lines/strike_vfx.h"
#include "match/effects/navigator_symbols.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_EffectManager);

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr float SHOCK_RADIUS = 10.f;

// Without `seconds` it lasts as long as its template says.
void Play(EffectPool<Zorva3D_DisableGameobject>& pool, Vector3 position, engine::Quaternion rotation,
          std::optional<float> seconds = {}) {
    if (const auto effect = pool.TakeAt(position, rotation)) {
        // Setup stores the seconds in the copy, and the copy's own time is read back from there. A
        // pool should therefore be played either always with seconds or always without: a copy
        // once given 0.5 would keep 0.5 on its next use. The calls below hold to this for each
        // pool.
        effect->Setup(seconds.value_or(effect->ExistDurations()), true);
    }
}

// Nothing rides on a carrier that is out of play: under an inactive object the copy would never count down, and would
// stay taken from its pool for good.
Ref<SceneObject> Ride(EffectPool<Zorva3D_DisableGameobject>& pool, Ref<SceneObject> carrier, Vector3 position,
                      float seconds, engine::Quaternion rotation = engine::IDENTITY) {
    if (!carrier || !carrier->IsActiveInHierarchy()) return nullptr;
    const auto effect = pool.TakeAt(position, rotation);
    if (!effect) return nullptr;
    effect->Object().SetParent(carrier);
    effect->Setup(seconds, true);
    // The object still belongs to the pool and is deactivated when the seconds are over, so a
    // caller that keeps it must not count on it beyond that.
    return &effect->Object();
}

Ref<SceneObject> RideAbove(EffectPool<Zorva3D_DisableGameobject>& pool, Ref<SceneObject> target, float seconds,
                           Vector3 offset) {
    // The target is checked here as well as in Ride, because its position is read before Ride is
    // entered.
    return target ? Ride(pool, target, target->Position() + offset, seconds) : nullptr;
}

Ref<SceneObject> Follow(EffectPool<Zorvan3D_FollowTargetGameobject>& pool, Ref<SceneObject> target, Vector3 offset,
                        float seconds) {
    // No copy is taken without a target, so none is left in use with nothing to follow. Unlike
    // Ride, this neither parents the copy nor asks whether the target is active.
    const auto effect = target ? pool.Take() : nullptr;
    if (!effect) return nullptr;
    effect->Setup(target, seconds, offset);
    return &effect->Object();
}

}  // namespace

void Zorvan3D_EffectManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _stunEffects, _freezeEffects, _armorPiecingEffects, _poisonTouchEffects, _electronicEffects,
                  _increaseHealthEffects);
    ENGINE_FIELDS(fields, _healthBeLossEffects, _notificationTextEffects, _bloodDropEffects, _bleedEffects,
                  _wallImpactEffects, _treeImpactEffects, _strongMeeleeEffects, _averageMeeleeEffects);
    ENGINE_FIELDS(fields, _strikeLightningEffects, _splitBulletEffects, _movementSpeedEffects, _deathBombs);
    ENGINE_FIELDS(fields, _cursorSymbol, _swapWeaponEffects, _attackRangeSymbol, _lerpingAttackRangeEffect);
    ENGINE_FIELDS(fields, _navigatorForEnemy, _navigatorForItem, _navigatorForNuclearBomb, _canvasNavigator,
                  _tfmLeftBottomScreenPos, _tfmLeftTopScreenPos, _tfmRightBottomScreenPos, _tfmRightTopScreenPos);
    fields.Need(_cursorSymbol, _swapWeaponEffects, _attackRangeSymbol, _lerpingAttackRangeEffect, _navigatorForEnemy,
                _navigatorForItem, _navigatorForNuclearBomb, _canvasNavigator, _tfmLeftBottomScreenPos,
                _tfmLeftTopScreenPos, _tfmRightBottomScreenPos, _tfmRightTopScreenPos);
}

void Zorvan3D_EffectManager::InitEffects() {
    // A pool is prepared only if it is named here, so a new one has to be added to this list as
    // well as to Describe.
    PreparePools(_stunEffects, _freezeEffects, _armorPiecingEffects, _poisonTouchEffects, _electronicEffects,
                 _increaseHealthEffects, _healthBeLossEffects, _notificationTextEffects, _bleedEffects,
                 _wallImpactEffects, _treeImpactEffects, _strongMeeleeEffects, _averageMeeleeEffects,
                 _strikeLightningEffects, _splitBulletEffects, _movementSpeedEffects, _deathBombs);
    // The blood pools form an array with one entry for each kind, so they are prepared one by one.
    for (TimedPool& blood : _bloodDropEffects) blood.Prepare();
    InitSymbols();
}

Ref<SceneObject> Zorvan3D_EffectManager::SpawnAndGetStunEffect(ObjectRef target, float seconds, Vector3 offset) {
    // Null comes back when the target is missing or inactive, or when the pool has no copy to
    // give.
    return RideAbove(_stunEffects, target, seconds, offset);
}

Ref<SceneObject> Zorvan3D_EffectManager::SpawnAndGetFreezeEffect(ObjectRef target, float seconds, Vector3 offset) {
    return RideAbove(_freezeEffects, target, seconds, offset);
}

Ref<SceneObject> Zorvan3D_EffectManager::SpawnAndGetArmorPiecingEffect(ObjectRef target, float seconds,
                                                                       Vector3 offset) {
    return RideAbove(_armorPiecingEffects, target, seconds, offset);
}

void Zorvan3D_EffectManager::SpawnPoisonTouchEffect(ObjectRef target, float seconds, Vector3 offset) {
    Follow(_poisonTouchEffects, target, offset, seconds);
}

void Zorvan3D_EffectManager::SpawnElectronicEffectAccordingDirection(ObjectRef target, engine::Quaternion direction,
                                                                     Vector3 offset, float seconds,
                                                                     int damageOvertime) {
    const ObjectRef shock = Follow(_electronicEffects, target, offset, seconds);
    if (!shock) return;
    // Follow takes its copy without a rotation, so the direction is set afterwards.
    shock->SetRotation(direction);
    // The damage is set up anew on every spawn and the component is switched both ways, since a
    // copy from the pool may still carry the state of its last use. After a miss had turned it
    // off, the next hit must turn it on again.
    if (const auto burn = shock->GetComponent<Zorvan3D_BurningEffect>()) {
        Zorvan3D_DamageInfo damage;
        damage.mDamageOverTime = damageOvertime;
        burn->Activate(damage, SHOCK_RADIUS);
        // A miss only sparks: even a hit of nothing would cost the hero 1.
        burn->SetEnabled(damageOvertime > 0);
    }
}

void Zorvan3D_EffectManager::SpawnEffectForIncreaseHealth(ObjectRef target, Vector3 offset, float seconds) {
    Follow(_increaseHealthEffects, target, offset, seconds);
}

void Zorvan3D_EffectManager::SpawnHealthBeLossEffectNear(Vector3 head, int healthBeLoss, bool isCritDamage) {
    constexpr float SCATTER = 5.f;  // world units to each side of the head
    // Where a figure stands is only seen, so it must not move the luck of the fight on.
    const auto scatter = [] { return EffectRandom().Range(-SCATTER, SCATTER); };
    // Three separate draws, one for each axis, so the number lands anywhere in a cube 10 units
    // wide round the head.
    SpawnHealthBeLossEffect(head + Vector3{scatter(), scatter(), scatter()}, healthBeLoss, isCritDamage);
}

void Zorvan3D_EffectManager::SpawnHealthBeLossEffect(Vector3 position, int healthBeLoss, bool isCritDamage) {
    // The bomb deals the largest damage there is, which is no figure to show.
    constexpr int LARGEST_SHOWN = 9'999'999;
    // 9,999,999 is still shown, and 10,000,000 is not.
    if (healthBeLoss > LARGEST_SHOWN) return;
    // Numbers that one target takes in quick succession would land on one another, so each takes a free place.
    const auto shown = _healthBeLossEffects.Showing();
    // Taken after the list of numbers on show, so that the new one is not in that list and need
    // not keep clear of itself.
    const auto number = _healthBeLossEffects.TakeAt(position);
    if (!number) return;
    number->Setup(healthBeLoss, isCritDamage);
    number->FanOutClearOf(shown);
}

void Zorvan3D_EffectManager::SpawnNotificationTextEffect(Vector3 position, const std::string& message,
                                                         engine::Color color, ObjectRef carrier) {
    const auto text = _notificationTextEffects.TakeAt(position);
    if (!text) return;
    // The carrier is optional; without one the text is not attached to anything.
    if (carrier) text->Object().SetParent(carrier);
    text->Setup(message, color);
}

void Zorvan3D_EffectManager::SpawnDropBloodEffectByKindAccordingDirection(BloodDropKind kind, Vector3 position,
                                                                          Vector3 eulerAngles, float seconds) {
    const auto index = static_cast<std::size_t>(kind);
    // One comparison covers both ends, because a negative kind would turn into a huge unsigned
    // index and fail it too.
    if (index < BLOOD_KINDS) Play(_bloodDropEffects[index], position, engine::FromEuler(eulerAngles), seconds);
}

void Zorvan3D_EffectManager::SpawnDropBloodEffectByBleedAccordingDirection(Vector3 position,
                                                                           engine::Quaternion direction,
                                                                           float seconds) {
    Play(_bleedEffects, position, direction, seconds);
}

void Zorvan3D_EffectManager::SpawnEffectOfCollidedWithStaticMap(Vector3 position, Vector3 direction,
                                                                StaticMapType staticType) {
    if (staticType == StaticMapType::None) return;
    // A shot with no direction gets the look rotation of nothing, which is no turn at all.
    TimedPool& pool = staticType == StaticMapType::Tree ? _treeImpactEffects : _wallImpactEffects;
    // The direction is reversed, so the impact faces back to where the shot came from. No seconds
    // are given, so the time set on the copy applies.
    Play(pool, position, engine::LookRotation(-direction));
}

void Zorvan3D_EffectManager::SpawnStrongForceEffectHitByMeeleeDamage(ObjectRef target, Vector3 offset, float seconds) {
    // Differs from the average hit below only in its pool.
    Follow(_strongMeeleeEffects, target, offset, seconds);
}

void Zorvan3D_EffectManager::SpawnAverageForceEffectHitByMeeleeDamage(ObjectRef target, Vector3 offset, float seconds) {
    Follow(_averageMeeleeEffects, target, offset, seconds);
}

void Zorvan3D_EffectManager::SpawnStrikeVFXOfHero(ObjectRef start, ObjectRef end, Vector3 startOffset,
                                                  Vector3 endOffset) {
    // The strike is taken without a position, since it gets both of its ends in Setup.
    if (const auto strike = _strikeLightningEffects.Take()) strike->Setup(start, end, startOffset, endOffset);
}

void Zorvan3D_EffectManager::SpawnSplitVFXOfHero(Vector3 position, Vector3 direction) {
    // Faces along the flight, where the impact on the map faces against it.
    Play(_splitBulletEffects, position, engine::LookRotation(direction));
}

void Zorvan3D_EffectManager::SpawnMovementSpeedFXOfHero(ObjectRef hero, Vector3 position, Vector3 direction,
                                                        float seconds) {
    // An inactive hero gets no effect. The position is used as given, with no offset from the hero
    // added.
    Ride(_movementSpeedEffects, hero, position, seconds, engine::LookRotation(direction));
}

void Zorvan3D_EffectManager::SpawnDeathBomb(Vector3 position, const Zorvan3D_DamageInfo& damageInfo,
                                            float explosionRadius) {
    // The bomb carries the damage itself, so if the pool gives none, the explosion and its damage
    // are both left out.
    if (const auto bomb = _deathBombs.TakeAt(position)) bomb->Activate(damageInfo, explosionRadius);
}

}  // namespace Zorvan3D::inline Manager
