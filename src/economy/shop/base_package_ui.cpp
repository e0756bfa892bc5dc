/*
 * Turns a click on a shop tile into the popup that the derived class opens in OnShowPopup.
 */
#include "economy/shop/base_package_ui.h"

#include "engine/ui/text.h"
#include "ui/widgets/event_trigger_extensions.h"

namespace Zorvan3D::inline UI {

void Zorvan3D_BasePackageUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _etShowPopupDetailOfPackage, _textPrice);
    fields.Need(_etShowPopupDetailOfPackage);
}

void Zorvan3D_BasePackageUI::OnCreate() {
    Zorvan3D_EventTriggerExtensions::AddListener(_etShowPopupDetailOfPackage, engine::PointerEventKind::Click, this,
                                                 &Zorvan3D_BasePackageUI::OnTapped);
}

void Zorvan3D_BasePackageUI::OnTapped() {
    // A click that arrives during a drag belongs to scrolling the list, so it opens nothing.
    if (!IsDragging()) OnShowPopup();
}

}  // namespace Zorvan3D::inline UI
