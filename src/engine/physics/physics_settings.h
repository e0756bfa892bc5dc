#pragma once

#include "engine/content/asset.h"
#include "engine/scene/layer.h"

namespace engine {

// Gravity, and which layers meet. There is one, in content/physics/world.yaml.
class PhysicsSettings : public Asset {
public:
    static constexpr std::string_view FOLDER = "physics";

    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, gravity, collisions); }
    void OnLoaded(const Report& report) override;

    Vector3 Gravity() const { return gravity; }
    LayerMask MetBy(Layer layer) const { return mMatrix[layer.index]; }

private:
    struct Rule {
        void Describe(Fields& fields) { ENGINE_FIELDS(fields, layer, meets); }

        Layer layer;
        LayerMask meets;
    };

    Vector3 gravity;
    std::vector<Rule> collisions;  // each holds both ways

    std::array<LayerMask, Layer::COUNT> mMatrix;
};

}  // namespace engine
