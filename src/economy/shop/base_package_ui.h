#pragma once

#include "economy/shop/package_drag.h"
#include "engine/scene/component.h"

namespace engine {
class EventTrigger;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// A shop tile that a tap turns into an offer popup: the weapon offers and the elite pass.
class Zorvan3D_BasePackageUI : public engine::Component, public engine::DragHandler {
public:
    void Describe(engine::Fields& fields) override;

    virtual void OnShowPopup() {}
    virtual void SetScrollViewForOverrideDragEvent(engine::Ref<engine::ScrollView> list) { mDrag.SetScrollView(list); }

    void OnBeginDrag(const engine::PointerEvent& event) override { mDrag.Begin(event); }
    void OnDrag(const engine::PointerEvent& event) override { mDrag.Move(event); }
    void OnEndDrag(const engine::PointerEvent& event) override { mDrag.End(event); }

protected:
    void OnCreate() override;
    bool IsDragging() const { return mDrag.IsDragging(); }

    engine::Ref<engine::EventTrigger> _etShowPopupDetailOfPackage;
    engine::Ref<engine::Text> _textPrice;

private:
    void OnTapped();

    PackageDrag mDrag;
};

}  // namespace Zorvan3D::inline UI
