/*
 * Keeps a bar's canvas from covering the hero's bar on the screen. The first frame stores the
 * place of rest and looks up the hero's bar; after each frame the canvas goes back to rest, is
 * compared with that bar in pixels, and is lifted if they overlap.
 */
#include "match/effects/decor/clear_of_hero_bar.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace Zorvan3D {

ENGINE_REGISTER(ClearOfHeroBar);

namespace {

constexpr std::string_view HERO_BAR = "HealthBar";

// In pixels, flat.
engine::Bounds OnScreen(const engine::Camera& lens, const engine::RectTransform& rectangle) {
    engine::Bounds seen;
    for (const engine::Vector3& corner : rectangle.WorldCorners()) {
        seen.Include(engine::WithZ(lens.WorldToScreenPoint(corner), 0.f));
    }
    return seen;
}

}  // namespace

void ClearOfHeroBar::OnFirstFrame() {
    mRest = Object().LocalPosition();
    const auto hero = engine::FindWithTag("Player");
    const auto bar = hero ? hero->FindChild(HERO_BAR) : nullptr;
    mHeroBar = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
}

void ClearOfHeroBar::OnAfterFrame() {
    // The test has to start from rest. Measured from the lifted place, the overlap would be gone,
    // and the canvas would drop and rise on alternate frames.
    Object().SetLocalPosition(mRest);
    if (IsOverHeroBar()) Object().SetLocalPosition(mRest + engine::UP * _lift);
}

bool ClearOfHeroBar::IsOverHeroBar() const {
    const auto lens = engine::Camera::Main();
    const auto mine = GetComponent<engine::RectTransform>();
    if (!lens || !mine || !mHeroBar || !mHeroBar->Object().IsActiveInHierarchy()) return false;
    return OnScreen(*lens, *mine).Intersects(HeroBarOnScreen(*lens));
}

// Every bar of a crowd compares itself with the hero's after the frame, when his no longer moves.
engine::Bounds ClearOfHeroBar::HeroBarOnScreen(const engine::Camera& lens) const {
    struct Seen {
        std::int64_t frame = -1;
        const engine::RectTransform* bar = nullptr;
        const engine::Camera* lens = nullptr;
        engine::Bounds bounds;
    };
    static Seen seen;
    const Seen now{engine::Time::FrameCount(), mHeroBar.Get(), &lens};
    // One result serves all instances, and is measured again only when the frame, the bar or the
    // camera differs from the last call.
    if (seen.frame != now.frame || seen.bar != now.bar || seen.lens != now.lens) {
        seen = now;
        seen.bounds = OnScreen(lens, *mHeroBar);
    }
    return seen.bounds;
}

}  // namespace Zorvan3D
