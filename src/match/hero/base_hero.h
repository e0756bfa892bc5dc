#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/weapons/ability_bonus.h"
#include "core/game_consts.h"
#include "core/records/damage_info.h"
#include "core/records/hero_state.h"
#include "engine/animation/clip_events.h"
#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "match/effects/character_bone.h"

namespace engine {
class Animator;
class CapsuleCollider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_HeroABConfigurations;
class Zorvan3D_HeroConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {
class Zorvan3D_WorldSpaceCanvasOverlayUI;
}

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseEnemy;
class Zorvan3D_BaseHealth;
class Zorvan3D_BaseWeapon;
class Zorvan3D_GearBase;

// The character that the player moves. The joystick only steers it: while it stands it locks on to the nearest enemy
// in range and sight, and fires by itself, paced by the events on its attack clip. It lives for one area, and owns
// the weapons of its loadout and the gears that it wears. Each topic below has a source of its own.
class Zorvan3D_BaseHero : public engine::Component, public engine::ClipEventHandler, public Zorvan3D_IDamage {
public:
    using State = HeroState;
    using Weapon = engine::Ref<Zorvan3D_BaseWeapon>;
    using Loadout = engine::OrderedMap<LoadoutButton, Weapon>;
    using Gears = std::vector<std::shared_ptr<Zorvan3D_GearBase>>;

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;
    void DescribeClipEvents(engine::ClipEvents& events) override;

    // Stats.
    engine::Ref<Zorvan3D_HeroConfigurations> HeroConfigurations() const { return _heroConfigurations; }
    engine::Ref<Zorvan3D_HeroABConfigurations> HeroABConfigurations() const;
    int UpgradeLevel() const { return mUpgradeLevel; }
    int CurrentHealth() const { return mCurrentHealth; }
    int MaxHealth() const { return mMaxHealth; }
    bool IsFullHealth() const { return mCurrentHealth == mMaxHealth; }
    int BeganShield() const { return mBeganShield; }
    int Armor() const { return mArmor; }
    float TotalMaxMovementSpeed() const { return mBonusMaxSpeed + mMaxMovementSpeedDefault; }
    const Gears& CollectionsForUsingGears() const { return mCollectionsForUsingGears; }
    // Raises health and its maximum alike.
    void BonusMaxHP(int bonusHealth);
    void IncreaseHealth(int health);

    // What gears and timed bonuses add. Resistances are fractions of a hit.
    int BonusShield() const { return mBonusShield; }
    // The bar shows every change at once: a timed shield is seen as it comes and as it goes.
    void SetBonusShield(int shield);
    float BonusMaxSpeed() const { return mBonusMaxSpeed; }
    void SetBonusMaxSpeed(float speed) { mBonusMaxSpeed = speed; }
    int BonusHPForHPLootItem() const { return mBonusHPForHPLootItem; }
    void SetBonusHPForHPLootItem(int health) { mBonusHPForHPLootItem = health; }
    float BonusMagnetRangeForLootItems() const { return mBonusMagnetRangeForLootItems; }
    void SetBonusMagnetRangeForLootItems(float range) { mBonusMagnetRangeForLootItems = range; }
    float DamageResistance() const { return mDamageResistance; }
    void SetDamageResistance(float ratio) { mDamageResistance = ratio; }
    float DamageResistanceCausedByMeleeEnemy() const { return mDamageResistanceCausedByMeleeEnemy; }
    void SetDamageResistanceCausedByMeleeEnemy(float ratio) { mDamageResistanceCausedByMeleeEnemy = ratio; }
    float DamageResistanceCausedByRangeEnemy() const { return mDamageResistanceCausedByRangeEnemy; }
    void SetDamageResistanceCausedByRangeEnemy(float ratio) { mDamageResistanceCausedByRangeEnemy = ratio; }

