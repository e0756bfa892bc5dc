/*
 * Swaps the picture on a result tile; the resource image may be left unbound, so the setter checks
 * it before use.
 */
#include "ui/results/resource_result_ui.h"

#include "engine/ui/image.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ResourceResultUI);

void Zorvan3D_ResourceResultUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _backgroundImage, _resourceImage);
}

void Zorvan3D_ResourceResultUI::SetResourceSprite(engine::Ref<engine::Sprite> sprite) {
    if (_resourceImage) _resourceImage->SetSprite(sprite);
}

}  // namespace Zorvan3D::inline UI
