#pragma once

#include <vector>

#include "engine/scene/single_instance.h"
#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline Manager {

// The popups of one scene, opened and queried by their class.
// TODO(ui): hiding, the timed forms, and collecting the scene's popups.
class Zorvan3D_PopupManager : public engine::SingleInstance<Zorvan3D_PopupManager> {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _listPopups); }

    // The first popup of the class. One that is showing already is passed over, unless it is included.
    template <class Popup>
    engine::Ref<Popup> ShowAndGetPopupComponent(bool isShow = true, bool isIncludedActivePopup = false) {
        for (const auto& entry : _listPopups) {
            const engine::Ref<Popup> popup = entry.As<Popup>();
            if (!popup || (popup->Object().IsActive() && !isIncludedActivePopup)) continue;
            if (isShow) popup->Object().SetActive(true);
            return popup;
        }
        return nullptr;
    }

    template <class Popup>
    void ShowPopup() {
        ShowAndGetPopupComponent<Popup>();
    }

    template <class Popup>
    bool IsShowingForPopup() const {
        return std::ranges::any_of(_listPopups, [](const engine::Ref<Zorvan3D_BasePopup>& popup) {
            return popup.As<Popup>() && popup->Object().IsActive();
        });
    }

private:
    std::vector<engine::Ref<Zorvan3D_BasePopup>> _listPopups;
};

}  // namespace Zorvan3D::inline Manager
