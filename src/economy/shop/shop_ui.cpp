#include "economy/shop/shop_ui.h"

#include <algorithm>

#include "core/flow/game_manager.h"
#include "economy/shop/base_package_ui.h"
#include "economy/shop/shop_package_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ShopUI);

void Zorvan3D_ShopUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listShopPackageUIs, _listWeaponPackageUI, _listViewForShopUI, _backgroundColorIfBeLocked,
                  _listBackgroundOfShopUI, _listScrollLocations);
}

void Zorvan3D_ShopUI::OnFirstFrame() {
    for (const auto& tile : _listShopPackageUIs)
        if (tile) tile->SetScrollViewForOverrideDragEvent(_listViewForShopUI);
    for (const auto& tile : _listWeaponPackageUI)
        if (tile) tile->SetScrollViewForOverrideDragEvent(_listViewForShopUI);
    SetupLock();
}

// Decided once a load: the home scene is loaded afresh after every level.
void Zorvan3D_ShopUI::SetupLock() {
    const auto game = Zorvan3D_GameManager::Instance;
    if (!_listViewForShopUI || !game) return;
    const bool isOpen = game->HasUnlockedForUI(UIName::Shop);
    _listViewForShopUI->Object().SetActive(isOpen);
    for (const auto& background : _listBackgroundOfShopUI)
        if (background) background->SetTint(isOpen ? engine::Color::WHITE : _backgroundColorIfBeLocked);
}

void Zorvan3D_ShopUI::ScrollToCurrencyPackage(ShopKind kind) {
    if (!_listViewForShopUI) return;
    const auto location = std::ranges::find(_listScrollLocations, kind, &CurrencyPackageScrollLocation::_shopKind);
    if (location == _listScrollLocations.end()) return;
    _listViewForShopUI->StopMovement();
    _listViewForShopUI->SetVerticalPosition(location->_scrollLocation);
}

}  // namespace Zorvan3D::inline UI
