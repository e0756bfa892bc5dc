/*
 * Passes each stage of a drag on a tile to the shop's list and to the scrolling component on the
 * same object, and remembers whether a drag is under way. Without a list only the flag changes.
 */
#include "economy/shop/package_drag.h"

#include "engine/ui/scroll_view.h"
#include "home/screen/allow_scrolling_main_screen_uis.h"

namespace Zorvan3D::inline UI {

void PackageDrag::SetScrollView(engine::Ref<engine::ScrollView> list) {
    mScrollRectForForShopUI = list;
    // Looked up once here, not at every move. A null list clears both targets, and a list without
    // this component still scrolls.
    mComponentOfScrollRectForForShopUI = list ? list->GetComponent<Zorvan3D_AllowScrollingMainScreenUIs>() : nullptr;
}

void PackageDrag::Begin(const engine::PointerEvent& event) {
    mIsDragging = true;
    if (mScrollRectForForShopUI) mScrollRectForForShopUI->OnBeginDrag(event);
    if (mComponentOfScrollRectForForShopUI) mComponentOfScrollRectForForShopUI->OnBeginDrag(event);
}

void PackageDrag::Move(const engine::PointerEvent& event) const {
    if (mScrollRectForForShopUI) mScrollRectForForShopUI->OnDrag(event);
    if (mComponentOfScrollRectForForShopUI) mComponentOfScrollRectForForShopUI->OnDrag(event);
}

void PackageDrag::End(const engine::PointerEvent& event) {
    mIsDragging = false;
    if (mScrollRectForForShopUI) mScrollRectForForShopUI->OnEndDrag(event);
    if (mComponentOfScrollRectForForShopUI) mComponentOfScrollRectForForShopUI->OnEndDrag(event);
}

}  // namespace Zorvan3D::inline UI
