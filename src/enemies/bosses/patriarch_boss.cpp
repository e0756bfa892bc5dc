/*
 * Runs a boss that takes three skills in turn: fire balls, a poison bush and a lock on a weapon.
 * The attack event starts the skill that mCurrentSkill names, and the same value picks the record
 * that scales the damage. The skills go on over later frames through delayed calls and routines,
 * so several may be under way together. The lock therefore counts its holders in mLocksInForce
 * before it hides the line to the hero.
 */
#include "enemies/bosses/patriarch_boss.h"

#include "core/config/level/boss_configurations.h"
#include "core/utils/particles.h"
#include "engine/base/random.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

constexpr float FIRE_RAIN_SCATTER = 10.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_PatriarchBoss);

void Zorvan3D_PatriarchBoss::Describe(engine::Fields& fields) {
    SkillBoss::Describe(fields);
    ENGINE_FIELDS(fields, _audioclipForSkill_FireRain, _audioclipForSkill_PoisonBush, _audioclipForSkill_LockSpell,
                  _templateEffectForWarningAreaOfExplosion, _templateFireBallOfFireRainSkill,
                  _templateBushOfPoisonBushSkill, _templateEffectForWarningPoisonBushSkill,
                  _delayDurationsForEachFireBallOfFireRainSkill, _delayDurationsToCauseDamageForPosionBushSkil,
                  _durationsToLockWeaponOfHero, _listBallEffects, _lineOfLockSpell, _tfmLockSpellFrom);
    fields.Need(_lineOfLockSpell);
}

void Zorvan3D_PatriarchBoss::DescribeClipEvents(engine::ClipEvents& events) {
    SkillBoss::DescribeClipEvents(events);
    ENGINE_CLIP_EVENT(events, ShowBallEffects_AnimationsEvents);
}

void Zorvan3D_PatriarchBoss::OnCreate() {
    SkillBoss::OnCreate();
    if (const auto skills = _configurations.As<Zorvan3D_Zorvan3D_PatriarchBossConfigurations>()) {
        // The order must match SkillType, whose value is the index that CurrentSkillInfo uses.
        mCollectionSkillInfos = {skills->FireRainSkill(), skills->PoisonBushSkill(), skills->LockSpellSkill()};
        // Stays false when the configuration is of another kind; ScaledBySkill then returns the
        // damage unchanged, and the empty records are not used for range or wave length.
        mHasSkillInfos = true;
    }
}

void Zorvan3D_PatriarchBoss::OnFirstFrame() {
    SkillBoss::OnFirstFrame();
    PreparePools(_templateEffectForWarningAreaOfExplosion, _templateFireBallOfFireRainSkill,
                 _templateBushOfPoisonBushSkill, _templateEffectForWarningPoisonBushSkill);
}

const Zorvan3D_SkillInfo& Zorvan3D_PatriarchBoss::CurrentSkillInfo() const {
    return mCollectionSkillInfos[static_cast<std::size_t>(mCurrentSkill)];
}

void Zorvan3D_PatriarchBoss::AdvanceSkill() {
    // The remainder wraps the turn: LockSpell is 2, and (2 + 1) % 3 gives 0, which is FireRain
    // again.
    mCurrentSkill =
        static_cast<SkillType>((static_cast<std::size_t>(mCurrentSkill) + 1) % mCollectionSkillInfos.size());
}

Zorvan3D_DamageInfo Zorvan3D_PatriarchBoss::GetDamageInfo() const {
    Zorvan3D_DamageInfo damage;
    damage.mImmediateDamage = ScaledBySkill(mDamage);
    damage.mDamageOverTime = ScaledBySkill(mDamageOverTime);
    damage.mListAdverseEffects = mListAdverceEffectsFromSpecialSkills;
    return damage;
}

void Zorvan3D_PatriarchBoss::ShowBallEffects_AnimationsEvents() {
    for (const auto& ball : _listBallEffects) {
        // A ball that still hovers is left alone, so only those that were thrown come back and
        // replay their effect.
        if (!ball || ball->Object().IsActive()) continue;
        ball->Object().SetActive(true);
        ReplayParticleSystemEffect(ball);
    }
}

void Zorvan3D_PatriarchBoss::Attack_AnimationEvent() {
    PerformSkill();
    SkillBoss::Attack_AnimationEvent();
    SetLockRotationWhileAttack(true);
}

