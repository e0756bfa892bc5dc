#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace Zorvan3D::inline UI {

// The stars and the name of a weapon or a gear, laid over its tile in a list of loot.
class ItemLabel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(const std::string& name, int stars);

private:
    engine::Ref<engine::Text> _name;
    std::vector<engine::Ref<engine::SceneObject>> _stars;  // the first so many show
};

}  // namespace Zorvan3D::inline UI
