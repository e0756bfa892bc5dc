#pragma once

namespace Zorvan3D::inline UI {

// The screens that list what the player owns are built once per visit of the home screen, so a grant of new items
// rebuilds them, or the items would stay unseen until the next visit.
void RebuildOwnedLists();

}  // namespace Zorvan3D::inline UI
