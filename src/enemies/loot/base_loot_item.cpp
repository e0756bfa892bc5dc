/*
 * Moves a pickup from its throw to its collection. A thrown one flies loose for about a second and
 * then rests; once the hero or the drone is near enough it is caught, hops, and flies to the
 * collector while it shrinks away. The stage decides what each frame may do and keeps a pickup
 * from being caught twice. Leaving an area uses the same catch, but without the test of distance.
 */
#include "enemies/loot/base_loot_item.h"

#include "core/sound/sound_manager.h"
#include "enemies/base/line_of_sight.h"
#include "enemies/props/rotate_object.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "match/effects/effect_random.h"
#include "match/gears/gadget_show_on_gameplay.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

namespace {

using engine::Vector3;

constexpr float SCATTER = 10.f;
constexpr Vector3 LEAST_BURST{25.f, 25.f, 15.f};
constexpr Vector3 MOST_BURST{35.f, 35.f, 25.f};
constexpr float LOOSE_SECONDS = 1.05f;
constexpr float HOP_SCALE = 1.5f;
constexpr float HOP_HEIGHT = 5.f;
constexpr float HOP_SECONDS = 0.25f;
constexpr float FLIGHT_SECONDS = 0.5f;

// Each axis gets a random sign and a strength that is never near zero, so every throw is clearly
// seen. The sign applies to the height too: with a _force.y of 60, the sum lies between 25 and 35
// or between 85 and 95.
Vector3 RandomBurst() {
    Vector3 burst;
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        const float sign = engine::Random().Range(0, 2) == 0 ? 1.f : -1.f;
        burst[axis] = sign * engine::Random().Range(LEAST_BURST[axis], MOST_BURST[axis]);
    }
    return burst;
}

}  // namespace

void Zorvan3D_BaseLootItem::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _isFollowHero, _isSetupInMap, _force, _movementSpeedWhenIsPickup, _collectItemAudioClip);
}

void Zorvan3D_BaseLootItem::OnFirstFrame() {
    // Only a pickup placed by hand is made ready here. Any other must go through SpawnItem()
    // before its first frame, because OnFrame() reads the hero that is looked up there.
    if (!_isSetupInMap) return;
    FindCollectors();
    Settle();
}

void Zorvan3D_BaseLootItem::SpawnItem(Vector3 position) {
    FindCollectors();
    // These resets let a pickup be thrown again after it was collected: its flight left it at
    // scale 0 and past resting.
    mStage = Stage::Loose;
    mIsRegistered = false;
    Object().SetLocalScale(engine::ONE);
    if (const auto spinner = GetComponent<Zorvan3D_RotateObject>()) {
        spinner->SetEnabled(false);
        Object().Rotate(engine::UP * EffectRandom().Range(0.f, 360.f));
    }

    const auto scatter = [] { return engine::Random().Range(-SCATTER, SCATTER); };
    Object().SetPosition(position + Vector3{scatter(), 0.f, scatter()});
    if (const auto body = GetComponent<engine::Rigidbody>()) {
        // Settle() makes the body kinematic, and a kinematic body ignores impulses, so this must
        // come before the throw.
        body->SetKinematic(false);
        body->AddImpulse(_force + RandomBurst());
    }
    CallAfter(LOOSE_SECONDS, [this] { Settle(); });
}

void Zorvan3D_BaseLootItem::GatherAllLeftOnTheGround() {
    for (const auto& pickup : engine::FindAll<Zorvan3D_BaseLootItem>()) {
        if (!pickup->IsOnTheGround()) continue;
        // One still in the air is stopped first, so that physics doesn't work against the hop.
        // Those already hopping or flying were skipped above, as their content has been granted.
        pickup->Settle();
        if (pickup->IsWanted()) pickup->Catch();
    }
}

// Loose counts as well, even while the pickup is still in the air.
bool Zorvan3D_BaseLootItem::IsOnTheGround() const {
    return mStage == Stage::Loose || mStage == Stage::Resting;
}

