#pragma once

#include <vector>

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/pathfinder.h"
#include "engine/scene/world.h"

namespace engine {

// Holds the scene's mesh, and moves the enabled agents over it once a frame.
class NavigationSystem : public System {
public:
    NavigationSystem() : System(Phase::Navigation) {}

    void Update() override;

    std::shared_ptr<Pathfinder> pathfinder;  // none in a scene without a mesh
    std::vector<NavigationAgent*> agents;

private:
    struct Walker {
        NavigationAgent* agent;
        Vector3 position;
        float radius;
        Vector3 shove;
        Vector2Int cell;
    };

    void ShoveApart();
    static void Shove(Walker& first, Walker& second);

    std::vector<Walker> mWalkers;
};

}  // namespace engine
