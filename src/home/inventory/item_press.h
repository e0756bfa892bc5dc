#pragma once

#include "core/sound/audio_clip_data.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {
class ScrollView;
}

namespace Zorvan3D::inline UI {

class Zorvan3D_AllowScrollingMainScreenUIs;

// What the tiles of the item lists share: the answer to a finger, and the drags that they hand on to their list and
// then to the home pager, so that a drag that starts on a tile still scrolls or turns the page.

// Shows or hides every direct child of a tile's content, which holds all that a tile shows.
void ShowDirectChildren(engine::Ref<engine::SceneObject> container, bool isShown);

// The click sound at the tile, and its content shrinks to 0.9 and fades to 0.83 in 0.1 s.
void PressItem(const engine::SceneObject& tile, engine::Ref<engine::SceneObject> content,
               const Zorvan3D_AudioClipData& sound);
void ReleaseItem(engine::Ref<engine::SceneObject> content);

enum class DragPhase { Begin, Move, End };
void ForwardDrag(DragPhase phase, const engine::PointerEvent& event, engine::Ref<engine::ScrollView> list,
                 engine::Ref<Zorvan3D_AllowScrollingMainScreenUIs> pager);

}  // namespace Zorvan3D::inline UI
