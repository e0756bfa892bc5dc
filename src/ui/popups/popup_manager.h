#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/single_instance.h"
#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline Manager {

// The popups of one scene, opened, closed and queried by their class. Each operation takes the first in the list that
// qualifies, and does nothing when none does. Opening one never closes another.
class Zorvan3D_PopupManager : public engine::SingleInstance<Zorvan3D_PopupManager> {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _isAutoGetAllBasePopups, _listPopups); }
    void Check(const engine::Report& report) const override;

    // One that is showing already is passed over unless it is included, so a double tap opens a popup once.
    template <class Popup>
    engine::Ref<Popup> ShowAndGetPopupComponent(bool isShow = true, bool isIncludedActivePopup = false) {
        const auto popup = First<Popup>(isIncludedActivePopup ? Among::All : Among::Hidden);
        if (popup && isShow) popup->Object().SetActive(true);
        return popup;
    }

    template <class Popup>
    void ShowPopup() {
        ShowAndGetPopupComponent<Popup>();
    }

    // An immediate close is silent, and skips the popup's `OnClose`.
    template <class Popup>
    void HidePopup(bool isCloseImmediate = true) {
        if (const auto popup = First<Popup>(Among::Showing)) Hide(*popup, isCloseImmediate);
    }

    // These two wait in game time.
    template <class Popup>
    engine::Routine ShowPopup(float delayDurations) {
        co_await engine::Seconds(delayDurations);
        ShowPopup<Popup>();
    }

    template <class Popup>
    engine::Routine HidePopup(float delayDurations) {
        co_await engine::Seconds(delayDurations);
        HidePopup<Popup>();
    }

    // Through each one's `OnClose`.
    void HideAllPopups();

    // At once.
    template <class Popup>
    void HideAllPopupsExceptPopup() {
        for (const Entry& entry : _listPopups) {
            if (IsShowingOtherThan<Popup>(entry)) Hide(*entry, true);
        }
    }

    template <class Popup>
    engine::Ref<Popup> GetPopupComponent() const {
        return First<Popup>(Among::All);
    }

    template <class Popup>
    bool IsShowingForPopup() const {
        return static_cast<bool>(First<Popup>(Among::Showing));
    }

    bool HasShowingPopup() const { return IsShowingForPopup<Zorvan3D_BasePopup>(); }

    template <class Popup>
    bool HasShowingPopupExceptPopup() const {
        return std::ranges::any_of(_listPopups, IsShowingOtherThan<Popup>);
    }

private:
    using Entry = engine::Ref<Zorvan3D_BasePopup>;
    enum class Among { All, Showing, Hidden };

    void OnFirstFrame() override;

    static void Hide(Zorvan3D_BasePopup& popup, bool isImmediate);

    template <class Popup>
    engine::Ref<Popup> First(Among among) const {
        for (const Entry& entry : _listPopups) {
            const engine::Ref<Popup> popup = entry.As<Popup>();
            if (popup && (among == Among::All || entry->IsShowing() == (among == Among::Showing))) return popup;
        }
        return nullptr;
    }

    template <class Popup>
    static bool IsShowingOtherThan(const Entry& entry) {
        return entry && entry->IsShowing() && !entry.As<Popup>();
    }

    bool _isAutoGetAllBasePopups = false;  // every popup of the scene takes the list's place at the first frame
    std::vector<Entry> _listPopups;
};

}  // namespace Zorvan3D::inline Manager