    // The body.
    State CurrentState() const { return mCurrentAnimationType; }
    float HeroHeight() const { return mHeroHeight; }
    engine::Vector3 GetOffsetToBodyPosition() const { return engine::UP * (mHeroHeight / 2.f); }
    engine::Vector3 GetBodyPosition() const { return Object().Position() + GetOffsetToBodyPosition(); }
    engine::Vector3 GetHeadPosition() const { return Object().Position() + engine::UP * mHeroHeight; }
    // The drone fetches pickups only while the hero is not fighting.
    bool IsAllowedGaggetCollectLootItems() const;
    // Hidden in a tent, where enemies and the drone ignore it, and from where it may show through the canvas.
    bool IsInvisibling() const { return mIsInvisibling; }
    void SetIsInvisibling(bool isHidden) { mIsInvisibling = isHidden; }
    void ControlActivateForHealthCanvasOverlayUI(bool isTurnOn);
    // His figure shows through whatever stands in front of him while a tent asks for it, or while a boss's body
    // covers him from the camera: each says so for itself, and neither takes it away from the other.
    void SetEnableForOutlineOfRenderer(bool isEnable);
    void SetIsCoveredByBoss(bool isCovered);

    // The loadout. No weapon is in use until the hero has teleported in.
    const Loadout& DicWeaponsInCurrentLayout() const { return mDicWeaponsInCurrentLayout; }
    Weapon GetUsingWeapon() const { return mUsingWeapon; }
    bool HasWeaponInCooldownTimeState() const;
    // How far the weapon in use is heard; 0 without one.
    float GetRealizedRangeOfWeapon() const;
    // Puts a weapon that was just obtained into a free slot, if there is one, and takes it in hand.
    engine::Routine CheckForPickupNewWeapon(std::string weaponID, bool isCalledFromStartMethod);
    // Gives the slot, here and in the backpack, to a weapon that was just bought.
    void ReplaceUsingWeapon(LoadoutButton usingLoadoutButton, const std::string& newUsingWeaponID);
    void SetLockingForAttackStateOfWeapon(LoadoutButton loadoutButtonNeedToLock, bool isLock);
    void DisableCicleSymbolOfAttackRange();
    // What a weapon reports: the end of its cooldown (true) or of a hold to reload (false), and a hold's progress.
    void UpdateUIForRemainingAMMO(Weapon weapon, bool isReloadCompleted);
    void UpdateUIForHoldingReloadAMMO(float progress);

    // The attack.
    engine::Ref<Zorvan3D_BaseEnemy> GetLockedEnemyTarget() const { return mLockedEnemyTarget; }
    engine::Vector3 GetPositionToCastARay() const;
    // The living ones, by distance on the ground.
    int GetAmountEnemiesInARange(float range) const;
    float RecentTimeForEndAttack() const { return mRecentTimeForEndAttack; }
    // The next shot is free, and does not wait its turn.
    bool IsCanDoubleShot() const { return mIsCanDoubleShot; }
    void SetIsCanDoubleShot(bool isFree) { mIsCanDoubleShot = isFree; }

    // Damage. Neither the position nor the direction of a hit matters to the hero.
    void BeingAttacked(Zorvan3D_DamageInfo damageInfo, engine::Vector3, engine::Vector3) override;
    void BeingAttacked(Zorvan3D_DamageInfo damageInfo);
    bool IsDeath() const { return mIsDeath; }
    // The bomb kills through immortality, and without slow motion.
    void SetIsDealthByNuclearBomb(bool isBombed) { mIsDealthByNuclearBomb = isBombed; }
    void ActionIfReviveSuccesfully();

    // Bonuses that an enemy sets off.
    void HandleLogicBonusMaxSpeedByHitMiniBosseOrBoss();
    void HandleLogicBonusMaxSpeedAfterKillEnemy();

private:
    static constexpr float TELEPORT_IN_DURATIONS = 0.6f;  // seconds

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    // Set-up.
    void ListenToHub();
    void TakeLevelStats();
    void InitGears();
    void AddGearToCollections(const std::string& gearID);
    void CheckAndInstantiateGearShowInGameplay();
    void TeleportIn();
    void ChangeAttributesOfHeroWhenBeganGameplay();
    void SetupBars();

