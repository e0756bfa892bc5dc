// The tutorial's steps on the inventory page.

#include "economy/tutorial/ui_tutorial.h"

namespace Zorvan3D::inline UI {

// TODO(home): the first weapon card of the inventory, and its use popup, once the inventory page has them.
engine::Ref<engine::SceneObject> Zorvan3D_UITutorial::FirstWeaponCard() const {
    return nullptr;
}

void Zorvan3D_UITutorial::OpenInventoryCard() {}

void Zorvan3D_UITutorial::UseWeapon() {}

}  // namespace Zorvan3D::inline UI
