#pragma once

#include <vector>

#include "core/records/shop_kind.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class ScrollView;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_BasePackageUI;
class Zorvan3D_ElitePassPackageUI;
class Zorvan3D_ShopPackageUI;

// The page of packages for sale: one vertical list, locked and tinted below the shop's unlock level. The elite pass's
// tile shows only while its season runs and the pass is not bought.
class Zorvan3D_ShopUI : public engine::Component {
public:
    // Where the list shows one of its sections: 1 is its top, 0 its bottom, in the list laid out with the elite pass
    // tile showing.
    struct CurrencyPackageScrollLocation {
        void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _shopKind, _scrollLocation); }

        ShopKind _shopKind = ShopKind::Ruby;
        float _scrollLocation = 1.f;
    };

    void Describe(engine::Fields& fields) override;

    // At once: the shortcuts of the home screen land on their section.
    void ScrollToCurrencyPackage(ShopKind kind);

private:
    void OnFirstFrame() override;
    void SetupElitePassTile();
    void SetupLock();
    float RoomOfHiddenElitePassTile() const;

    std::vector<engine::Ref<Zorvan3D_ShopPackageUI>> _listShopPackageUIs;
    std::vector<engine::Ref<Zorvan3D_BasePackageUI>> _listWeaponPackageUI;
    // It sits under a parent of its own, which is what hides.
    engine::Ref<Zorvan3D_ElitePassPackageUI> _elitePassPackageUI;
    engine::Ref<engine::ScrollView> _listViewForShopUI;
    engine::Color _backgroundColorIfBeLocked = {0.45f, 0.45f, 0.5f, 1.f};
    std::vector<engine::Ref<engine::Image>> _listBackgroundOfShopUI;
    std::vector<CurrencyPackageScrollLocation> _listScrollLocations;
};

}  // namespace Zorvan3D::inline UI
