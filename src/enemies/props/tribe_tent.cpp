/*
 * Hides the hero while he stands within the radius of the tent. OnFrame compares his place with
 * the state it applied last, and a change runs PerformInvisiblingForHero, which switches his
 * invisibility, his weapon locks and the way he is shown together. The same calls undo it all when
 * he leaves.
 */
#include "enemies/props/tribe_tent.h"

#include "enemies/base/line_of_sight.h"
#include "enemies/props/prop_effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_TribeTent);

void Zorvan3D_TribeTent::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _radius, _defaultMaterial, _transparentMaterial, _isUsingTransparentMaterial,
                  _audioClipHidingHero, _audioClipShowingHero);
    fields.Need(_defaultMaterial, _transparentMaterial);
}

void Zorvan3D_TribeTent::OnFirstFrame() {
    mHero = engine::Find<Zorvan3D_BaseHero>();
}

void Zorvan3D_TribeTent::OnFrame() {
    const bool isInside = GroundDistance(Object().Position(), mHero->Object().Position()) <= _radius;
    // Acts only on a change, so the sound plays once per crossing and not on each frame.
    if (isInside != mIsAffetingToHero) PerformInvisiblingForHero(isInside);
}

void Zorvan3D_TribeTent::PerformInvisiblingForHero(bool isHidden) {
    mIsAffetingToHero = isHidden;
    PlayPropSound(isHidden ? _audioClipHidingHero : _audioClipShowingHero, Object());
    mHero->SetIsInvisibling(isHidden);
    SetLockingForAttackStateOfWeapon(isHidden);
    ShowHeroThroughCanvas(isHidden);
}

void Zorvan3D_TribeTent::SetLockingForAttackStateOfWeapon(bool isLock) {
    for (const auto& [slot, weapon] : mHero->DicWeaponsInCurrentLayout()) {
        mHero->SetLockingForAttackStateOfWeapon(slot, isLock);
    }
}

void Zorvan3D_TribeTent::ShowHeroThroughCanvas(bool isShown) {
    // Either the hero gets an outline and a health overlay, or the canvas turns transparent;
    // without a MeshRenderer the second way changes nothing.
    if (!_isUsingTransparentMaterial) {
        mHero->SetEnableForOutlineOfRenderer(isShown);
        mHero->ControlActivateForHealthCanvasOverlayUI(isShown);
    } else if (const auto canvas = GetComponent<engine::MeshRenderer>()) {
        canvas->SetSharedMaterial(isShown ? _transparentMaterial : _defaultMaterial);
    }
}

}  // namespace Zorvan3D::inline Entity
