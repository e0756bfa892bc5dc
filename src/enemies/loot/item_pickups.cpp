/*
 * Dresses a gear or weapon pickup with its model, rarity colour and stars, and hands the item over
 * when it is picked up. Setup keeps the configuration and passes its looks to Show, which both
 * kinds share. GetItem later reads the kept configuration, so a pickup that was never set up
 * grants nothing. A grant goes to the item's own manager first and then to the stored loot.
 */
#include "enemies/loot/item_pickups.h"

#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/utils/lookup.h"
#include "enemies/loot/stored_loot_item_manager.h"
#include "engine/render/camera.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_GearLootItem);
ENGINE_REGISTER(Zorvan3D_WeaponLootItem);

namespace {

constexpr float GROW_SECONDS = 0.75f;
constexpr float DISC_START_SCALE = 0.5f;
constexpr float DISC_SCALE = 7.5f;
constexpr float GEAR_SCALE = 2.5f;
constexpr float WEAPON_START_SCALE = 0.2f;

// The starting scale is set at once, so the object never shows at its former size. OutBack carries
// the scale a little past the target before it settles there.
void Grow(engine::SceneObject& object, float from, float to) {
    object.SetLocalScale(engine::Vector3(from));
    engine::TweenScale(object, to, GROW_SECONDS).Ease(engine::Easing::OutBack);
}

}  // namespace

void ItemPickup::Describe(engine::Fields& fields) {
    Zorvan3D_BaseLootItem::Describe(fields);
    ENGINE_FIELDS(fields, _modelTfm, _rarityRenderer, _fxStarTfm, _starsTfm, _listColorAccoringStar);
    fields.Need(_modelTfm, _rarityRenderer, _fxStarTfm, _starsTfm, _listColorAccoringStar);
}

// The count of stars starts at one, while the lists start at zero. With 3 stars the disc takes
// colour 2, effect 2 alone is on, and stars 0 to 2 are lit.
void ItemPickup::Show(engine::Ref<engine::SceneObject> model, int stars, float fromScale, float toScale) {
    // Every call adds a model under the holder and removes none, so a pickup is set up once.
    engine::Instantiate(model, {_modelTfm})->SetLocalPosition(engine::ZERO);
    // A preview model is made for the camera of a popup.
    _modelTfm->SetLayerWithChildren(_modelTfm->GetLayer());
    Grow(*_modelTfm, fromScale, toScale);
    _rarityRenderer->SetColor(ValueAt(_listColorAccoringStar, stars - 1));
    Grow(_rarityRenderer->Object(), DISC_START_SCALE, DISC_SCALE);
    for (int i = 0; i < Count(_fxStarTfm); ++i) _fxStarTfm[i]->SetActive(i == stars - 1);
    for (int i = 0; i < Count(_starsTfm); ++i) _starsTfm[i]->SetActive(i < stars);
}

void Zorvan3D_GearLootItem::Setup(engine::Ref<Zorvan3D_GearConfigurations> gear) {
    mGearSO = gear;
    Show(gear->PrefabGear(), gear->GearStar(), 1.f, GEAR_SCALE);
}

void Zorvan3D_GearLootItem::GetItem() {
    const auto gears = Zorvan3D_GearManager::Instance;
    if (!mGearSO) return;
    gears->SetupForGearJustOwned(mGearSO);
    Zorvan3D_StoredLootItemManager::Instance->AddGear(mGearSO);
}

void Zorvan3D_WeaponLootItem::Describe(engine::Fields& fields) {
    ItemPickup::Describe(fields);
    ENGINE_FIELDS(fields, _starLayout);
    fields.Need(_starLayout);
}

void Zorvan3D_WeaponLootItem::Setup(engine::Ref<Zorvan3D_WeaponConfigurations> weapon) {
    mWeaponSO = weapon;
    Show(weapon->PrefabOfThisWeaponIsUsedForWeaponDetailPopup(), weapon->AmountStars(), WEAPON_START_SCALE, 1.f);
}

// The stars lean back by the camera's pitch alone: the match camera looks straight up the area, so any turn of theirs
// about the vertical, of even a degree, would only set the row askew to the view.
void Zorvan3D_WeaponLootItem::OnFrame() {
    const auto camera = engine::Camera::Main();
    if (camera) _starLayout->SetEulerAngles(engine::RIGHT * camera->Object().EulerAngles().x);
    // This override takes the place of the base's frame work, which has to be called on from here.
    ItemPickup::OnFrame();
}

void Zorvan3D_WeaponLootItem::GetItem() {
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    if (!mWeaponSO) return;
    const std::string weaponID = weapons->SetupForWeaponJustOwned(mWeaponSO);
    // The check needs the ID that the manager returns, so the weapon has to be registered as owned
    // before the hero looks at it.
    StartRoutine(mHero->CheckForPickupNewWeapon(weaponID, false));
    Zorvan3D_StoredLootItemManager::Instance->AddWeapon(mWeaponSO);
}

}  // namespace Zorvan3D::inline Entity
