#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_AllowScrollingMainScreenUIs;

// A shop tile's drags go on to the shop's list, and from there sideways ones to the home pager. A tap that ends a
// drag buys nothing.
class PackageDrag {
public:
    void SetScrollView(engine::Ref<engine::ScrollView> list);
    void Begin(const engine::PointerEvent& event);
    void Move(const engine::PointerEvent& event) const;
    void End(const engine::PointerEvent& event);
    bool IsDragging() const { return mIsDragging; }

private:
    engine::Ref<engine::ScrollView> mScrollRectForForShopUI;
    engine::Ref<Zorvan3D_AllowScrollingMainScreenUIs> mComponentOfScrollRectForForShopUI;
    bool mIsDragging = false;
};

}  // namespace Zorvan3D::inline UI
