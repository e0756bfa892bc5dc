#pragma once

#include <optional>
#include <vector>

#include "core/config/level/enemy_configurations.h"
#include "core/records/damage_info.h"
#include "core/sound/audio_clip_data.h"
#include "engine/animation/clip_events.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class NavigationAgent;
class Rigidbody;
}  // namespace engine

namespace Zorvan3D {
class Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView;
}  // namespace Zorvan3D

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseHealth;
class Zorvan3D_BaseHero;

// What every enemy, turret and boss has in common. It idles or patrols until it sees the hero, is hit or is alerted;
// then it chases, and attacks in waves that the events of its clips pace. It deals no damage itself: each kind puts
// its blow or shot into Attack_AnimationEvent. A dead enemy stays in the scene, and stays active.
class Zorvan3D_BaseEnemy : public engine::Component, public engine::ClipEventHandler, public Zorvan3D_IDamage {
public:
    // The numbers are those of the animator's states.
    ENGINE_NESTED_ENUM(State, None, Idle, Walk, Running, Attack, ReloadAttack, Death, Hurt, Jump, Dodge);

    // How the weapon is held in one state, and how long that state's clip lasts.
    struct WeaponSetupForEachAnimationType {
        void Describe(engine::Fields& fields);

        State _stateAnim = State::None;
        bool _isChangedPositionAndRotationOfWeapon = true;
        engine::Vector3 _localPosition;
        engine::Vector3 _localEulerAngles;
        bool _isOverridedAnimSpeed = false;
        float _animClipDuration = 1.f;  // seconds
    };

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;
    void DescribeClipEvents(engine::ClipEvents& events) override;

    // Readies it for play, with the stats of its level. A placed enemy does so by itself.
    virtual void Resetup();
    // Takes effect at the next Resetup.
    void SetLevel(int newLevel) { _levelOfEnemy = newLevel; }

    EnemyKind GetEnemyKind() const;
    bool IsMiniBossOrSuperBoss() const { return _isMiniBossOrSuperBoss; }
    State CurrentState() const { return mCurrentState; }
    bool IsDeath() const { return mIsDeath; }
    bool IsInPlay() const { return !mIsDeath && Object().IsActive(); }
    int CurrentHealth() const { return mCurrentHealth; }
    float GetRemainingHealthRatio() const;

    engine::Vector3 GetOffsetToHeadPosition() const { return engine::UP * mEnemyHeight; }
    engine::Vector3 GetOffsetToBodyPosition() const { return GetOffsetToHeadPosition() * 0.5f; }
    virtual engine::Vector3 GetHeadPosition() const { return Object().Position() + GetOffsetToHeadPosition(); }
    virtual engine::Vector3 GetBodyPosition() const { return Object().Position() + GetOffsetToBodyPosition(); }
    engine::Vector3 GetVelocity() const;

    // For the hero's aim cursor, which is a child of its target.
    float GetWidthEnemy() const;
    float GetSizeCursorEnemy() const { return _sizeCursorEnemy; }
    engine::Vector3 OffsetCursor() const { return _offsetCursor; }

    // The alert: it runs after the hero, unless it knows of him already.
    virtual void SetupToChaseTargetIfTeammateBeingAttacked();

    // A bullet offers the chance to dodge, and passes through an enemy that takes it.
    virtual void SetDodgeState() {}
    bool IsDodging() const { return mCurrentState == State::Dodge; }

    // A hit that also knocks it back, or else makes it stumble.
    void BeingAttacked(Zorvan3D_DamageInfo damageInfo, engine::Vector3 hitPosition,
                       engine::Vector3 hitDirection) override;
    virtual void BeingAttacked(Zorvan3D_DamageInfo damageInfo);
    // Loses just this much: no armour, no bonuses and no alert.
    void BeingDamaged(int healthBeReduced);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

    const Zorvan3D_EnemyConfigurations::EnemyLevel& LevelInfo() const;
    void PlaySound(const Zorvan3D_AudioClipData& sound, float pitch = 1.f) const;

    // States

    virtual void ControlState();
    // The dead stay dead, and while the hero is dead every change leads back to the state that it began in.
    virtual void ChangeCurrentState(State newState);
    bool IsAttacking() const { return mCurrentState == State::Attack || mCurrentState == State::ReloadAttack; }
    virtual void DoAnimation(State state, float speedAnim);
    // While it does, asking for another clip does not end the pause.
    virtual bool IsHoldingAim() const { return false; }
    virtual bool CanChangeAnimationSpeed() const;
    // Returns the speed at which the state's clip lasts as long as it should.
    float PoseWeapon(State state, float extraSeconds = 0.f);
    void ControlPauseStateForAnimationToAimOrReloadAMMO(bool isPause);
    bool IsEndedForPauseAnimState() const;
    void ControlNavigatorSymbolWhenOutside();

    // Sight

