#pragma once

#include "enemies/loot/base_loot_item.h"
#include "engine/base/color.h"

namespace engine {
class SpriteRenderer;
}

namespace Zorvan3D::inline Configuration {
class Zorvan3D_GearConfigurations;
class Zorvan3D_WeaponConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline Entity {

// A pickup that shows the model of an item, with its stars, over a disc in the colour of its rarity.
class ItemPickup : public Zorvan3D_BaseLootItem {
public:
    void Describe(engine::Fields& fields) override;

protected:
    // The model's holder grows from the one scale to the other.
    void Show(engine::Ref<engine::SceneObject> model, int stars, float fromScale, float toScale);

private:
    engine::Ref<engine::SceneObject> _modelTfm;
    engine::Ref<engine::SpriteRenderer> _rarityRenderer;
    std::vector<engine::Ref<engine::SceneObject>> _fxStarTfm;  // one for each count of stars
    std::vector<engine::Ref<engine::SceneObject>> _starsTfm;
    std::vector<engine::Color> _listColorAccoringStar;
};

// A gear, which the player owns as soon as the hero picks it up.
class Zorvan3D_GearLootItem : public ItemPickup {
public:
    void Setup(engine::Ref<Zorvan3D_GearConfigurations> gear);

private:
    void GetItem() override;

    engine::Ref<Zorvan3D_GearConfigurations> mGearSO;
};

// A weapon, which the hero takes into the loadout at once if a slot is free.
class Zorvan3D_WeaponLootItem : public ItemPickup {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(engine::Ref<Zorvan3D_WeaponConfigurations> weapon);

private:
    void OnFrame() override;
    void GetItem() override;

    engine::Ref<engine::SceneObject> _starLayout;

    engine::Ref<Zorvan3D_WeaponConfigurations> mWeaponSO;
};

}  // namespace Zorvan3D::inline Entity
