#include "bot/thumb.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "match/flow/virtual_joystick.h"

namespace Zorvan3D::inline Tools {

namespace {

constexpr int FINGER = 0;
constexpr int OTHER_FINGER = 1;                        // the joystick heeds only the first touch
constexpr engine::Vector2 RESTING_PLACE{0.5f, 0.35f};  // as shares of the screen; no button is there
constexpr float PUSH = 0.1f;                           // of its width: to the joystick's rim, and not over it
// A joystick that comes back after a cut scene takes a press a frame or two late. Lifting at once would meet it
// lifting, so the thumb and the joystick would swap press and release each frame and never steer again.
constexpr int FRAMES_TO_HEED = 4;

}  // namespace

void Thumb::Steer(engine::Vector3 direction) {
    if (std::exchange(mIsTapping, false)) engine::Input::Release(OTHER_FINGER);
    const auto joystick = engine::Find<Zorvan3D_BaseVirtualJoystick>();
    if (direction == engine::ZERO || !joystick || engine::Time::Scale() == 0.f) return Lift();

    const engine::Vector2 screen = engine::CurrentDevice().ScreenSize();
    const engine::Vector2 center = screen * RESTING_PLACE;
    if (!std::exchange(mIsDown, true)) {
        engine::Input::Press(FINGER, center);
        mFramesUnheeded = 0;
    } else if (joystick->IsShowingMovementJoystick()) {
        const engine::Vector2 push = engine::Normalized(engine::Vector2(direction.x, direction.z)) * (screen.x * PUSH);
        engine::Input::Move(FINGER, center + push);
        mFramesUnheeded = 0;
    } else if (++mFramesUnheeded > FRAMES_TO_HEED) {
        Lift();  // the press was not taken, so it has to be made again
    }
}

void Thumb::Lift() {
    if (std::exchange(mIsDown, false)) engine::Input::Release(FINGER);
    if (std::exchange(mIsTapping, false)) engine::Input::Release(OTHER_FINGER);
}

void Thumb::Tap(engine::Vector2 point) {
    if (std::exchange(mIsTapping, true)) return;
    engine::Input::Press(OTHER_FINGER, point);
}

}  // namespace Zorvan3D::inline Tools