    // The loadout.
    void InitWeapons();
    Weapon AddWeaponToDictionary(const std::string& weaponID, LoadoutButton slot);
    void OnInitTrialWeapon(LoadoutButton slot, const std::string& trialWeaponID);
    bool EquipInSlot(LoadoutButton slot, const std::string& weaponID);
    engine::Routine FindWeaponSlotWillBeUsedForFirstTime(float waitDurations);
    void OnSwitchWeapon(LoadoutButton slot);
    void TakeInHand(LoadoutButton slot);
    void AnnounceUsingWeapon();

    // Ammunition.
    void DoActionsIfOverBullets();
    void SwitchToUsingWeaponIfOverAMMO();
    bool CheckOtherWeaponHaveRemainingAMMO(LoadoutButton slot) const;
    // None for a weapon that is no longer in the loadout, such as one that a trial has displaced.
    std::optional<LoadoutButton> TryToGetLoadoutButtonOfUsingWeapon(const Weapon& weapon) const;
    void ControlHoldLoadoutButton(LoadoutButton slot, bool isHold);
    void ShowAMMO(LoadoutButton slot, bool isOnUseWeapon) const;
    void ShowAttackRange(bool isAbleToFire, bool isBlended) const;
    void ShowNotification(const std::string& text, engine::Color color) const;

    // Movement.
    void OnChangeSpeedBasedOnTractionForceOfJoystick(float traction);
    void OnUpdateMovementDirectionBasedOnDirectionFromJoystick(engine::Vector2 direction);
    void ShowTraction(float traction);
    void CaculateForMaxMovementSpeedDefaultBasedOnWeaponMass();
    void Move();
    engine::Vector3 AlongWhatBlocks(engine::Vector3 stride) const;
    void StepOutOfWalls();
    void CheckToJump();

    // Animation.
    void Idle();
    void Enter(State state, float speedAnim = 1.f);
    float ChangeTheTransformOfWeaponBasedOnCurrentStateAnimation();
    void ControlPauseStateForAnimationToAimOrReloadAMMO(bool isPause);

    // Targeting.
    void FindTargetAndAttackIfFound();
    engine::Ref<Zorvan3D_BaseEnemy> FindTarget() const;
    bool IsInRangeAndSight(const Zorvan3D_BaseEnemy& enemy) const;
    bool CheckCollisionWithStaticMapViaPhysicCast(engine::Vector3 from, engine::Vector3 to) const;
    void CheckForShowOrHideCursolSymbol() const;
    void AimTarget();

    // The attack.
    void Attack();
    void CheckForContinuesAttack();
    void StartToRunAttackAnimation_AnimationEvent();
    void Attack_AnimationEvent();
    void LastFrameOfAttack_AnimationEvent();
    bool IsFacing(const Zorvan3D_BaseEnemy& enemy) const;

    // Damage.
    int DamageAfterProtection(const Zorvan3D_DamageInfo& damageInfo) const;
    void ReduceHealth(int takenDamage);
    void ShowTextEffectForHealthBeReduced(int takenDamage) const;
    void HandleAdverceEffectAffectToCharacter(const AdverseEffect& effect);
    void HandleAdverceEffectBeforeMovingAndAttacking();
    bool IsShowingStunEffect() const;
    engine::Routine ReduceHealthThatCausedByDamageOverTime(int damageOverTime, float waitDurations);

    // Death.
    void Dealth();
    engine::Routine DoSlowMotionIfDeath();
    void OfferRevive();
    engine::Routine ShowLosePopup();
    engine::Routine WaitToEndImmortalState();

    // Bonuses. The hero sets them going, but is not asked which bonuses its weapon or gears hold: each of them answers
    // that itself, from the bonus set that it was built with.
    void ChangeAttributesOfHeroFromWeaponAbilityBonusWhenBeganGameplay();
    void ActivateAbilityBonusIfBeingAttacked_GearAB(Zorvan3D_DamageInfo& damageInfo);
    void ActivateAbilityBonusIfBeingAttacked_WeaponAB();
    void RollForBonusMaxSpeed(ConditionToAffectForAbility condition);
    void HandleLogicBonusShieldByLastBulletWeapon();

