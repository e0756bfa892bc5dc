#include "match/flow/virtual_joystick.h"

#include "core/save/save_and_load_data_manager.h"
#include "core/utils/distances.h"
#include "enemies/bosses/base_boss.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "match/flow/gameplay_manager.h"

namespace Zorvan3D::inline Joystick {

ENGINE_REGISTER(Zorvan3D_DynamicJoystick);

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float BOSS_INTRODUCTION_SECONDS = 4.5f;
constexpr float RESTING_DISTANCE = 0.1f;  // pixels between the knob and the finger
constexpr float ARROW_SPEED = 10.f;
constexpr float SLOWEST_FOLLOW_SPEED = 0.5f;
constexpr float FULL_SPEED_SHARE_OF_SCREEN = 1.f / 3.f;

bool IsWithin(const engine::Bounds& box, Vector2 point) {
    return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y;
}

}  // namespace

void Zorvan3D_BaseVirtualJoystick::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _tfmSymbolOfDirection, _tfmHandler, _outsideColliderOfJoystick,
                  _outsideLayerMaskOfBackgroundJoystick, _layerMaskForUI, _speedMovementForHandler,
                  _maxSpeedMovementForJoystick, _offsetRotationForSymbolDirection);
    fields.Need(_tfmSymbolOfDirection, _tfmHandler, _outsideColliderOfJoystick);
}

void Zorvan3D_BaseVirtualJoystick::OnFirstFrame() {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    const bool hasBoss = static_cast<bool>(engine::Find<Zorvan3D_BaseBoss>());
    hub->SetIsCompletedForWaitCutScene(!hasBoss);
    // The hub does the waiting: a popup may deactivate the joystick, and the match would then never begin.
    if (hasBoss) hub->CallAfter(BOSS_INTRODUCTION_SECONDS, [hub] { hub->SetIsCompletedForWaitCutScene(true); });
}

void Zorvan3D_BaseVirtualJoystick::OnFrame() {
    if (!Zorvan3D_GameplayManager::Instance->IsCompletedForWaitCutScene()) return;
    // A popup that freezes the match under a finger draws below this canvas: the stick lets go until a new touch.
    if (engine::Time::Scale() == 0.f && IsShowingMovementJoystick()) PointerUp();
    if (const auto touch = engine::Input::FirstTouch()) {
        if (touch->phase == engine::TouchPhase::Began) {
            PointerDown(touch->position);
        } else if (touch->IsOver()) {
            PointerUp();
        } else if (IsShowingMovementJoystick()) {
            Drag(touch->position);
        }
    }
    Steer();
}

// A joystick that a popup hides under a finger sends no more frames, and the hero would run on at its last traction.
void Zorvan3D_BaseVirtualJoystick::OnDisable() {
    PointerUp();
    Steer();
}

void Zorvan3D_BaseVirtualJoystick::PointerDown(Vector2) {
    Base().SetActive(true);
    _tfmHandler->SetLocalPosition(engine::ZERO);
}

void Zorvan3D_BaseVirtualJoystick::PointerUp() {
    mRatioTractionForce = 0.f;
    mCurrentDirection = {};
    Base().SetActive(false);
}

engine::Bounds Zorvan3D_BaseVirtualJoystick::AreaOnScreen() const {
    engine::Bounds area;
    for (const auto& part : Base().GetComponentsInChildren<engine::RectTransform>()) {
        for (const engine::Vector3& corner : part->WorldCorners()) {
            const engine::Vector2 pixel = engine::Canvas::ScreenPointOf(part->Object(), corner);
            area.Include(engine::Vector3(pixel, 0.f));
        }
    }
    return area;
}

engine::SceneObject& Zorvan3D_BaseVirtualJoystick::Base() const {
    return _outsideColliderOfJoystick->Object();
}

bool Zorvan3D_BaseVirtualJoystick::IsOnButton(Vector2 point) const {
    return static_cast<bool>(engine::Collider2D::At(point, _layerMaskForUI));
}

// Traction is read off the knob, which eases after the finger; the direction is the finger's own.
void Zorvan3D_BaseVirtualJoystick::Drag(Vector2 touchPosition) {
    if (const float travel = _outsideColliderOfJoystick->Radius(); travel > 0.f) {
        mRatioTractionForce = engine::Clamp01(engine::Length(_tfmHandler->LocalPosition()) / travel);
    }
    if (!Zorvan3D_GameUtils::IsLessThan_CompareDistance_2D(_tfmHandler->Position(), touchPosition, RESTING_DISTANCE)) {
        mCurrentDirection = engine::Normalized(touchPosition - Vector2(Base().Position()));
    }

    Vector3 target(touchPosition, 0.f);
    if (!IsWithin(_outsideColliderOfJoystick->WorldBounds(), touchPosition)) {
        if (const auto rim =
                engine::Collider2D::Linecast(target, Base().Position(), _outsideLayerMaskOfBackgroundJoystick)) {
            mNewPositionForJoystick = target = rim->point;
            StartRoutine(FollowFinger(touchPosition));
        }
    }
    TurnArrow();
    const float share = _speedMovementForHandler * engine::Time::Delta();
    _tfmHandler->SetPosition(engine::Lerp(_tfmHandler->Position(), target, share));
}

void Zorvan3D_BaseVirtualJoystick::TurnArrow() {
    if (mCurrentDirection == Vector2()) return;
    const float angle = std::atan2(mCurrentDirection.y, mCurrentDirection.x) * engine::RADIANS_TO_DEGREES;
    const engine::Quaternion target = engine::AngleAxis(angle + _offsetRotationForSymbolDirection, engine::FORWARD);
    _tfmSymbolOfDirection->SetRotation(
        engine::Slerp(_tfmSymbolOfDirection->Rotation(), target, ARROW_SPEED * engine::Time::Delta()));
}

// One step of the base after a finger that has left it, the longer the farther the finger is. It pulls towards the rim
// point of the latest drag beyond the base, which may be a frame newer than its own.
engine::Routine Zorvan3D_BaseVirtualJoystick::FollowFinger(Vector2 touchPosition) {
    const bool wasOnButton = IsOnButton(touchPosition);
    co_await engine::NextFrame();
    const Vector3 center = Base().Position();
    if (!Zorvan3D_SaveAndLoadDataManager::Instance->GetJoystickSettings() || (wasOnButton && IsOnButton(center)))
        co_return;

    const float farAway = static_cast<float>(engine::CurrentDevice().ScreenSize().y) * FULL_SPEED_SHARE_OF_SCREEN;
    const float pull = engine::InverseLerp(0.f, farAway, engine::Distance(touchPosition, Vector2(center)));
    const float speed = std::max(_maxSpeedMovementForJoystick * pull, SLOWEST_FOLLOW_SPEED);
    Base().SetPosition(engine::LerpUnclamped(center, mNewPositionForJoystick, speed * engine::Time::Delta()));
}

void Zorvan3D_BaseVirtualJoystick::Steer() const {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    // The hub may have gone before the joystick as the area ends.
    if (!hub) return;
    hub->ChangeHeroSpeed(mRatioTractionForce);
    hub->UpdateHeroMovementDirection(mCurrentDirection);
}

void Zorvan3D_DynamicJoystick::PointerDown(Vector2 positionDown) {
    if (IsOnButton(positionDown) || engine::Time::Scale() == 0.f) return;
    Base().SetPosition({positionDown, 0.f});
    Zorvan3D_BaseVirtualJoystick::PointerDown(positionDown);
}

}  // namespace Zorvan3D::inline Joystick
