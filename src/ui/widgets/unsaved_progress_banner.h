#pragma once

#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline UI {

// A strip over every screen that tells the player, while the save cannot be written, that progress is not being kept.
// The store goes on trying at every frame, and the strip goes once a try succeeds.
class Zorvan3D_UnsavedProgressBanner
    : public engine::SingleInstance<Zorvan3D_UnsavedProgressBanner, engine::Lifetime::Run> {
public:
    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _banner);
        fields.Need(_banner);
    }

private:
    void OnFrame() override;

    engine::Ref<engine::SceneObject> _banner;
};

}  // namespace Zorvan3D::inline UI
