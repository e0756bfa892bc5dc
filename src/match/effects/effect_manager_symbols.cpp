/*
 * Runs the parts of the effect manager that exist once per level rather than in pools: the target
 * cursor, the weapon-swap bursts, the range ring, the teleport beam and the off-screen markers.
 * Each starts as an inactive copy of an authored original. InitSymbols has to run before the
 * cursor, burst and ring methods, which work on those copies, while the beam has its own Init call
 * and markers are copied on request. The enemy that is marked is not stored anywhere: the cursor's
 * parent tells it.
 */
#include "core/sound/sound_manager.h"
#include "core/utils/lookup.h"
#include "core/utils/screen_geometry.h"
#include "enemies/base/base_enemy.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "match/effects/effect_manager.h"
#include "match/effects/follow_target_gameobject.h"
#include "match/effects/lines/draw_circle_with_line_renderer.h"
#include "match/effects/navigator_symbols.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Manager {

namespace {

using engine::Ref;
using engine::SceneObject;

constexpr engine::Vector3 CURSOR_POP_SCALE{2.1f, 1.4f, 2.1f};
constexpr engine::Vector3 CURSOR_REST_SCALE{1.5f, 1.4f, 1.5f};
constexpr float CURSOR_TWEEN_SECONDS = 0.25f;
constexpr float RANGE_CHANGE_SECONDS = 0.5f;
constexpr float RANGE_RING_SECONDS = 10.f;
constexpr float TELEPORT_AFTERGLOW_SECONDS = 5.f;

Ref<SceneObject> HiddenCopy(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr) {
    const auto copy = engine::Instantiate(original, {parent});
    copy->SetActive(false);
    return copy;
}

// Copies the whole object that carries the component, then returns the same component on the copy,
// so callers never hold the authored original.
template <std::derived_from<engine::Component> T>
Ref<T> HiddenCopy(Ref<T> original, Ref<SceneObject> parent = nullptr) {
    return HiddenCopy(&original->Object(), parent)->template GetComponent<T>();
}

engine::Tween ScaleCursor(Ref<SceneObject> cursor, engine::Vector3 scale) {
    // Or a pop that ends late would bring a hidden cursor back.
    engine::KillTweens(cursor);
    return engine::TweenScale(cursor, scale, CURSOR_TWEEN_SECONDS).Ease(engine::Easing::OutBack);
}

}  // namespace

void Zorvan3D_EffectManager::InitSymbols() {
    mCursorSymbol = HiddenCopy(_cursorSymbol);
    // Copied in authored order, because the star count is later turned into an index.
    for (const auto& original : _swapWeaponEffects) mListSwapWeaponEffects.push_back(HiddenCopy(original));
    mAttackRangeSymbol = HiddenCopy(_attackRangeSymbol);
    mLerpingAttackRangeEffect = HiddenCopy(_lerpingAttackRangeEffect);
}

// Called again for the enemy already marked, it only refreshes offset and tint, so the pop does
// not restart. A hide request that names another enemy is ignored, so one enemy cannot take the
// cursor off another; a hide with no target clears whichever is marked.
void Zorvan3D_EffectManager::ShowOrHideCursolSymbolWhenDetectAnEnemy(bool isShow, Ref<Zorvan3D_BaseEnemy> target,
                                                                     engine::Color color) {
    // It is lost with an enemy that is destroyed while it is marked.
    if (!mCursorSymbol) mCursorSymbol = HiddenCopy(_cursorSymbol);

    const ObjectRef marked = mCursorSymbol->Parent();
    const bool isOnTarget = target && marked.Get() == &target->Object();
    if (isShow && target) {
        if (!isOnTarget) {
            mCursorSymbol->AttachTo(&target->Object());
            PopCursor(target->GetSizeCursorEnemy());
        }
        mCursorSymbol->SetLocalPosition(target->OffsetCursor());
        if (const auto mesh = mCursorSymbol->GetComponentInChildren<engine::MeshRenderer>()) mesh->SetTint(color);
    } else if (!isShow && marked && (!target || isOnTarget)) {
        // Detaching first leaves the cursor shrinking where it stood, and with no parent a
        // repeated hide does nothing.
        mCursorSymbol->SetParent(nullptr);
        ScaleCursor(mCursorSymbol, engine::ZERO);
    }
}

// Size widens only x and z, the height factor staying 1: size 2 pops to (4.2, 1.4, 4.2), then
// settles at (3, 1.4, 3). The second tween starts from the first one's completion, so a hide that
// kills the pop also cancels the settling.
void Zorvan3D_EffectManager::PopCursor(float size) {
    const Vector3 width{size, 1.f, size};
    mCursorSymbol->SetActive(true);
    ScaleCursor(mCursorSymbol, CURSOR_POP_SCALE * width).OnComplete(this, [this, width] {
        ScaleCursor(mCursorSymbol, CURSOR_REST_SCALE * width);
    });
}

