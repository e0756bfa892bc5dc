#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline Configuration {
class Zorvan3D_HeroConfigurations;
}

namespace Zorvan3D::inline Entity {

// Marks where the hero enters an area, and puts the one that the player has chosen there.
class Zorvan3D_HeroSpawner : public engine::Component {
public:
    struct HeroPrefabData {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::SceneObject> _prefabHero;
        engine::Ref<Zorvan3D_HeroConfigurations> _heroConfigurations;
    };

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Ref<engine::SceneObject> ChosenHero() const;

    std::vector<HeroPrefabData> _listHeroPrefabs;  // the first stands in when none is chosen
    engine::Vector3 offsetSpawn{0.f, 1.f, 0.f};
};

}  // namespace Zorvan3D::inline Entity
