#include "economy/shop/shop_ui.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/season.h"
#include "economy/elite_pass/elite_pass_package_ui.h"
#include "economy/shop/base_package_ui.h"
#include "economy/shop/shop_package_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ShopUI);

void Zorvan3D_ShopUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listShopPackageUIs, _listWeaponPackageUI, _elitePassPackageUI, _listViewForShopUI,
                  _backgroundColorIfBeLocked, _listBackgroundOfShopUI, _listScrollLocations);
    fields.Need(_listShopPackageUIs, _listWeaponPackageUI, _listViewForShopUI, _listBackgroundOfShopUI,
                _listScrollLocations);
}

void Zorvan3D_ShopUI::OnFirstFrame() {
    for (const auto& tile : _listShopPackageUIs) tile->SetScrollViewForOverrideDragEvent(_listViewForShopUI);
    for (const auto& tile : _listWeaponPackageUI) tile->SetScrollViewForOverrideDragEvent(_listViewForShopUI);
    SetupElitePassTile();
    SetupLock();
}

// The season's query also starts a season where none is stored, or anew after an update.
void Zorvan3D_ShopUI::SetupElitePassTile() {
    // The page's template leaves the tile to the scene that places it.
    const auto section = _elitePassPackageUI ? _elitePassPackageUI->Object().Parent() : nullptr;
    if (Zorvan3D_SaveAndLoadDataManager::Instance->HasBoughtElitePassIAP()) return SetShown(section, false);
    const double remaining = Zorvan3D_GameUtils::GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate();
    if (!_elitePassPackageUI) return;
    if (remaining < 0.) {
        _elitePassPackageUI->ClaimPaymentsOfEarlierRunsWhileHidden();
        return SetShown(section, false);
    }
    _elitePassPackageUI->Object().SetActive(true);
    _elitePassPackageUI->UpdateTextRemainingTime(remaining);
    _elitePassPackageUI->SetScrollViewForOverrideDragEvent(_listViewForShopUI);
}

// Decided once a load: the home scene is loaded afresh after every level.
void Zorvan3D_ShopUI::SetupLock() {
    const bool isOpen = Zorvan3D_GameManager::Instance->HasUnlockedForUI(UIName::Shop);
    const bool isPassOnSale = _elitePassPackageUI && _elitePassPackageUI->Object().IsActiveInHierarchy();
    _listViewForShopUI->Object().SetActive(isOpen);
    // A pass paid for in an earlier run is granted even while the locked shop keeps its tile out of reach.
    if (!isOpen && isPassOnSale) _elitePassPackageUI->ClaimPaymentsOfEarlierRunsWhileHidden();
    for (const auto& background : _listBackgroundOfShopUI)
        background->SetTint(isOpen ? engine::Color::WHITE : _backgroundColorIfBeLocked);
}

void Zorvan3D_ShopUI::ScrollToCurrencyPackage(ShopKind kind) {
    const auto location = std::ranges::find(_listScrollLocations, kind, &CurrencyPackageScrollLocation::_shopKind);
    if (location == _listScrollLocations.end()) return;
    _listViewForShopUI->StopMovement();
    const float hidden = RoomOfHiddenElitePassTile();
    if (hidden <= 0.f) return _listViewForShopUI->SetVerticalPosition(location->_scrollLocation);
    // Without the tile every section below it has risen by its room: the place, as a distance from the top of the
    // list as it was configured, rises as much.
    const float travel = _listViewForShopUI->VerticalTravel();
    const float fromTop = engine::Clamp((1.f - location->_scrollLocation) * (travel + hidden) - hidden, 0.f, travel);
    _listViewForShopUI->SetVerticalPosition(travel > 0.f ? 1.f - fromTop / travel : 1.f);
}

// What the list lost when the elite pass's section hid: its height and the gap after it.
float Zorvan3D_ShopUI::RoomOfHiddenElitePassTile() const {
    const auto section = _elitePassPackageUI ? _elitePassPackageUI->Object().Parent() : nullptr;
    if (!section || section->IsActive()) return 0.f;
    const auto rectangle = section->GetComponent<engine::RectTransform>();
    const auto column = section->Parent() ? section->Parent()->GetComponent<engine::LineLayout>() : nullptr;
    return (rectangle ? rectangle->Size().y : 0.f) + (column ? column->Spacing() : 0.f);
}

}  // namespace Zorvan3D::inline UI
