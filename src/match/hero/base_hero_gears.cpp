/*
 * Builds the hero's gears from the saved backpack, lets his weapons take their bonuses and brings
 * in the drone of a gadget. InitGears drives it all and fills mCollectionsForUsingGears, which the
 * later steps and the damage code read.
 */
#include "core/flow/game_manager.h"
#include "core/items/gear_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/scene/scene.h"
#include "match/flow/gameplay_manager.h"
#include "match/gears/gadget_show_on_gameplay.h"
#include "match/gears/gear_base.h"
#include "match/gears/gear_kinds.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {
namespace {

// The drone appears 110 units above the hero.
constexpr engine::Vector3 DRONE_ARRIVAL_OFFSET{0.f, 110.f, 0.f};

std::shared_ptr<Zorvan3D_GearBase> NewGear(GearKind kind) {
    switch (kind) {
        case GearKind::Head:
            return std::make_shared<Zorvan3D_HeadGear>();
        case GearKind::Body:
            return std::make_shared<Zorvan3D_BodyGear>();
        case GearKind::Gadget:
            return std::make_shared<Zorvan3D_GadgetGear>();
        default:
            // Any kind not named above becomes a wrist gear, so a new kind needs a case of its
            // own.
            return std::make_shared<Zorvan3D_WristGear>();
    }
}

}  // namespace

void Zorvan3D_BaseHero::InitGears() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto game = Zorvan3D_GameManager::Instance;
    for (const auto slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        AddGearToCollections(save->GetIDOfUsingGearForBackpackSlot(slot, game->CurrentIndexOfBackpack()));
    }
    // The gears must be collected by now, and the weapons must already be in the dictionary: one
    // added later is not visited by this loop.
    for (const auto& [slot, weapon] : mDicWeaponsInCurrentLayout) {
        weapon->SetupBonusForAttributesFromGearAB_WhenBeginGameplay();
    }
    const auto hub = Zorvan3D_GameplayManager::Instance;
    if (game->IsFirstArea()) hub->ShowGearBonusUI(mCollectionsForUsingGears, this);
    CheckAndInstantiateGearShowInGameplay();
}

void Zorvan3D_BaseHero::AddGearToCollections(const std::string& gearID) {
    const Zorvan3D_GearInfo info = Zorvan3D_GearManager::Instance->GetGearInfo(gearID);
    // An id without valid gear is skipped, so the collection may hold fewer gears than the
    // backpack has slots, or none.
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(info)) return;
    auto gear = NewGear(info.GearConfigurations()->GearKind());
    // The gear is set up before it joins the collection, so the collection holds no half-made
    // gear.
    gear->SetupGear(info, this);
    mCollectionsForUsingGears.push_back(std::move(gear));
}

// Only the first gadget brings its drone.
void Zorvan3D_BaseHero::CheckAndInstantiateGearShowInGameplay() {
    for (const auto& gear : mCollectionsForUsingGears) {
        // The cast gives null for the other kinds of gear, which are passed over.
        const auto* gadget = dynamic_cast<const Zorvan3D_GadgetGear*>(gear.get());
        if (!gadget) continue;
        const auto original = gear->GearInfo().GearConfigurations()->PrefabGearInGameplay();
        const auto object = engine::Instantiate(original, {.position = Object().Position() + DRONE_ARRIVAL_OFFSET});
        if (const auto drone = object->GetComponent<Zorvan3D_GadgetShowOnGameplay>()) drone->SetupGadget(*gadget);
        return;
    }
}

}  // namespace Zorvan3D::inline Entity
