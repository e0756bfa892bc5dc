#pragma once

#include <array>

#include "core/game_consts.h"
#include "core/records/damage_info.h"
#include "engine/base/color.h"
#include "engine/scene/single_instance.h"
#include "match/effects/effect_pool.h"

namespace engine {
class ParticleSystem;
}

namespace Zorvan3D {

inline namespace Entity {
class Zorvan3D_BaseEnemy;
class Zorvan3D_BaseWeapon;
class Zorvan3D_DamagingExplosion;
class Zorvan3D_DrawCircleWithLineRenderer;
}  // namespace Entity

class Zorva3D_DisableGameobject;
class Zorvan3D_FollowTargetGameobject;
class Zorvan3D_HealthBeLossEffect;
class Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView;
class Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView;
class Zorvan3D_NavigatorSymbolWhenNuclearBombOutsideCameraView;
class Zorvan3D_NotificationEffect;
class Zorvan3D_StrikeVFX;

ENGINE_ENUM(BloodDropKind, BloodLargeLongDistanceDrop, BloodLargeCloseDistanceDrop, BloodSmallLongDistanceDrop,
            BloodSmallCloseDistanceDrop);

}  // namespace Zorvan3D

namespace Zorvan3D::inline Manager {

// Shows the short-lived effects of a level, from pools that it fills when the scene loads, and owns the target cursor,
// the range ring and the canvas of the off-screen markers. A request that lacks its target or its template, or whose
// pool is busy at its limit, shows nothing. Positions and offsets are in the world, and seconds are game time.
class Zorvan3D_EffectManager : public engine::SingleInstance<Zorvan3D_EffectManager> {
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using Vector3 = engine::Vector3;

public:
    void Describe(engine::Fields& fields) override;

    // Conditions. The first three ride on their target, and give the effect so that it can be ended early.
    ObjectRef SpawnAndGetStunEffect(ObjectRef target, float seconds, Vector3 offset);
    ObjectRef SpawnAndGetFreezeEffect(ObjectRef target, float seconds, Vector3 offset);
    ObjectRef SpawnAndGetArmorPiecingEffect(ObjectRef target, float seconds, Vector3 offset);
    void SpawnPoisonTouchEffect(ObjectRef target, float seconds, Vector3 offset);
    void SpawnElectronicEffectAccordingDirection(ObjectRef target, engine::Quaternion direction, Vector3 offset,
                                                 float seconds, int damageOvertime);
    void SpawnEffectForIncreaseHealth(ObjectRef target, Vector3 offset, float seconds);

    // Hits. Blood, bleeding and shocks are always given the direction of the blow that caused them.
    void SpawnHealthBeLossEffect(Vector3 position, int healthBeLoss, bool isCritDamage);
    // Scattered a little round a head, so that the figures of one volley do not stand in a column.
    void SpawnHealthBeLossEffectNear(Vector3 head, int healthBeLoss, bool isCritDamage);
    // With a carrier it rides along with it, as a word over the hero who walks on.
    void SpawnNotificationTextEffect(Vector3 position, const std::string& message, engine::Color color,
                                     ObjectRef carrier = nullptr);
    void SpawnDropBloodEffectByKindAccordingDirection(BloodDropKind kind, Vector3 position, Vector3 eulerAngles,
                                                      float seconds);
    void SpawnDropBloodEffectByBleedAccordingDirection(Vector3 position, engine::Quaternion direction, float seconds);
    // The direction is the shot's.
    void SpawnEffectOfCollidedWithStaticMap(Vector3 position, Vector3 direction, StaticMapType staticType);
    void SpawnStrongForceEffectHitByMeeleeDamage(ObjectRef target, Vector3 offset, float seconds);
    void SpawnAverageForceEffectHitByMeeleeDamage(ObjectRef target, Vector3 offset, float seconds);

    // The hero's abilities
    void SpawnStrikeVFXOfHero(ObjectRef start, ObjectRef end, Vector3 startOffset, Vector3 endOffset);
    void SpawnSplitVFXOfHero(Vector3 position, Vector3 direction);
    void SpawnMovementSpeedFXOfHero(ObjectRef hero, Vector3 position, Vector3 direction, float seconds);
    void SpawnDeathBomb(Vector3 position, const Zorvan3D_DamageInfo& damageInfo, float explosionRadius);

