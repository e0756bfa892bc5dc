#include "match/flow/clear_of_joystick.h"

#include <algorithm>
#include <array>

#include "enemies/base/base_enemy.h"
#include "enemies/level/gameplay_chest.h"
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

engine::Bounds Flat(engine::Vector2 pixel) {
    return {{pixel.x, pixel.y, 0.f}, {pixel.x, pixel.y, 0.f}};
}

engine::Bounds Lifted(engine::Bounds bounds, float pixels) {
    bounds.min.y += pixels;
    bounds.max.y += pixels;
    return bounds;
}

// In pixels, flat: its shapes and the bars and rings that it carries; empty while it has none or there is no camera.
engine::Bounds ThingOnScreen(const engine::SceneObject& thing) {
    const auto camera = engine::Camera::Main();
    if (!camera) return {};
    engine::Bounds seen = camera->ModelsOnScreen(thing);
    for (const auto& rectangle : thing.GetComponentsInChildren<engine::RectTransform>()) {
        for (const engine::Vector3& corner : rectangle->WorldCorners()) {
            seen.Include(Flat(engine::Canvas::ScreenPointOf(rectangle->Object(), corner)));
        }
    }
    return seen;
}

bool ClearOfAll(const engine::Bounds& plate, const std::vector<engine::Bounds>& things) {
    return std::ranges::none_of(things, [&](const engine::Bounds& thing) { return thing.Intersects(plate); });
}

}  // namespace

void ClearOfJoystick::OnFirstFrame() {
    // The check gives every area one joystick.
    mJoystick = engine::Find<Zorvan3D_BaseVirtualJoystick>(engine::Inactive::Include);
    // And one hero, whom its spawner made before any first frame.
    mHero = engine::Find<Zorvan3D_BaseHero>();
    mChest = engine::Find<Zorvan3D_GameplayChest>();
    mRectangle = GetComponent<engine::RectTransform>();
    mRest = mRectangle->AnchoredPosition();
}

void ClearOfJoystick::OnAfterFrame() {
    mRectangle->SetAnchoredPosition(mRest);
    const engine::Bounds stick = mJoystick->IsShowingMovementJoystick() ? mJoystick->AreaOnScreen() : engine::Bounds{};
    mLift = ChooseLift(OnScreen(), ToKeepInSight(), stick);
    mRectangle->SetAnchoredPosition(mRest + engine::Vector2(0.f, mLift));
}

// The hero, his target, and the chest until it is open.
std::vector<engine::Bounds> ClearOfJoystick::ToKeepInSight() {
    std::vector<engine::Bounds> things;
    things.push_back(HeroOnScreen());
    if (const auto target = mHero->GetLockedEnemyTarget()) things.push_back(ThingOnScreen(target->Object()));
    if (mChest && !mChest->IsOpenedChest()) things.push_back(ThingOnScreen(mChest->Object()));
    std::erase_if(things, [](const engine::Bounds& thing) { return thing.IsEmpty(); });
    return things;
}

// In canvas units above the rest: the rest, or else the place that the plate holds, or else the lowest clear place
// just above one of the things, the gap between; the joystick is the first to give way.
float ClearOfJoystick::ChooseLift(const engine::Bounds& rest, const std::vector<engine::Bounds>& inSight,
                                  const engine::Bounds& stick) const {
    const float pixelsToAUnit = rest.Size().y / mRectangle->Size().y;
    const float gap = _gap * pixelsToAUnit;
    const float highest = ScreenTop() - _ceiling * pixelsToAUnit - rest.max.y;
    std::vector<float> lifts;  // in pixels
    for (const engine::Bounds& thing : inSight) lifts.push_back(thing.max.y + gap - rest.min.y);
    if (!stick.IsEmpty()) lifts.push_back(stick.max.y + gap - rest.min.y);
    std::ranges::sort(lifts);
    lifts.insert(lifts.begin(), {0.f, mLift * pixelsToAUnit});
    std::erase_if(lifts, [&](float lift) { return lift < 0.f || lift > highest; });

    std::vector<engine::Bounds> everything = inSight;
    if (!stick.IsEmpty()) everything.push_back(stick);
    const std::array<const std::vector<engine::Bounds>*, 2> preferences = {&everything, &inSight};
    for (const auto* things : preferences) {
        for (const float lift : lifts) {
            if (ClearOfAll(Lifted(rest, lift), *things)) return lift / pixelsToAUnit;
        }
    }
    return 0.f;
}

// In pixels, flat; empty while there is no camera.
engine::Bounds ClearOfJoystick::HeroOnScreen() const {
    const auto camera = engine::Camera::Main();
    engine::Bounds seen;
    if (!camera) return seen;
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
        seen.Include(Flat(engine::Canvas::ScreenPointOf(Object(), corner)));
    }
    return seen;
}

// In pixels: the top edge of the outermost canvas that the plate is drawn on, which covers the screen.
float ClearOfJoystick::ScreenTop() const {
    engine::Ref<engine::Canvas> screen;
    for (auto above = Object().GetComponentInParent<engine::Canvas>(); above;
         above = above->Object().Parent() ? above->Object().Parent()->GetComponentInParent<engine::Canvas>()
                                          : nullptr) {
        screen = above;
    }
    float top = 0.f;
    for (const engine::Vector3& corner : screen->GetComponent<engine::RectTransform>()->WorldCorners()) {
        top = std::max(top, engine::Canvas::ScreenPointOf(screen->Object(), corner).y);
    }
    return top;
}

}  // namespace Zorvan3D::inline Joystick
