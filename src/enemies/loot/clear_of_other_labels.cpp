#include "enemies/loot/clear_of_other_labels.h"

#include "enemies/loot/keeps_labels_out.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(ClearOfOtherLabels);

namespace {

// A crowd of loot never needs more lines than this either way; past them a label stays where it rests.
constexpr int MOST_LINES = 4;
// A step aside, in widths of the label: half, so that it still stands over what it names.
constexpr float SIDE_STEP = 0.5f;

// The places that a label tries, in lines up and steps aside, nearest first, so that a label stays by what it names: a
// line up or half its width aside rather than at the top of a column of labels climbing over a crowd of loot. Up comes
// before down, where the hero's bar and the token itself are.
const std::vector<engine::Vector2>& NearestPlacesFirst() {
    static const std::vector<engine::Vector2> places = [] {
        std::vector<engine::Vector2> all{{-1.f, 0.f}, {1.f, 0.f}};
        for (int line = 1; line <= MOST_LINES; ++line) {
            for (const float way : {1.f, -1.f}) {
                for (const float aside : {0.f, -1.f, 1.f}) all.emplace_back(aside, way * static_cast<float>(line));
            }
        }
        return all;
    }();
    return places;
}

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

std::vector<engine::Bounds> ClearOfOtherLabels::AllOnScreen() {
    const auto lens = engine::Camera::Main();
    std::vector<engine::Bounds> shown;
    if (!lens) return shown;
    for (const auto& label : Shown()) {
        if (label && label->mRectangle) shown.push_back(label->OnScreen(*lens));
    }
    return shown;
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
    const engine::Vector2 step(mRectangle->Size().x * SIDE_STEP, mRectangle->Size().y + _gap);
    const auto isCovering = [&] {
        const engine::Bounds mine = OnScreen(lens);
        return std::ranges::any_of(taken, [&](const engine::Bounds& other) { return mine.Intersects(other); });
    };
    mRectangle->SetAnchoredPosition(mRest + engine::Vector2(InsideTheSides(lens), 0.f));
    const engine::Vector2 start = mRectangle->AnchoredPosition();
    if (!isCovering()) return;
    for (const engine::Vector2& place : NearestPlacesFirst()) {
        mRectangle->SetAnchoredPosition(start + place * step);
        if (!IsCut(lens) && !isCovering()) return;
    }
    mRectangle->SetAnchoredPosition(start);
}

// Only a label that shows in part: one whose pickup is off the screen stays off it.
bool ClearOfOtherLabels::IsCut(const engine::Camera& lens) const {
    const engine::Bounds seen = OnScreen(lens);
    const engine::Vector2 screen = lens.PixelSize();
    const bool shows = seen.max.y > 0.f && seen.min.y < screen.y;
    return shows && (seen.min.y < 0.f || seen.max.y > screen.y || seen.min.x < 0.f || seen.max.x > screen.x);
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
