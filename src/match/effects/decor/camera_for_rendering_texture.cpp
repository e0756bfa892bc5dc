/*
 * Remembers every object registered as a user of the camera; nothing here takes one off the list
 * again.
 */
#include "match/effects/decor/camera_for_rendering_texture.h"

#include <algorithm>

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_CameraForRenderingTexture);

void Zorvan3D_CameraForRenderingTexture::RegisterListTransformAreUsingThisCamera(
    engine::Ref<engine::SceneObject> user) {
    if (user) mListTransformsAreUsingThisCamera.push_back(user);
}

bool Zorvan3D_CameraForRenderingTexture::HasOtherTransformsAreUsingThisCamera() const {
    // A registered caller that is still active finds itself here.
    return std::ranges::any_of(mListTransformsAreUsingThisCamera,
                               [](const auto& user) { return user && user->IsActive(); });
}

}  // namespace Zorvan3D