    // What shows round the hero
    void ShowOrHideCursolSymbolWhenDetectAnEnemy(bool isShow, engine::Ref<Zorvan3D_BaseEnemy> target,
                                                 engine::Color color);
    void ShowEffectForSwapWeapon(ObjectRef target, Vector3 position, int weaponStar);
    void SetupForAttackRangeSymbol(bool isShow, bool isShowLerpingEffect, ObjectRef target, float attackRange,
                                   engine::Color startColor, engine::Color endColor);
    void InitTepeportEffectWhenStartGameplay(ObjectRef original);
    // For the hero to run: the beam lands on the hero, then reveals its body and its health bar's object.
    engine::Routine SpawnTeleportEffectWhenStartGameplay(ObjectRef hero, ObjectRef body, ObjectRef healthBar,
                                                         float secondsToShowBody);

    // Off-screen markers. Each call makes a new one, which its owner keeps and points every frame.
    engine::Ref<Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView> InitAndGetNavigatorSymbolForEnemy();
    engine::Ref<Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView> InitAndGetNavigatorSymbolForItem();
    engine::Ref<Zorvan3D_NavigatorSymbolWhenNuclearBombOutsideCameraView> InitAndGetNavigatorSymbolForNuclearBomb();
    void ShowCanvasNavigator(bool isShow);
    // Where the way from the screen's centre to a pixel leaves the frame of the markers; none for a pixel inside it.
    std::optional<engine::Vector2> CrossingOfMarkerFrame(engine::Vector2 screenPoint) const;

private:
    using TimedPool = EffectPool<Zorva3D_DisableGameobject>;
    using FollowerPool = EffectPool<Zorvan3D_FollowTargetGameobject>;

    static constexpr std::size_t BLOOD_KINDS = 4;

    void OnBecomeInstance() override { InitEffects(); }
    // A second one stays beside the first, with pools of its own, while callers go on asking the first.
    void OnSecondCopy() override { InitEffects(); }
    void InitEffects();
    void InitSymbols();
    void PopCursor(float size);

    TimedPool _stunEffects;
    TimedPool _freezeEffects;
    TimedPool _armorPiecingEffects;
    FollowerPool _poisonTouchEffects;
    FollowerPool _electronicEffects;
    FollowerPool _increaseHealthEffects;

    EffectPool<Zorvan3D_HealthBeLossEffect> _healthBeLossEffects;
    EffectPool<Zorvan3D_NotificationEffect> _notificationTextEffects;
    std::array<TimedPool, BLOOD_KINDS> _bloodDropEffects;  // in the order of the kinds
    TimedPool _bleedEffects;
    TimedPool _wallImpactEffects;
    TimedPool _treeImpactEffects;
    FollowerPool _strongMeeleeEffects;
    FollowerPool _averageMeeleeEffects;

    EffectPool<Zorvan3D_StrikeVFX> _strikeLightningEffects;
    TimedPool _splitBulletEffects;
    TimedPool _movementSpeedEffects;
    EffectPool<Zorvan3D_DamagingExplosion> _deathBombs;

    ObjectRef _cursorSymbol;
    std::vector<engine::Ref<engine::ParticleSystem>> _swapWeaponEffects;  // from one star up
    engine::Ref<Zorvan3D_DrawCircleWithLineRenderer> _attackRangeSymbol;
    engine::Ref<Zorvan3D_FollowTargetGameobject> _lerpingAttackRangeEffect;

    engine::Ref<Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView> _navigatorForEnemy;
    engine::Ref<Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView> _navigatorForItem;
    engine::Ref<Zorvan3D_NavigatorSymbolWhenNuclearBombOutsideCameraView> _navigatorForNuclearBomb;
    ObjectRef _canvasNavigator;
    ObjectRef _tfmLeftBottomScreenPos;
    ObjectRef _tfmLeftTopScreenPos;
    ObjectRef _tfmRightBottomScreenPos;
    ObjectRef _tfmRightTopScreenPos;

    ObjectRef mCursorSymbol;
    std::vector<engine::Ref<engine::ParticleSystem>> mListSwapWeaponEffects;
    engine::Ref<Zorvan3D_DrawCircleWithLineRenderer> mAttackRangeSymbol;
    engine::Ref<Zorvan3D_FollowTargetGameobject> mLerpingAttackRangeEffect;
    ObjectRef mTeleportEffectWhenStartGameplay;
};

}  // namespace Zorvan3D::inline Manager
