/*
 * Flies an animated bird along a fixed route. The route is read once, at creation, and each frame
 * then steps towards the point that one shared index names, turning and choosing the pose on the
 * way. Once the index has passed the last point, the bird stays put and idles.
 */
#include "enemies/props/vulture.h"

#include "core/utils/aiming.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_Vulture);

namespace {

constexpr std::string_view ANIMATION_PARAM = engine::Animator::STATE_PARAMETER;
constexpr float ARRIVAL_DISTANCE = 0.5f;

}  // namespace

void Zorvan3D_Vulture::Check(const engine::Report& report) const {
    RequireBeside<engine::Animator>(report, "a vulture needs an Animator to fly");
}

void Zorvan3D_Vulture::OnCreate() {
    mAnimator = GetComponent<engine::Animator>();
    for (const Path& path : _movementPaths) mMovementPaths.push_back(path._tfmPath->Position());
}

void Zorvan3D_Vulture::OnFrame() {
    if (mPathIndex < mMovementPaths.size()) Move();
    // Not an else: the frame that reaches the last point already idles, and so does the first
    // frame of an empty route.
    if (mPathIndex == mMovementPaths.size()) DoAnimation(State::Idle);
}

void Zorvan3D_Vulture::Move() {
    const engine::Vector3 position = Object().Position();
    const engine::Vector3 target = mMovementPaths[mPathIndex];
    DoAnimation(position.y < target.y ? State::Fly : State::Hover);
    Zorvan3D_GameUtils::RotateGameObject_OnlyAxisY(&Object(), target - position, _rotateSpeed * engine::Time::Delta());
    Object().SetPosition(engine::MoveTowards(position, target, _movementSpeed * engine::Time::Delta()));
    // At the default speed a frame of 0.02 seconds covers 0.3, so a step that starts 0.7 away ends
    // 0.4 away and moves on to the next point.
    if (engine::Distance(Object().Position(), target) <= ARRIVAL_DISTANCE) ++mPathIndex;
}

void Zorvan3D_Vulture::DoAnimation(State state) {
    mAnimator->SetInteger(ANIMATION_PARAM, static_cast<int>(state));
}

}  // namespace Zorvan3D::inline Entity