void Zorvan3D_EffectManager::ShowEffectForSwapWeapon(ObjectRef target, Vector3 position, int weaponStar) {
    // Stars count from one, so one star takes index 0.
    const auto effect = ValueAt(mListSwapWeaponEffects, weaponStar - 1);
    if (!effect) return;
    effect->Object().SetActive(true);
    effect->Object().SetPosition(position);
    if (target) effect->Object().SetParent(target);
    effect->Replay();
}

void Zorvan3D_EffectManager::SetupForAttackRangeSymbol(bool isShow, bool isShowLerpingEffect, ObjectRef target,
                                                       float attackRange, engine::Color startColor,
                                                       engine::Color endColor) {
    mAttackRangeSymbol->Object().SetActive(isShow);
    if (!isShow) return;
    mAttackRangeSymbol->Setup(target, attackRange, RANGE_CHANGE_SECONDS, true, startColor, endColor);

    if (!isShowLerpingEffect) return;
    mLerpingAttackRangeEffect->Object().SetActive(true);
    mLerpingAttackRangeEffect->Object().SetLocalScale(Vector3(attackRange));
    // The moving effect gets the ring as its target, not the hero, with no offset from it.
    mLerpingAttackRangeEffect->Setup(&mAttackRangeSymbol->Object(), RANGE_RING_SECONDS, engine::ZERO);
}

void Zorvan3D_EffectManager::InitTepeportEffectWhenStartGameplay(ObjectRef original) {
    mTeleportEffectWhenStartGameplay = HiddenCopy(original);
}

// Needs InitTepeportEffectWhenStartGameplay to have made the beam. With 1.5 seconds to the body,
// the beam is put away 6.5 seconds after the start.
engine::Routine Zorvan3D_EffectManager::SpawnTeleportEffectWhenStartGameplay(ObjectRef hero, ObjectRef body,
                                                                             ObjectRef healthBar,
                                                                             float secondsToShowBody) {
    const ObjectRef beam = mTeleportEffectWhenStartGameplay;
    beam->SetParent(hero);
    beam->SetPosition(hero->Position());
    beam->SetActive(true);
    co_await engine::Seconds(secondsToShowBody);
    const auto sound = Zorvan3D_SoundManager::Instance;
    sound->Play2DEffectSound(sound->_tepeportAudioClip, hero->Position());
    body->SetActive(true);
    healthBar->SetActive(true);

    co_await engine::Seconds(TELEPORT_AFTERGLOW_SECONDS);
    beam->SetParent(nullptr);
    beam->SetActive(false);
}

// The marker comes back inactive, so its owner has to activate it. Being a child of the canvas, it
// is hidden and shown with all other markers by ShowCanvasNavigator.
Ref<Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView> Zorvan3D_EffectManager::InitAndGetNavigatorSymbolForEnemy() {
    return HiddenCopy(_navigatorForEnemy, _canvasNavigator);
}

Ref<Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView> Zorvan3D_EffectManager::InitAndGetNavigatorSymbolForItem() {
    return HiddenCopy(_navigatorForItem, _canvasNavigator);
}

Ref<Zorvan3D_NavigatorSymbolWhenNuclearBombOutsideCameraView>
Zorvan3D_EffectManager::InitAndGetNavigatorSymbolForNuclearBomb() {
    return HiddenCopy(_navigatorForNuclearBomb, _canvasNavigator);
}

void Zorvan3D_EffectManager::ShowCanvasNavigator(bool isShow) {
    _canvasNavigator->SetActive(isShow);
}

std::optional<engine::Vector2> Zorvan3D_EffectManager::CrossingOfMarkerFrame(engine::Vector2 screenPoint) const {
    // On a 1920 by 1080 screen the segment starts at (960, 540). The corner objects are read on
    // each call, so the frame follows them if they move.
    const engine::Vector2 center = engine::Vector2(engine::CurrentDevice().ScreenSize()) / 2.f;
    return Zorvan3D_GameUtils::TryToGetIntersectionPointBetweenLineSegmentAndScreenEdges(
        center, screenPoint, _tfmLeftBottomScreenPos->Position(), _tfmLeftTopScreenPos->Position(),
        _tfmRightBottomScreenPos->Position(), _tfmRightTopScreenPos->Position());
}

}  // namespace Zorvan3D::inline Manager
