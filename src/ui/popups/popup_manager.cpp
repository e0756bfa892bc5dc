/*
 * Holds the parts of the popup registry that do not depend on a popup's class: checking the list,
 * filling it and closing its entries.
 */
#include "ui/popups/popup_manager.h"

#include "engine/content/errors.h"
#include "engine/scene/scene.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_PopupManager);

// A popup that is missing from the list would never open, and nothing would say why.
void Zorvan3D_PopupManager::Check(const engine::Report& report) const {
    // The list is replaced at the first frame in this mode, so gaps in it do not matter.
    if (_isAutoGetAllBasePopups) return;
    for (const auto& child : Object().Children()) {
        const Entry popup = child->GetComponent<Zorvan3D_BasePopup>();
        if (popup && std::ranges::count(_listPopups, popup) == 0) {
            report.Error("the popup '" + child->Name() + "' is not in _listPopups");
        }
    }
}

void Zorvan3D_PopupManager::HideAllPopups() {
    for (const Entry& entry : _listPopups) {
        // Entries may be null, and hidden popups must not get a second OnClose.
        if (entry && entry->IsShowing()) entry->OnClose();
    }
}

void Zorvan3D_PopupManager::OnFirstFrame() {
    // Closed popups are inactive objects, so a search without them would miss nearly everything
    // that has yet to be opened.
    if (_isAutoGetAllBasePopups) _listPopups = engine::FindAll<Zorvan3D_BasePopup>(engine::Inactive::Include);
}

void Zorvan3D_PopupManager::Hide(Zorvan3D_BasePopup& popup, bool isImmediate) {
    if (isImmediate) {
        popup.Object().SetActive(false);
    } else {
        popup.OnClose();
    }
}

}  // namespace Zorvan3D::inline Manager
