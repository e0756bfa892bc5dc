#include "match/flow/clear_of_joystick.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "match/flow/virtual_joystick.h"

namespace Zorvan3D::inline Joystick {

ENGINE_REGISTER(ClearOfJoystick);

void ClearOfJoystick::OnFirstFrame() {
    mJoystick = engine::Find<Zorvan3D_BaseVirtualJoystick>(engine::Inactive::Include);
    mRectangle = GetComponent<engine::RectTransform>();
    mRest = mRectangle->AnchoredPosition();
}

void ClearOfJoystick::OnAfterFrame() {
    mRectangle->SetAnchoredPosition(mRest);
    if (!mJoystick || !mJoystick->IsShowingMovementJoystick()) return;
    const engine::Bounds stick = mJoystick->AreaOnScreen();
    const engine::Bounds plate = OnScreen();
    if (!stick.Intersects(plate)) return;
    const float pixelsToAUnit = plate.Size().y / mRectangle->Size().y;
    const float rise = (stick.max.y - plate.min.y) / pixelsToAUnit + _gap;
    mRectangle->SetAnchoredPosition(mRest + engine::Vector2(0.f, rise));
}

// In pixels, flat.
engine::Bounds ClearOfJoystick::OnScreen() const {
    engine::Bounds seen;
    for (const engine::Vector3& corner : mRectangle->WorldCorners()) {
        seen.Include(engine::Vector3(engine::Canvas::ScreenPointOf(Object(), corner), 0.f));
    }
    return seen;
}

}  // namespace Zorvan3D::inline Joystick
