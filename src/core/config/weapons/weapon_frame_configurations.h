#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline Configuration {

// The frames of item tiles, by star count.
class Zorvan3D_WeaponFrameConfigurations : public engine::Asset {
public:
    struct WeaponFrameIcon {
        void Describe(engine::Fields& fields);

        int star = 0;
        engine::Ref<engine::Sprite> _weaponFrameIcon;
    };

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Sprite> GetFrameWeapon(int starWeapon) const;

private:
    std::vector<WeaponFrameIcon> _listWeaponFrameIcons;
};

}  // namespace Zorvan3D::inline Configuration
