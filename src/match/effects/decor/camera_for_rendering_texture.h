#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D {

// The camera that the popups share for their 3D previews. One that closes asks it whether another still needs it.
class Zorvan3D_CameraForRenderingTexture : public engine::Component {
public:
    void RegisterListTransformAreUsingThisCamera(engine::Ref<engine::SceneObject> user);
    bool HasOtherTransformsAreUsingThisCamera() const;

private:
    std::vector<engine::Ref<engine::SceneObject>> mListTransformsAreUsingThisCamera;
};

}  // namespace Zorvan3D
