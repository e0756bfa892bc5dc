#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace Zorvan3D::inline UI {

// The stars and the name of a weapon or a gear, laid over its tile in a list of loot. The name reaches out over the gap
// beside its tile, up to half of it, so that the close columns of the currencies and the wide ones of the items each
// give it the room they have: a long word cannot wrap, and would otherwise shrink.
class ItemLabel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(const std::string& name, int stars);

private:
    engine::Ref<engine::Text> _name;
    std::vector<engine::Ref<engine::SceneObject>> _stars;  // the first so many show
    // Canvas units, each side, that the name may reach past its tile where the gap is wide: neighbouring names of
    // two words keep apart, and wrap, rather than reading as one.
    float _reach = 44.f;
};

}  // namespace Zorvan3D::inline UI
