#include <algorithm>
#include <array>

#include "core/utils/aiming.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {
namespace {

constexpr float RATIO_MOVEMENT_SPEED_TO_WALK_INSTEAD_OF_RUN = 0.5f;  // also the slowest that the hero goes
constexpr float MASS_THAT_HALVES_SPEED = 10.f;
constexpr float STANDING_FRICTION = 5.f;
constexpr float MOVING_FRICTION = 0.2f;
constexpr float SKIN = 0.5f;       // how near a solid thing must be for the stride to give way to it
constexpr int MOST_FACES_MET = 2;  // a corner

constexpr float FOOT_RADIUS = 3.f;
constexpr float MIDDLE_HEIGHT = 10.f;
constexpr float CORE_RADIUS = 1.f;  // a body whose middle comes this near a wall has sunk well into it
constexpr float WAY_OUT = 20.f;     // to the ground that can be walked
constexpr float FALL_SPEED = 50.f;
constexpr float DEEPEST_FALL = 1000.f;
constexpr float MIN_DISTANCE_TO_GROUND_TO_SWITCH_TO_JUMP_ANIMATION = 8.f;
constexpr float MAX_DISTANCE_TO_GROUND_TO_STOP_JUMP_ANIMATION = 6.f;

}  // namespace

void Zorvan3D_BaseHero::OnChangeSpeedBasedOnTractionForceOfJoystick(float traction) {
    ShowTraction(traction);
    mCapsuleCollider->SetFriction(traction > 0.f ? MOVING_FRICTION : STANDING_FRICTION);
    if (traction <= 0.f) {
        mMovementSpeed = 0.f;
        return;
    }
    // Moving cuts the attack clip short of the event that would notice an empty magazine.
    if (mCurrentAnimationType == State::Attack && mUsingWeapon && mUsingWeapon->RemainingAMMO() <= 0)
        DoActionsIfOverBullets();
    mMovementSpeed = TotalMaxMovementSpeed() * std::max(traction, RATIO_MOVEMENT_SPEED_TO_WALK_INSTEAD_OF_RUN);
    if (mMovementSpeed <= 0.f) return;

    const auto hub = Zorvan3D_GameplayManager::Instance;
    if (hub->MatchResult() != MatchResult::Win && mUsingWeapon && !mUsingWeapon->IsWaitingForCooldownState()) {
        ShowAttackRange(!mUsingWeapon->IsLockedAttack(), false);
    }
    hub->SetHeroHasMoved(true);
}

void Zorvan3D_BaseHero::OnUpdateMovementDirectionBasedOnDirectionFromJoystick(engine::Vector2 direction) {
    mMovementDirection = {direction.x, 0.f, direction.y};
}

// The marker slides out from under the hero as the stick is pushed. A fallen hero goes nowhere, so it shows no heading
// while he lies there, though the stick is pushed.
void Zorvan3D_BaseHero::ShowTraction(float traction) {
    _tfmDirectionSymbol->SetActive(traction > 0.f && !mIsDeath);
    _tfmDirectionSymbol->SetLocalPosition(engine::WithY(mLocalPosOfDirectionSymbol * traction, 0.f));
}

void Zorvan3D_BaseHero::CaculateForMaxMovementSpeedDefaultBasedOnWeaponMass() {
    const float mass = mUsingWeapon->GetWeaponInfo().WeaponConfiguration()->Mass();
    const float half = mOriginalMaxMovementSpeedDefault / 2.f;
    mMaxMovementSpeedDefault = std::max(mOriginalMaxMovementSpeedDefault - half * mass / MASS_THAT_HALVES_SPEED, half);
}

