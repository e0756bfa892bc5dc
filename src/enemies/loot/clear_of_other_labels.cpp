#include "enemies/loot/clear_of_other_labels.h"

#include "enemies/loot/keeps_labels_out.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(ClearOfOtherLabels);

namespace {

// A crowd of loot never needs more lines than this; past it a label stays where the last step left it.
constexpr int MOST_STEPS = 8;

// The labels shown, in the order they came.
std::vector<engine::Ref<ClearOfOtherLabels>>& Shown() {
    static std::vector<engine::Ref<ClearOfOtherLabels>> shown;
    return shown;
}

}  // namespace

void ClearOfOtherLabels::OnFirstFrame() {
    mRectangle = GetComponent<engine::RectTransform>();
    mRest = mRectangle->AnchoredPosition();
}

void ClearOfOtherLabels::OnEnable() {
    Shown().push_back(this);
}

void ClearOfOtherLabels::OnDisable() {
    std::erase(Shown(), engine::Ref<ClearOfOtherLabels>(this));
}

// The first label to come after the frame places them all, so that each is placed after those before it.
void ClearOfOtherLabels::OnAfterFrame() {
    static std::int64_t placedIn = -1;
    const auto lens = engine::Camera::Main();
    if (!lens || std::exchange(placedIn, engine::Time::FrameCount()) == engine::Time::FrameCount()) return;
    LayOutAll(*lens);
}

void ClearOfOtherLabels::LayOutAll(const engine::Camera& lens) {
    std::erase_if(Shown(), [](const auto& label) { return !label; });
    const std::vector<engine::Bounds> interface = KeepsLabelsOut::AllOnScreen();
    std::vector<engine::Bounds> taken = interface;
    for (const auto& label : Shown()) {
        if (!label->mRectangle) continue;
        label->StepClearOf(taken, lens);
        taken.push_back(label->OnScreen(lens));
    }
}

void ClearOfOtherLabels::StepClearOf(const std::vector<engine::Bounds>& taken, const engine::Camera& lens) {
    const float line = mRectangle->Size().y + _gap;
    const auto isCovering = [&] {
        const engine::Bounds mine = OnScreen(lens);
        return std::ranges::any_of(taken, [&](const engine::Bounds& other) { return mine.Intersects(other); });
    };
    mRectangle->SetAnchoredPosition(mRest + engine::Vector2(InsideTheSides(lens), 0.f));
    const engine::Vector2 start = mRectangle->AnchoredPosition();
    if (!isCovering()) return;
    // Up first, as over a crowd of loot; a label under the top row of the interface, or cut by the top of the screen,
    // finds its room below instead.
    engine::Vector2 highest = start;
    for (const float way : {1.f, -1.f}) {
        for (int step = 1; step <= MOST_STEPS; ++step) {
            const engine::Vector2 place = start + engine::Vector2(0.f, way * line * static_cast<float>(step));
            mRectangle->SetAnchoredPosition(place);
            if (IsCutByTopOrBottom(lens)) break;
            if (!isCovering()) return;
            if (way > 0.f) highest = place;
        }
    }
    mRectangle->SetAnchoredPosition(highest);
}

// Only a label that shows in part: one whose pickup is off the screen stays off it.
bool ClearOfOtherLabels::IsCutByTopOrBottom(const engine::Camera& lens) const {
    const engine::Bounds seen = OnScreen(lens);
    const float height = lens.PixelSize().y;
    const bool shows = seen.max.y > 0.f && seen.min.y < height;
    return shows && (seen.min.y < 0.f || seen.max.y > height);
}

// How far the label moves sideways so that none of it is cut by a side of the screen: a pickup by a side wall would
// otherwise show "ken" for "+1 Sniper Token". A label wider than the screen keeps its left end in view.
float ClearOfOtherLabels::InsideTheSides(const engine::Camera& lens) {
    mRectangle->SetAnchoredPosition(mRest);
    const engine::Bounds seen = OnScreen(lens);
    const float widthInPixels = seen.Size().x;
    if (widthInPixels <= 0.f) return 0.f;
    const float screenWidth = lens.PixelSize().x;
    const float margin = _sideMargin * widthInPixels / mRectangle->Size().x;
    float shift = 0.f;
    if (seen.max.x > screenWidth - margin) shift = screenWidth - margin - seen.max.x;
    if (seen.min.x + shift < margin) shift = margin - seen.min.x;
    return shift * mRectangle->Size().x / widthInPixels;
}

// In pixels, flat.
engine::Bounds ClearOfOtherLabels::OnScreen(const engine::Camera& lens) const {
    engine::Bounds seen;
    for (const engine::Vector3& corner : mRectangle->WorldCorners()) {
        const engine::Vector3 pixel = lens.WorldToScreenPoint(corner);
        seen.Include(engine::Vector3(pixel.x, pixel.y, 0.f));
    }
    return seen;
}

}  // namespace Zorvan3D::inline Entity