void Zorvan3D_BaseLootItem::OnCollisionEnter(engine::Collider& other) {
    const auto spinner = GetComponent<Zorvan3D_RotateObject>();
    // The spin that SpawnItem() switched off starts when the pickup first touches the map.
    if (spinner && other.Object().HasTag("S_Map")) spinner->SetEnabled(true);
}

// One caught while it was still flying out is past resting.
void Zorvan3D_BaseLootItem::Settle() {
    if (mStage == Stage::Loose) mStage = Stage::Resting;
    if (const auto body = GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
}

// Placed or thrown, it is set up in play, where the area's hero already stands. The drone flies only while a gadget is
// worn.
void Zorvan3D_BaseLootItem::FindCollectors() {
    mHero = engine::Find<Zorvan3D_BaseHero>();
    mGadget = engine::Find<Zorvan3D_GadgetShowOnGameplay>();
}

Vector3 Zorvan3D_BaseLootItem::CollectorPosition() const {
    const Vector3 hero = mHero->Object().Position();
    if (!mGadget) return hero;
    const Vector3 drone = mGadget->Object().Position();
    const Vector3 here = Object().Position();
    // On a tie the drone wins. As this is asked again each frame, a pickup in flight can change
    // its target.
    return GroundDistance(here, hero) < GroundDistance(here, drone) ? hero : drone;
}

void Zorvan3D_BaseLootItem::OnFrame() {
    if (mHero->IsDeath()) return;

    if (mStage == Stage::Resting && _isFollowHero && IsWanted()) CheckDistanceToFollowTarget();
    // A pickup caught on the line above is already hopping, so it is no longer registered.
    if (mStage == Stage::Loose || mStage == Stage::Resting) RegisterLootItemIntoGadget();
    if (mStage != Stage::Flying) return;
    const float step = _movementSpeedWhenIsPickup * engine::Time::Delta();
    Object().SetPosition(engine::MoveTowards(Object().Position(), CollectorPosition(), step));
}

void Zorvan3D_BaseLootItem::CheckDistanceToFollowTarget() {
    // A bonus of 10 widens the range from 35 to 45.
    const float range = MAGNET_RANGE + mHero->BonusMagnetRangeForLootItems();
    if (GroundDistance(Object().Position(), CollectorPosition()) <= range) Catch();
}

// Every pickup sounds as it is caught, not only money and tokens: a weapon, a gear or a heal that came in silently
// went unnoticed in a crowded fight. Each template names its own sound.
void Zorvan3D_BaseLootItem::Catch() {
    // The stage changes before the content is granted, so that a gathering set off by GetItem()
    // would pass this pickup over.
    mStage = Stage::Hopping;
    GetItem();
    const auto sound = Zorvan3D_SoundManager::Instance;
    sound->Play2DEffectSound(_collectItemAudioClip, Object().Position());
    engine::TweenPosition(Object(), engine::Axis::Y, Object().Position().y + HOP_HEIGHT, HOP_SECONDS);
    engine::TweenScale(Object(), HOP_SCALE, HOP_SECONDS).OnComplete(this, &Zorvan3D_BaseLootItem::StartFlight);
}

void Zorvan3D_BaseLootItem::StartFlight() {
    mStage = Stage::Flying;
    // The flight ends when the shrinking does, after half a second, whether or not the pickup has
    // reached its collector.
    engine::TweenScale(Object(), 0.f, FLIGHT_SECONDS).OnComplete(this, [this] { Object().SetActive(false); });
}

void Zorvan3D_BaseLootItem::RegisterLootItemIntoGadget() {
    // Without a drone the test stops before the exchange, so the pickup isn't marked as
    // registered.
    if (!mGadget || std::exchange(mIsRegistered, true)) return;
    mGadget->RegisterLootItem(this);
}

}  // namespace Zorvan3D::inline Entity
