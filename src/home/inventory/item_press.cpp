/*
 * Animates an item tile's content under a finger and passes the tile's drags on. Press and release
 * share one tween helper that aims at fixed values, not at multiples of the current ones, so
 * repeated or unpaired calls cannot build up. Nothing is remembered between calls; the tile keeps
 * its own references and drag state.
 */
#include "home/inventory/item_press.h"

#include "core/sound/sound_manager.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "home/screen/allow_scrolling_main_screen_uis.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float PRESSED_SCALE = 0.9f;
constexpr float PRESSED_ALPHA = 0.83f;
constexpr float PRESS_SECONDS = 0.1f;

void TweenContent(engine::Ref<engine::SceneObject> content, float scale, float alpha) {
    // Running tweens are completed first, so that a quick release does not compete with the press
    // over the same scale and alpha. Content without an image just scales.
    engine::CompleteTweens(content);
    engine::TweenScale(content, scale, PRESS_SECONDS);
    if (const auto image = content->GetComponent<engine::Image>()) {
        engine::CompleteTweens(image);
        engine::TweenAlpha(image, alpha, PRESS_SECONDS);
    }
}

}  // namespace

void ShowDirectChildren(engine::Ref<engine::SceneObject> container, bool isShown) {
    for (const auto& child : container->Children()) child->SetActive(isShown);
}

void PressItem(const engine::SceneObject& tile, engine::Ref<engine::SceneObject> content,
               const Zorvan3D_AudioClipData& sound) {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(sound, tile.Position());
    TweenContent(content, PRESSED_SCALE, PRESSED_ALPHA);
}

void ReleaseItem(engine::Ref<engine::SceneObject> content) {
    TweenContent(content, 1.f, 1.f);
}

// The list and the pager get the same event, and either may be null. The caller has to send the
// phases in order.
void ForwardDrag(DragPhase phase, const engine::PointerEvent& event, engine::Ref<engine::ScrollView> list,
                 engine::Ref<Zorvan3D_AllowScrollingMainScreenUIs> pager) {
    switch (phase) {
        case DragPhase::Begin:
            if (list) list->OnBeginDrag(event);
            if (pager) pager->OnBeginDrag(event);
            break;
        case DragPhase::Move:
            if (list) list->OnDrag(event);
            if (pager) pager->OnDrag(event);
            break;
        case DragPhase::End:
            if (list) list->OnEndDrag(event);
            if (pager) pager->OnEndDrag(event);
            break;
    }
}

}  // namespace Zorvan3D::inline UI