    virtual engine::Vector3 GetPositionToCastARay() const;
    virtual engine::Vector3 GetTargetCastingPosition() const;
    virtual bool CheckCollisionWithStaticMapViaPhysicCast(engine::Vector3 posToCastARay, engine::Vector3 target,
                                                          float maxDistanceToCast) const;
    bool LookForHero();
    bool IsHeroDead() const;
    bool IsHeroInvisible() const;
    // Within attack range, with nothing in between.
    bool CanAttackHero() const;
    // As CanAttackHero, but a runner in range casts only a few times a second, and sees nothing in between.
    bool HasShotWhileRunning();
    virtual void CheckForStateOfDetectingTarget();
    virtual void CheckForStateOfAttackingTarget();
    virtual void CheckInvisiblingStateOfHero();
    void CheckForWaitingTheRevivingStateOfHero();
    virtual engine::Routine WaitTheRevivingStateOfHero();

    // Movement

    static constexpr float OFFSET_DESTINATION = 0.68f;  // a patrol point this near is reached

    bool HasAgent() const;
    void Walk(engine::Vector3 destination);
    virtual void Idle();
    virtual void PatrolWhenJustNotDetectedTarget();
    virtual void ChaseTargetWhenJustDetected();
    void StartRunning();
    void AttackOrChase();
    void CheckToSwitchToIdleOrWalkStateIfHasNotPathOrHeroIsInvisibling();
    // Gives up the chase, and patrols where it stands from then on.
    virtual void SwitchToIdleOrWalkStateIfHasNotPathOrHeroIsInvisibling();
    virtual void Rotate(engine::Vector3 direction, float rotateSpeed);
    void TurnToHero();
    // These three do nothing without a running agent.
    void SetupNavigationAgent(float movementSpeed, float stoppingDistance);
    void SetPathsToTargetPosition(engine::Vector3 target);
    void ClearPath();

    // Attacks

    Zorvan3D_DamageInfo GetDamageInfo(bool isDamageCausedByMelee = false) const;
    // As far off the target as its accuracy allows.
    engine::Vector3 ScatteredDirection(engine::Vector3 origin, engine::Vector3 target) const;
    // Of its level, in world units.
    float ExplosionRadius() const;
    virtual void CheckForContinuesAttack();
    void SetLockRotationWhileAttack(bool isLock) { mIsLockRotation = isLock; }
    virtual void PlaySoundForHitTargetByNormalAttack();
    virtual void StartToRunAttackAnimation_AnimationEvent();
    // Sounds the attack, and counts it towards the wave.
    virtual void Attack_AnimationEvent();
    void FinishUncountedAttack();
    virtual void LastFrameOfAttack_AnimationEvent();
    virtual void CompletedForReloadAttackAndCheckNextState_Animation();
    virtual void EndReloadAttack_AnimationEvent();

    // Adverse effects and death

    virtual void ActivateForAdverceEffect(const AdverseEffect& adverseEffect);
    void BeingStuned();
    void BeingSlowed();
    void BeingFreezed();
    // One tick for each whole second, from the first to the last.
    void Poison(const AdverseEffect& poison, int ticks);
    virtual engine::Routine AddForceToRigidbody(engine::Vector3 forceDirection, float force, float waitDurations);
    virtual void Dealth();
    // Hides its marker and counts it off, which may win the match.
    void LeaveTheMatch();
    virtual void SpawnLootItems();
    // Switches between the animated body and its loose parts.
    void ControlChildRigibodies(bool isActiveForChildRigidbodies, bool isActiveForMyRigidbody, bool isDeath);
    virtual engine::Routine TurnOffPhysic(engine::Ref<engine::Rigidbody> body);
    virtual void UseForceForDeathStateInsteadOfDeathAnimation_AnimationEvent();

    engine::Ref<Zorvan3D_EnemyConfigurations> _configurations;
    int _levelOfEnemy = 0;
    float _sizeCursorEnemy = 1.f;
    engine::Vector3 _offsetCursor{0.f, -0.02f, 0.f};
    std::vector<WeaponSetupForEachAnimationType> _listWeaponSetupForEachAnimationType;
    engine::Ref<engine::SceneObject> _tfmWeapon;
    engine::Ref<engine::SceneObject> _tfmPosToCastARay;
    engine::Ref<Zorvan3D_BaseHealth> _healthBar;  // a boss has none: it finds the screen's at its first frame
    engine::LayerMask _layerMaskForStaticMap;
    // World units a physics step. It is turned into a speed where it is used, so that the field keeps its value
    // however often the enemy is set up.
    float _walkSpeed = 3.f;
    float _configIdleDurations = 0.f;  // seconds at each patrol point; 0 for a random wait
    float _rotateSpeedWhenAttacking = 60.f;
    float _maxHeightToStopJumpAnimation = 6.f;
    float _minHeightToSwitchJumpAnimation = 10.f;
    bool _isMiniBossOrSuperBoss = false;
    bool _isEnemyCanDodge = false;
    bool _isMustBeReloadedAttackUntilContinueChase = true;
    bool _isChaseBetweenPoints = false;
    engine::Ref<engine::SceneObject> _tfmIdlePos_0;
    engine::Ref<engine::SceneObject> _tfmIdlePos_1;
    Zorvan3D_AudioClipData _audioclipForHitTarget;
    Zorvan3D_AudioClipData _audioClipJump;
    engine::Ref<engine::Animator> _bodyAnimationStateMachine;  // plays the flinch, and disables itself after it
    bool _isSpawnHP = false;