void Zorvan3D_PatriarchBoss::PerformSkill() {
    switch (mCurrentSkill) {
        case SkillType::FireRain:
            PerformFireBallSkill();
            break;
        case SkillType::PoisonBush:
            StartRoutine(PerformPoisonBushSkill());
            break;
        case SkillType::LockSpell:
            StartRoutine(PerformLockingSpellSkill());
            break;
    }
}

void Zorvan3D_PatriarchBoss::PerformFireBallSkill() {
    PlaySound(_audioclipForSkill_FireRain);
    float delay = 0.f;
    // Each entry takes its place in the queue, even an empty one. With a delay of 0.2, three balls
    // leave at 0, 0.2 and 0.4 seconds.
    for (const auto& ball : _listBallEffects) {
        CallAfter(delay, [this, ball] {
            if (ball) ShootPerFireBall(ball->Object());
        });
        delay += _delayDurationsForEachFireBallOfFireRainSkill;
    }
}

void Zorvan3D_PatriarchBoss::ShootPerFireBall(engine::SceneObject& ball) {
    ball.SetActive(false);
    // Read when this ball leaves, not when the skill began, so a later ball follows a hero who has
    // moved. The scatter moves the target by up to 10 units on x and on z, and leaves its height
    // alone.
    engine::Vector3 target = mHero->Object().Position();
    target.x += engine::Random().Range(-FIRE_RAIN_SCATTER, FIRE_RAIN_SCATTER);
    target.z += engine::Random().Range(-FIRE_RAIN_SCATTER, FIRE_RAIN_SCATTER);
    const Lob lob{ball.Position(), target, GetDamageInfo(), mExplosionRadius};
    lob.Throw(_templateFireBallOfFireRainSkill, &_templateEffectForWarningAreaOfExplosion);
}

engine::Routine Zorvan3D_PatriarchBoss::PerformPoisonBushSkill() {
    PlaySound(_audioclipForSkill_PoisonBush);
    co_await engine::NextFrame();
    // Fixed before the wait, so the bush comes up where the warning was shown and the hero has
    // time to walk away.
    const engine::Vector3 spot = mHero->Object().Position();
    if (const auto warning = _templateEffectForWarningPoisonBushSkill.TakeAt(spot)) warning->Setup(true);
    co_await engine::Seconds(_delayDurationsToCauseDamageForPosionBushSkil);
    if (const auto bush = _templateBushOfPoisonBushSkill.TakeAt(spot))
        bush->Activate(GetDamageInfo(), mExplosionRadius);
}

engine::Routine Zorvan3D_PatriarchBoss::PerformLockingSpellSkill() {
    PlaySound(_audioclipForSkill_LockSpell);
    co_await engine::NextFrame();
    // An empty layout has no weapon to pick, and the iterator below would then be read at the end
    // of the collection.
    if (mHero->DicWeaponsInCurrentLayout().IsEmpty()) co_return;
    const auto& weapons = mHero->DicWeaponsInCurrentLayout();
    // Kept by value across the wait, so the button that is unlocked is the one that was locked,
    // even if the layout changes meanwhile.
    const auto button = std::next(weapons.begin(), engine::Random().Range(0, weapons.Count()))->first;
    mHero->SetLockingForAttackStateOfWeapon(button, true);
    TieToHero(true);
    co_await engine::Seconds(_durationsToLockWeaponOfHero);
    TieToHero(false);
    mHero->SetLockingForAttackStateOfWeapon(button, false);
}

// Locks may overlap; the tie holds until the last of them is over.
void Zorvan3D_PatriarchBoss::TieToHero(bool isTied) {
    // Every tie needs its release. Two overlapping locks take the count through 1, 2, 1 and 0: the
    // line is attached at the first 1, stays through the middle, and goes out at 0.
    mLocksInForce += isTied ? 1 : -1;
    if (isTied && mLocksInForce == 1) {
        // Without a staff point the line starts from the boss itself.
        const auto from = _tfmLockSpellFrom ? _tfmLockSpellFrom : &Object();
        _lineOfLockSpell->SetTransformsToFollow(
            {{from, engine::ZERO}, {&mHero->Object(), mHero->GetOffsetToBodyPosition()}}, true);
    }
    _lineOfLockSpell->SetActiveForLineRenderer(mLocksInForce > 0);
}

void Zorvan3D_PatriarchBoss::Dealth() {
    for (const auto& ball : _listBallEffects) {
        if (!ball) continue;
        // Only emission is turned off; the ball objects themselves stay active.
        for (const auto& layer : ball->Object().GetComponentsInChildren<engine::ParticleSystem>())
            layer->SetEmission(false);
    }
    SkillBoss::Dealth();
}

}  // namespace Zorvan3D::inline Entity
