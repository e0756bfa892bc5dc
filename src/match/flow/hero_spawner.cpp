/*
 * Replaces the heroes already in the scene with one instance of the prefab whose configuration
 * carries the saved hero ID, or of the first listed prefab when no ID matches.
 */
#include "match/flow/hero_spawner.h"

#include "core/config/heroes/hero_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/scene/scene.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_HeroSpawner);

void Zorvan3D_HeroSpawner::HeroPrefabData::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _prefabHero, _heroConfigurations);
    fields.Need(_prefabHero, _heroConfigurations);
}

void Zorvan3D_HeroSpawner::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listHeroPrefabs, offsetSpawn);
    fields.Need(_listHeroPrefabs);
}

void Zorvan3D_HeroSpawner::OnCreate() {
    // This runs before the instantiation below, since a later search could also find and destroy
    // the new hero.
    for (const auto& hero : engine::FindAll<Zorvan3D_BaseHero>()) hero->Object().Destroy();

    if (const auto chosen = ChosenHero()) {
        engine::Instantiate(chosen, {.position = Object().Position() + offsetSpawn});
    } else {
        // The list must hold at least one entry here, because front() on an empty vector is
        // undefined.
        engine::Instantiate(_listHeroPrefabs.front()._prefabHero, {.position = Object().Position()});
    }
}

engine::Ref<engine::SceneObject> Zorvan3D_HeroSpawner::ChosenHero() const {
    const std::string heroID = Zorvan3D_SaveAndLoadDataManager::Instance->GetIDOfUsingHero();
    for (const auto& [prefab, configuration] : _listHeroPrefabs) {
        // The first match wins, so a later entry with the same ID is never reached.
        if (configuration->HeroID() == heroID) return prefab;
    }
    return nullptr;
}

}  // namespace Zorvan3D::inline Entity