    // The stats of its level, in world units and seconds.
    int mMaxHealth = 10000;
    int mCurrentHealth = 10000;
    int mArmor = 0;
    int mDamage = 100;
    int mDamageOverTime = 10;
    int mAccuracy = 0;
    int mMultiShotsInAWave = 1;
    int mMultiBulletsInAShot = 0;
    float mRangeView = 50.f;
    float mAngleView = 50.f;
    float mRangeAttack = 30.f;
    float mMaxRunningSpeed = 27.f;
    float mWaitForNextAttack = 0.1f;
    float mWaitForNextAttackWave = 0.5f;
    float mAIMDurations = 0.f;
    float mMassToProtectFromFightOff = 0.f;
    float mBulletsAngle = 0.f;
    std::vector<AdverseEffect> mListAdverceEffectsFromSpecialSkills;

    engine::Ref<Zorvan3D_BaseHero> mHero;
    engine::Ref<engine::Animator> mAnimationStateMachine;
    engine::Ref<engine::NavigationAgent> mNavigationAgent;
    engine::Ref<engine::Rigidbody> mRigidbody;
    float mEnemyHeight = 8.f;
    float mEnemyWidth = 8.f;

    State mBeganState = State::Idle;
    State mCurrentState = State::None;
    bool mIsDeath = false;
    bool mIsDetectedTarget = false;
    bool mIsJumping = false;
    bool mIsWaitingTheRevivingStateOfHero = false;
    float mCurrentRunningSpeed = 0.f;
    float mRandomSpeedForIdleAnim = 1.f;

    int mCountAmountOfTimesForAttackInAWave = 0;
    float mStartTimeToWaitForNextAttack = 0.f;
    float mStartTimeToWaitForNextAttackWave = 0.f;
    bool mIsAllowToContinueAttack = false;
    bool mIsLockRotation = false;

    bool mBeingStuned = false;
    bool mBeingSlowed = false;
    bool mBeingFreezed = false;
    float mEndTimeForBeingStunedState = 0.f;
    float mEndTimeForBeingSlowedState = 0.f;
    float mEndTimeForBeingFreezedState = 0.f;

private:
    void TakeStats(const Zorvan3D_EnemyConfigurations::EnemyLevel& level);

    void HeadForFartherPatrolPoint();
    void ReturnToBeganState();
    engine::Routine RecalculateWalkPositions();
    engine::Routine Jump();

    void RaiseAlarm();
    int HealthLossFrom(const Zorvan3D_DamageInfo& damageInfo);
    engine::Routine ReduceArmorToZeroInAPeriodTime(float durations);
    void CheckLuckyFor_RicochetRatio(const Zorvan3D_DamageInfo& damageInfo);
    void ShowTextEffectForHealthBeReduced(int healthBeReduced, bool isCritDamage) const;
    void ShowAttackedAnimationOnBody();
    engine::Routine ScaledWhenBeingAttacked();

    bool IsShowing(engine::Ref<engine::SceneObject> effect) const;
    void CarryAgentAlong();
    void DoActionsIfBeKilled(Zorvan3D_DamageInfo& damageInfo);

    engine::Ref<Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView> mNavigatorSymbolWhenOutsideCameraView;
    engine::Ref<engine::SceneObject> mRootBone;
    engine::Ref<engine::SceneObject> mTfmArmorPiecingEffect;
    engine::Ref<engine::SceneObject> mTfmStunEffect;
    engine::Ref<engine::SceneObject> mTfmFreezeEffect;
    bool mIsResetup = false;
    engine::RoutineHandle mSquash;

    engine::Vector3 mIdlePos_0;
    engine::Vector3 mIdlePos_1;
    std::optional<engine::Vector3> mPatrolDestination;
    float mIdleDurations = 0.f;
    float mStartTimeForIdleState = 0.f;
    float mElapsedTimeForCheckDistanceToHero = 0.f;  // when the next look round is due
    float mTimeToLookForAShot = 0.f;

    bool mIsBeingFightOff = false;
    float mLastForceOfFightOffUntilBeDeath = 0.f;
    engine::Vector3 mLastHitDirectionUntilBeDeath;
};

}  // namespace Zorvan3D::inline Entity