void Zorvan3D_BaseHero::Move() {
    const float rise = mRigidbody->Velocity().y;
    // A hero whose level gives no speed stands at rest, rather than walking on the spot on a pace of nought by nought.
    if (mMovementSpeed <= 0.f || TotalMaxMovementSpeed() <= 0.f) {
        mRigidbody->SetVelocity(engine::UP * rise);
        return Idle();
    }
    if (mCurrentAnimationType != State::Jump) {
        const float pace = mMovementSpeed / TotalMaxMovementSpeed();
        if (pace > RATIO_MOVEMENT_SPEED_TO_WALK_INSTEAD_OF_RUN) {
            mLockedEnemyTarget = nullptr;
            Enter(State::Running, pace);
        } else {
            Enter(State::Walk);
        }
    }
    const bool isGrounded = engine::CheckSphere(Object().Position(), FOOT_RADIUS, _layerMaskForStaticMap);
    const engine::Vector3 stride =
        AlongWhatBlocks(mMovementDirection * mMovementSpeed * (1.f - mSlowRatioFromAdverceEffect));
    mRigidbody->SetVelocity(engine::WithY(stride, isGrounded ? rise : -FALL_SPEED));
    Zorvan3D_GameUtils::RotateGameObject_OnlyAxisY(&Object(), mMovementDirection, _rotateSpeedWhenMovement);
}

// An enemy is moved by the game, and does not give way: one that walks or is set down on a hero who stands against a
// wall presses him into it, as deep as it likes, and he could never walk out. He steps back onto the walkable ground.
void Zorvan3D_BaseHero::StepOutOfWalls() {
    const engine::Vector3 position = Object().Position();
    if (!engine::CheckSphere(position + engine::UP * MIDDLE_HEIGHT, CORE_RADIUS, _layerMaskForStaticMap)) return;
    if (const auto ground = engine::NearestMeshPoint(position, WAY_OUT)) {
        Object().SetPosition(engine::WithY(*ground, position.y));
    }
}

// The share of a stride that presses into something that stops his feet is dropped before the step. Pushed into it, he
// would grip it with his own friction, which eats the share that runs along it: a push within some twenty degrees of
// square would pin him, and a slanter one would crawl. Against a kerb lower than his round foot he would ride up onto
// it instead.
engine::Vector3 Zorvan3D_BaseHero::AlongWhatBlocks(engine::Vector3 stride) const {
    static const engine::LayerMask barriers = engine::LayerMask::Of(engine::Layer::Named("Barrier"));
    const float radius = mCapsuleCollider->Radius() - SKIN;
    // A ball in the round of his foot, which clears the floor by the skin, and one at his middle.
    const engine::Vector3 position = Object().Position();
    const std::array<engine::Vector3, 2> origins = {position + engine::UP * mCapsuleCollider->Radius(),
                                                    position + engine::UP * MIDDLE_HEIGHT};
    for (int face = 0; face < MOST_FACES_MET && stride != engine::ZERO; ++face) {
        const float reach = engine::Length(stride) * engine::Time::STEP + 2.f * SKIN;
        std::optional<engine::Hit> hit;
        for (const engine::Vector3& origin : origins) {
            const auto met = engine::SphereCast(origin, radius, stride, reach, _layerMaskForStaticMap | barriers);
            if (met && (!hit || met->distance < hit->distance)) hit = met;
        }
        if (!hit) break;
        const engine::Vector3 normal = engine::Normalized(engine::WithY(hit->normal, 0.f));
        // He still closes what room is left before the face.
        const float room = std::max(hit->distance - SKIN, 0.f) / engine::Time::STEP;
        const float into = -engine::Dot(stride, normal);
        if (into <= room || normal == engine::ZERO) break;
        stride += normal * (into - room);
    }
    return stride;
}

void Zorvan3D_BaseHero::CheckToJump() {
    const auto ground =
        engine::SphereCast(GetBodyPosition(), FOOT_RADIUS, engine::DOWN, DEEPEST_FALL, _layerMaskForStaticMap);
    if (!ground) return;
    const float drop = ground->distance - mHeroHeight / 2.f;
    if (mCurrentAnimationType == State::Jump) {
        if (drop < MAX_DISTANCE_TO_GROUND_TO_STOP_JUMP_ANIMATION) Enter(State::Idle);
    } else if (drop > MIN_DISTANCE_TO_GROUND_TO_SWITCH_TO_JUMP_ANIMATION) {
        Enter(State::Jump);
    }
}

}  // namespace Zorvan3D::inline Entity
