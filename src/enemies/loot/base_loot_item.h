#pragma once

#include "core/sound/audio_clip_data.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseHero;
class Zorvan3D_GadgetShowOnGameplay;

// A pickup. It is thrown out, settles, and is then caught by the nearer of the hero and the drone. Its content is
// granted the moment it is caught: the hop and the flight that follow are only for show.
class Zorvan3D_BaseLootItem : public engine::Component, public engine::CollisionListener {
public:
    static constexpr float MAGNET_RANGE = 35.f;

    void Describe(engine::Fields& fields) override;

    void SpawnItem(engine::Vector3 position);

    // Catches every pickup still on the ground, wherever it lies, so that leaving an area pays all that the fight
    // left there. Those not wanted now, as health at full health, stay where they are.
    static void GatherAllLeftOnTheGround();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    virtual bool IsWanted() const { return true; }
    bool IsSetupInMap() const { return _isSetupInMap; }
    virtual void GetItem() = 0;

    engine::Ref<Zorvan3D_BaseHero> mHero;

private:
    enum class Stage { Loose, Resting, Hopping, Flying };

    void OnCollisionEnter(engine::Collider& other) override;

    void FindCollectors();
    engine::Vector3 CollectorPosition() const;
    void Settle();
    void CheckDistanceToFollowTarget();
    void Catch();
    bool IsOnTheGround() const;
    void StartFlight();
    void RegisterLootItemIntoGadget();

    bool _isFollowHero = true;
    bool _isSetupInMap = false;  // placed by hand, and so never thrown
    engine::Vector3 _force;      // the impulse of the throw, before its random part
    float _movementSpeedWhenIsPickup = 11.f;
    Zorvan3D_AudioClipData _collectItemAudioClip;

    engine::Ref<Zorvan3D_GadgetShowOnGameplay> mGadget;
    Stage mStage = Stage::Loose;
    bool mIsRegistered = false;
};

}  // namespace Zorvan3D::inline Entity
