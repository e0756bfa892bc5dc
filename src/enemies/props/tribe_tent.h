#pragma once

#include "core/sound/audio_clip_data.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
}  // namespace engine

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseHero;

// A hiding place. Nobody sees a hero who is inside, and none of the hero's weapons fires. No two may overlap, since
// leaving either would end the hiding.
class Zorvan3D_TribeTent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void PerformInvisiblingForHero(bool isHidden);
    void SetLockingForAttackStateOfWeapon(bool isLock);
    void ShowHeroThroughCanvas(bool isShown);

    float _radius = 20.f;  // along the ground
    engine::Ref<engine::Material> _defaultMaterial;
    engine::Ref<engine::Material> _transparentMaterial;
    bool _isUsingTransparentMaterial = false;  // otherwise the hero is drawn in outline
    Zorvan3D_AudioClipData _audioClipHidingHero;
    Zorvan3D_AudioClipData _audioClipShowingHero;

    engine::Ref<Zorvan3D_BaseHero> mHero;
    bool mIsAffetingToHero = false;
};

}  // namespace Zorvan3D::inline Entity
