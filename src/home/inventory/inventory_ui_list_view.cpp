// The list view: where its content scrolls to, what of it shows above the cover at its foot, how it makes room for the
// compare popup, and the inset it takes on tall screens.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/utils/screen_geometry.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "home/inventory/inventory_ui.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

// The top inset of the list on a 19.5:9 screen, which is 1.21875 times as tall as 16:9.
constexpr float PUSH_UP_AT_TALLEST = 110.f;
constexpr float TALLEST_RATIO = 1.21875f;
constexpr float LIST_MOVE_SECONDS = 0.3f;

// In pixels from the foot of the screen.
std::pair<float, float> ScreenBottomAndHeight(const engine::RectTransform& rectangle) {
    const auto corners = rectangle.WorldCorners();
    const float bottom = engine::Canvas::ScreenPointOf(rectangle.Object(), corners[0]).y;
    return {bottom, engine::Canvas::ScreenPointOf(rectangle.Object(), corners[1]).y - bottom};
}

engine::Rect ScreenRectOf(const engine::RectTransform& rect) {
    engine::Vector2 low(std::numeric_limits<float>::max());
    engine::Vector2 high(std::numeric_limits<float>::lowest());
    for (const engine::Vector3& corner : rect.WorldCorners()) {
        const engine::Vector2 point = engine::Canvas::ScreenPointOf(rect.Object(), corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return engine::Rect::Between(low, high);
}

}  // namespace

// The list's tabs go while comparing, which gives them back: the popup's ribbon would lie over them on a short screen.
void Zorvan3D_InventoryUI::RepositionForShowComparePopup() {
    ResetContentLocalPositionForListViewOfInventory();
    LiftHeroAreaOutOfView();
    _listViewOfInventory->SetVertical(false);
    for (const auto& tab : {_btnShowListOwningWeapons, _btnShowListResources, _btnShowListGears}) SetShown(tab, false);
}

// The hero heads the list, and the compare popup covers its lower half: the backpack's row of buttons goes to the top
// of the view, so that its slots stand above the popup, to be tapped.
void Zorvan3D_InventoryUI::LiftHeroAreaOutOfView() {
    const auto buttonRect =
        _listBackpackSwitchButtons.front()._eventTriggerSwitchBackpack->Object().GetComponent<engine::RectTransform>();
    RefreshContentOfInventoryListView();
    auto& content = _rtfmContentOfListView->Object();
    const float scale = content.WorldScale().y;
    if (scale <= 0.f) return;
    constexpr int TOP_LEFT = 1;
    const float lift =
        (_rtfmContentOfListView->WorldCorners()[TOP_LEFT].y - buttonRect->WorldCorners()[TOP_LEFT].y) / scale;
    if (lift > 0.f) content.SetLocalPosition(content.LocalPosition() + engine::Vector3{0.f, lift, 0.f});
}

void Zorvan3D_InventoryUI::ShowWeaponInventoryUI(bool isShow) {
    SetShown(mDicContainsInventories.at(InventoryUIKind::Weapon)._tfmInventoryUI, isShow);
    SetShown(_btnMoreSlots, isShow);
}

void Zorvan3D_InventoryUI::ReleaseScrollViewOfInventory() {
    _listViewOfInventory->SetVertical(true);
    for (const auto& tab : {_btnShowListOwningWeapons, _btnShowListResources, _btnShowListGears}) SetShown(tab, true);
}

void Zorvan3D_InventoryUI::ChangeListViewPosition_AxisY(float distanceChange) {
    mListViewMove.Kill();
    const engine::Ref<engine::SceneObject> content = &_rtfmContentOfListView->Object();
    mListViewMove = engine::TweenLocalPosition(content, engine::Axis::Y, content->LocalPosition().y + distanceChange,
                                               LIST_MOVE_SECONDS);
}

engine::Rect Zorvan3D_InventoryUI::VisibleAreaOfList() const {
    engine::Rect area = ScreenRectOf(*_listViewOfInventory->GetComponent<engine::RectTransform>());
    if (!_rtfmCoverAtFootOfList || !_rtfmCoverAtFootOfList->Object().IsActiveInHierarchy()) return area;
    // The cover lies at the foot of the list, whichever way the screen's pixels run: the list shows up to its edge.
    const engine::Rect cover = ScreenRectOf(*_rtfmCoverAtFootOfList);
    if (cover.Center().y > area.Center().y) {
        const float edge = std::clamp(cover.Min().y, area.Min().y, area.Max().y);
        return engine::Rect::Between(area.Min(), {area.Max().x, edge});
    }
    const float edge = std::clamp(cover.Max().y, area.Min().y, area.Max().y);
    return engine::Rect::Between({area.Min().x, edge}, area.Max());
}

// Back to the top of the list: the backpack in view, at rest, whether or not the list scrolls just now.
void Zorvan3D_InventoryUI::ResetContentLocalPositionForListViewOfInventory() {
    mListViewMove.Kill();
    _listViewOfInventory->SetVerticalPosition(1.f);
}

void Zorvan3D_InventoryUI::ScrollListViewOfInventoryToShow(const engine::SceneObject& card, float reachBelow,
                                                           float clearLine) {
    mListViewMove.Kill();
    RefreshContentOfInventoryListView();
    const float travel = _listViewOfInventory->VerticalTravel();
    const float middle = engine::Canvas::ScreenPointOf(card, card.Position()).y;
    const float lowest =
        std::min(ScreenBottomAndHeight(*card.GetComponent<engine::RectTransform>()).first, middle - reachBelow);
    if (travel <= 0.f || lowest >= clearLine) return;
    const engine::RectTransform& view = _listViewOfInventory->Rectangle();
    const float pixelsToAUnit = ScreenBottomAndHeight(view).second / view.Size().y;
    const float from = _listViewOfInventory->VerticalPosition();
    const float fraction = from - (clearLine - lowest) / (travel * pixelsToAUnit);
    // The list glides there, as it does when a bubble lifts it: the content's height at the new scroll is read off the
    // scroll view, which keeps it within the list's ends, and the content travels to it from where it stands.
    const engine::Ref<engine::SceneObject> content = &_rtfmContentOfListView->Object();
    _listViewOfInventory->SetVerticalPosition(1.f);
    const float rest = content->LocalPosition().y;
    _listViewOfInventory->SetVerticalPosition(0.f);
    const float farthest = content->LocalPosition().y;
    _listViewOfInventory->SetVerticalPosition(std::max(fraction, 0.f));
    const float needed = content->LocalPosition().y;
    _listViewOfInventory->SetVerticalPosition(from);
    const float to =
        std::clamp(rest + SectionLiftAtLeast(needed - rest), std::min(rest, farthest), std::max(rest, farthest));
    mListViewMove = engine::TweenLocalPosition(content, engine::Axis::Y, to, LIST_MOVE_SECONDS);
}

void Zorvan3D_InventoryUI::ShowFirstRowOfTab(InventoryUIKind kind) {
    if (mIsReplacingWeaponOrGearForBackpack) return;
    const auto tab = mDicContainsInventories.find(kind);
    if (tab == mDicContainsInventories.end() || !tab->second._tfmInventoryUI) return;
    const engine::SceneObject& panel = *tab->second._tfmInventoryUI;
    const auto rows = panel.Children();
    const auto first = std::ranges::find_if(rows, [](const engine::Ref<engine::SceneObject>& row) {
        return row->IsActive() && row->GetComponent<engine::RectTransform>();
    });
    ScrollListViewOfInventoryToShow(first == rows.end() ? panel : **first, 0.f, VisibleAreaOfList().Min().y);
}

// A list that stopped inside a section showed the hero as a pair of legs under the header: it goes on to the top of
// the next section, which comes to rest where the first one stands when the list is at its top. The lift is signed as
// the content's local height runs.
float Zorvan3D_InventoryUI::SectionLiftAtLeast(float lift) const {
    const engine::SceneObject& content = _rtfmContentOfListView->Object();
    if (lift == 0.f) return lift;
    constexpr int TOP_LEFT = 1;
    constexpr float SLACK = 0.5f;  // units: a section that already stands at the line counts as reached
    const auto topOf = [&](const engine::RectTransform& rect) {
        return content.ToLocalPoint(rect.WorldCorners()[TOP_LEFT]).y * content.LocalScale().y;
    };
    const float contentTop = topOf(*_rtfmContentOfListView);
    std::vector<float> tops;  // each section's top, in the list's units below the content's
    for (const auto& child : content.Children()) {
        if (!child->IsActive()) continue;
        if (const auto rect = child->GetComponent<engine::RectTransform>()) tops.push_back(contentTop - topOf(*rect));
    }
    // The first section is the room under the header, which the list's top leaves clear.
    if (tops.size() < 2) return lift;
    const float first = tops[1];
    const float reach = std::abs(lift);
    for (std::size_t i = 2; i < tops.size(); ++i) {
        const float below = tops[i] - first;
        if (below + SLACK >= reach) return std::copysign(below, lift);
    }
    return lift;
}

void Zorvan3D_InventoryUI::RefreshContentOfInventoryListView() {
    engine::Layout::RebuildNow(_rtfmContentOfListView->Object());
}

void Zorvan3D_InventoryUI::CalculatePaddingOfVerticalLayoutGroupForContentOfListView() {
    const float ratio = Zorvan3D_GameUtils::GetRatioSreenSizeCompareToDefaultScreenSize();
    if (ratio <= 1.f) return;
    const auto group = _rtfmContentOfListView->GetComponent<engine::LayoutGroup>();
    const float pushUp = ratio * PUSH_UP_AT_TALLEST / TALLEST_RATIO;
    engine::Insets padding = group->Padding();
    padding.top = static_cast<float>(static_cast<int>(pushUp));
    group->SetPadding(padding);
    for (const auto& rectangle : _listUINeedToControllingPushUp) {
        rectangle->SetAnchoredPosition(rectangle->AnchoredPosition() + engine::Vector2(0.f, pushUp * 0.5f));
    }
}

}  // namespace Zorvan3D::inline UI
