#include "match/flow/clear_of_joystick.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "match/flow/virtual_joystick.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Joystick {

ENGINE_REGISTER(ClearOfJoystick);

namespace {
// What the hero takes up on the screen: his boots to the top of his health bar, and his width, in world units.
constexpr float HERO_HEIGHT = 32.f;
constexpr float HERO_HALF_WIDTH = 10.f;
}  // namespace

void ClearOfJoystick::OnFirstFrame() {
    // The check gives every area one joystick.
    mJoystick = engine::Find<Zorvan3D_BaseVirtualJoystick>(engine::Inactive::Include);
    mRectangle = GetComponent<engine::RectTransform>();
    mRest = mRectangle->AnchoredPosition();
}

void ClearOfJoystick::OnAfterFrame() {
    mRectangle->SetAnchoredPosition(mRest);
    if (!mJoystick->IsShowingMovementJoystick()) return;
    const engine::Bounds stick = mJoystick->AreaOnScreen();
    const engine::Bounds plate = OnScreen();
    if (!stick.Intersects(plate)) return;
    if (!mHero) mHero = engine::Find<Zorvan3D_BaseHero>();
    const float pixelsToAUnit = plate.Size().y / mRectangle->Size().y;
    float lift = stick.max.y - plate.min.y;
    const engine::Bounds hero = HeroOnScreen();
    engine::Bounds risen = plate;
    risen.min.y += lift + _gap * pixelsToAUnit;
    risen.max.y += lift + _gap * pixelsToAUnit;
    if (!hero.IsEmpty() && risen.Intersects(hero)) lift = std::max(lift, hero.max.y - plate.min.y);
    mRectangle->SetAnchoredPosition(mRest + engine::Vector2(0.f, lift / pixelsToAUnit + _gap));
}

// In pixels, flat; empty while there is no hero or no camera.
engine::Bounds ClearOfJoystick::HeroOnScreen() const {
    const auto camera = engine::Camera::Main();
    engine::Bounds seen;
    if (!mHero || !camera) return seen;
    const engine::Vector3 feet = mHero->Object().Position();
    for (const float up : {0.f, HERO_HEIGHT}) {
        for (const float side : {-HERO_HALF_WIDTH, HERO_HALF_WIDTH}) {
            const engine::Vector3 point = camera->WorldToScreenPoint(feet + engine::Vector3(side, up, 0.f));
            seen.Include(engine::Vector3(point.x, point.y, 0.f));
        }
    }
    return seen;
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
