/*
 * Shows or hides the banner at every frame, by whether the current store is failing to save.
 */
#include "ui/widgets/unsaved_progress_banner.h"

#include "engine/platform/preference_store.h"
#include "engine/scene/world.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_UnsavedProgressBanner);

void Zorvan3D_UnsavedProgressBanner::OnFrame() {
    SetShown(_banner, engine::CurrentStore().IsFailingToSave());
}

}  // namespace Zorvan3D::inline UI
