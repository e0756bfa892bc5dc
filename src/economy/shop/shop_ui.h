#pragma once

#include "core/records/shop_kind.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// The page of packages for sale.
// TODO(economy): all of it.
class Zorvan3D_ShopUI : public engine::Component {
public:
    void ScrollToCurrencyPackage(ShopKind) {}
};

}  // namespace Zorvan3D::inline UI