    engine::Ref<Zorvan3D_HeroConfigurations> _heroConfigurations;
    std::vector<Zorvan3D_CharacterBone> _listBoneNeedToAimFollowTarget;
    engine::Ref<Zorvan3D_BaseHealth> _healthBar;
    engine::Ref<Zorvan3D_WorldSpaceCanvasOverlayUI> _healthCanvasOverlayUI;
    engine::Ref<engine::SceneObject> _tfmPosToCastARay;    // the head, when unset
    engine::Ref<engine::SceneObject> _tfmDirectionSymbol;  // authored where a full push of the joystick puts it
    engine::Ref<engine::SceneObject> _tfmContainWeapons;
    engine::Ref<engine::SceneObject> _prefabForTeleportEffectWhenStartGameplay;
    engine::Ref<engine::Animator> _bodyAnimator;  // flinches when switched on, and switches itself off
    engine::Ref<engine::ParticleSystem> _psImmortalEffect;
    engine::LayerMask _layerMaskForStaticMap;
    float _rotateSpeedWhenMovement = 12.8f;
    float _rotateSpeedWhenAttack = 65.f;
    engine::Color _colorForOverBullet = engine::Color::RED;  // of the range circle, while the weapon cannot fire
    engine::Color _colorForNotOverBullet = engine::Color::GRAY;

    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::Rigidbody> mRigidbody;
    engine::Ref<engine::CapsuleCollider> mCapsuleCollider;
    State mCurrentAnimationType = State::None;
    float mHeroHeight = 0.f;
    bool mIsInvisibling = false;
    bool mIsOutlineAsked = false;
    bool mIsCoveredByBoss = false;

    int mUpgradeLevel = 0;
    int mCurrentHealth = 0;
    int mMaxHealth = 0;
    int mArmor = 0;
    int mBonusShield = 0;
    int mBeganShield = 0;  // what a revive gives back
    Gears mCollectionsForUsingGears;
    int mBonusHPForHPLootItem = 0;
    float mBonusMagnetRangeForLootItems = 0.f;
    float mDamageResistance = 0.f;
    float mDamageResistanceCausedByMeleeEnemy = 0.f;
    float mDamageResistanceCausedByRangeEnemy = 0.f;

    // Speeds are world units a second.
    float mOriginalMaxMovementSpeedDefault = 0.f;  // empty-handed
    float mMaxMovementSpeedDefault = 0.f;
    float mBonusMaxSpeed = 0.f;
    float mMovementSpeed = 0.f;
    engine::Vector3 mMovementDirection;
    engine::Vector3 mLocalPosOfDirectionSymbol;

    Loadout mDicWeaponsInCurrentLayout;
    Weapon mUsingWeapon;
    LoadoutButton mLoadoutButtonOfUsingWeapon = LoadoutButton::Button_Weapon_0;
    bool mIsAllowShowWarningNoAMMO = false;

    engine::Ref<Zorvan3D_BaseEnemy> mLockedEnemyTarget;
    float mAttackRange = 30.f;
    float mBeganTimeToAIM = 0.f;
    float mBeganTimeToWaitForNextAttack = 0.f;
    float mBeganTimeToWaitForNextAttackWave = 0.f;
    float mRecentTimeForEndAttack = 0.f;
    bool mIsAllowToContinueAttack = false;
    bool mIsEndedAttackProcess = false;
    bool mIsAimingTarget = false;
    bool mIsCanDoubleShot = false;
    bool mIsCursorStale = false;

    float mSlowRatioFromAdverceEffect = 0.f;  // the share of speed that is lost
    float mRemainingDurationsForSlowState = 0.f;
    float mRemainingDurationsForStunState = 0.f;
    engine::Ref<engine::SceneObject> mTfmStunEffect;
    bool mIsStunning = false;
    bool mIsDeath = false;
    bool mIsDealthByNuclearBomb = false;
    bool mIsImmortalState = false;
};

}  // namespace Zorvan3D::inline Entity
