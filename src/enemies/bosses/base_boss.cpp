/*
 * Carries a boss from its staged entrance to the end of the match. Clip events drive the start:
 * one hides its parts and halts the animator for a while, another sets it running when the idle
 * clip ends. Each frame then compares its health with the two wave thresholds and tells the hero
 * whether the boss hides him from the camera. A wave is a routine spread over several frames that
 * sends out one pooled skull for each summon. Death reports the win, strikes down the other
 * enemies, drops the rewards and slows time for a moment.
 */
#include "enemies/bosses/base_boss.h"

#include <algorithm>
#include <array>

#include "core/utils/chance.h"
#include "core/utils/units.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/loot/loot_item_manager.h"
#include "enemies/loot/reward_drops.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "match/flow/base_health.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

using namespace Zorvan3D_GameUtils;

namespace {

constexpr float FIRST_WAVE_HEALTH = 0.66f;
constexpr float SECOND_WAVE_HEALTH = 0.33f;
constexpr int PREPARED_SKULLS = 5;
constexpr float LANDING_SEARCH_RADIUS = 15.f;
constexpr float SUMMON_WIND_UP = 0.2f;
constexpr float DEATH_TIME_SCALE = 0.5f;
constexpr float DEATH_SLOW_MOTION_SECONDS = 1.5f;  // of game time

}  // namespace

void Zorvan3D_BaseBoss::Describe(engine::Fields& fields) {
    Zorvan3D_BaseEnemy::Describe(fields);
    ENGINE_FIELDS(fields, _listRewards, _listSummonsWillBeSpawnedFor_FirstWave, _listSummonsWillBeSpawnedFor_SecondWave,
                  _templateSummonSkill, _tfmAuraOfBoss, _psCEffectForSpawnSummonSkill, _durationsForWaitToAppear,
                  _ratioToDropHPLootItem, _amountHPLootItemWillDrop, _listTransformsWillBeDeactivatedUntilAppear,
                  _audioClipAppear);
    // The aura, the summon effect and the parts hidden at the entrance are used later without a
    // null test, so a new field used in that way belongs in this list too.
    fields.Need(_listRewards, _listSummonsWillBeSpawnedFor_FirstWave, _listSummonsWillBeSpawnedFor_SecondWave,
                _templateSummonSkill, _tfmAuraOfBoss, _psCEffectForSpawnSummonSkill,
                _listTransformsWillBeDeactivatedUntilAppear);
}

// What it leaves behind is dropped as pickups, and a pickup of new items needs their star count.
void Zorvan3D_BaseBoss::Check(const engine::Report& report) const {
    Zorvan3D_BaseEnemy::Check(report);
    for (const Zorvan3D_RewardInfo& reward : _listRewards) reward.Check(report);
}

void Zorvan3D_BaseBoss::DescribeClipEvents(engine::ClipEvents& events) {
    Zorvan3D_BaseEnemy::DescribeClipEvents(events);
    ENGINE_CLIP_EVENT(events, StartAppear_AnimationEvent);
    ENGINE_CLIP_EVENT(events, EndFrameOfIdleState_AnimationEvent);
}

void Zorvan3D_BaseBoss::Resetup() {
    // The level's radius is given in cells and replaces the value that the field starts with.
    mExplosionRadius = GetRealDistanceFromCellDistance(LevelInfo().ExplosionRadius());
    Zorvan3D_BaseEnemy::Resetup();
}

void Zorvan3D_BaseBoss::OnFirstFrame() {
    Zorvan3D_BaseEnemy::OnFirstFrame();
    _psCEffectForSpawnSummonSkill->Object().SetActive(false);
    InitSummons();
    Zorvan3D_ObjectPooling::Init(_templateSummonSkill, PREPARED_SKULLS, mListSummonSkills);
    // A boss walks at its running speed. The field is in the configuration's units, a distance a step, so the speed
    // is turned back into them; taken as it is, it would walk fifty times as fast as it runs.
    _walkSpeed = mCurrentRunningSpeed * engine::Time::STEP;
    // The screen's bar, which every area's HUD holds; it hides itself where no boss stood at the start.
    _healthBar = engine::Find<Zorvan3D_BossHealth>(engine::Inactive::Include);
    _healthBar->SetupHealthBar(mMaxHealth);
}

void Zorvan3D_BaseBoss::OnFrame() {
    Zorvan3D_BaseEnemy::OnFrame();
    DoSummonSkill();
    // Sent every frame, so the mark goes away as soon as the view is clear. A dead boss skips the
    // ray tests and counts as hiding nobody.
    mHero->SetIsCoveredByBoss(!mIsDeath && CoversHero());
}

void Zorvan3D_BaseBoss::OnDisable() {
    // No further frame would clear the mark once the boss is disabled. The hero may not be set yet
    // at that point, hence the test.
    if (mHero) mHero->SetIsCoveredByBoss(false);
}

// Twice the hero's size, a boss standing between him and the camera hides him whole, and a player who has lost sight
// of him cannot steer him out. He counts as covered when the body hides most of him: two of his feet, middle and head.
bool Zorvan3D_BaseBoss::CoversHero() const {
    const auto lens = engine::Camera::Main();
    if (!lens) return false;
    const engine::Vector3 eye = lens->Object().Position();
    constexpr float ABOVE_THE_FEET = 0.2f;  // of his height: his boots, not the floor under them
    const std::array points{mHero->Object().Position() + engine::UP * (ABOVE_THE_FEET * mHero->HeroHeight()),
                            mHero->GetBodyPosition(), mHero->GetHeadPosition()};
    std::array<engine::Ray, points.size()> sights;
    std::array<float, points.size()> distances{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        sights[i] = {eye, points[i] - eye};
        // Each ray ends at its own point on the hero, so a part of the boss that stands behind him
        // does not count.
        distances[i] = engine::Distance(eye, points[i]);
    }
    std::array<bool, points.size()> hidden{};
    for (const auto& model : Object().GetComponentsInChildren<engine::ModelRenderer>()) {
        const std::vector<std::optional<float>> met = model->Raycast(sights, distances);
        // Hits are gathered over all the models: if one hides his head and another his middle, two
        // points are hidden and he is covered.
        for (std::size_t i = 0; i < points.size(); ++i) hidden[i] = hidden[i] || met[i].has_value();
    }
    return std::ranges::count(hidden, true) >= 2;
}

void Zorvan3D_BaseBoss::DoAnimation(State state, float speedAnim) {
    if (state == State::Attack) {
        // The choice of attack clip is left to a virtual method, so a boss with several skills can
        // ask for the one that is due.
        DoSkillAnimation();
    } else {
        RequestClip(static_cast<int>(state));
        // Idle leaves the animator as it is, so a request for it during the entrance does not
        // restart what ShowEntrance has halted.
        if (state != State::Idle) mAnimationStateMachine->SetEnabled(true);
    }
    mAnimationStateMachine->SetSpeed(SpeedFactorOfClip(state) * speedAnim);
}

void Zorvan3D_BaseBoss::RequestClip(int number) {
    mAnimationStateMachine->SetInteger(engine::Animator::STATE_PARAMETER, number);
}

// Started by an event in a clip, and it halts the animator that plays this clip. The clip
// therefore stands still until the wait is over and ShowEntrance(true) lets it go on.
engine::Routine Zorvan3D_BaseBoss::WaitToAppear() {
    ShowEntrance(false);
    co_await engine::Seconds(_durationsForWaitToAppear);
    PlaySound(_audioClipAppear);
    ShowEntrance(true);
}

void Zorvan3D_BaseBoss::ShowEntrance(bool isShown) {
    for (const auto& part : _listTransformsWillBeDeactivatedUntilAppear) part->SetActive(isShown);
    mAnimationStateMachine->SetEnabled(isShown);
}

// A dead boss does not set off, nor one whose hero lies dead: it would play its run on the spot.
void Zorvan3D_BaseBoss::EndFrameOfIdleState_AnimationEvent() {
    if (!mIsDeath && !IsHeroDead()) StartChase();
}

void Zorvan3D_BaseBoss::StartChase() {
    mIsDetectedTarget = true;
    SetupNavigationAgent(mCurrentRunningSpeed, 0.f);
    ChangeCurrentState(State::Running);
    DoAnimation(State::Running, 1.f);
}

void Zorvan3D_BaseBoss::InitSummons() const {
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    // One is asked for per entry, so a kind listed three times in a wave is asked for three times.
    for (const auto& summon : _listSummonsWillBeSpawnedFor_FirstWave) registry->InitEnemy(summon._enemyKind, 1);
    for (const auto& summon : _listSummonsWillBeSpawnedFor_SecondWave) registry->InitEnemy(summon._enemyKind, 1);
}

void Zorvan3D_BaseBoss::DoSummonSkill() {
    const float health = GetRemainingHealthRatio();
    // The exchange is reached just when the health is low enough, so the flag is set by the call
    // that starts the wave and blocks later frames. A blow that takes the boss from 0.8 to 0.2
    // starts both waves in the same frame.
    if (health < FIRST_WAVE_HEALTH && !std::exchange(mIsCalledFor_FirstSummonWave, true)) {
        StartRoutine(SpawnSummonsSkill(_listSummonsWillBeSpawnedFor_FirstWave));
    }
    if (health < SECOND_WAVE_HEALTH && !std::exchange(mIsCalledFor_SecondSummonWave, true)) {
        StartRoutine(SpawnSummonsSkill(_listSummonsWillBeSpawnedFor_SecondWave));
    }
}

// The wave is taken by value, so the routine keeps its own copy across the waits.
engine::Routine Zorvan3D_BaseBoss::SpawnSummonsSkill(Wave wave) {
    co_await engine::NextFrame();
    // Rolled before the test for an empty wave, so a boss without summons can still drop health at
    // each threshold.
    DropHealthByChance();
    if (wave.empty()) co_return;

    std::vector<engine::Vector3> landings;
    // Makes one try a frame, and a try with no mesh nearby is thrown away. Three summons take at
    // least three frames, and no skull leaves before each has its landing point, which the loop
    // below relies on when it indexes landings.
    while (landings.size() < wave.size()) {
        const engine::Vector3 candidate = Object().Position() + engine::Random().InsideUnitSphere() * mRangeAttack;
        if (const auto point = engine::NearestMeshPoint(candidate, LANDING_SEARCH_RADIUS)) landings.push_back(*point);
        co_await engine::NextFrame();
    }
    _psCEffectForSpawnSummonSkill->Object().SetActive(true);
    _psCEffectForSpawnSummonSkill->Play();
    co_await engine::Seconds(SUMMON_WIND_UP);

    for (std::size_t i = 0; i < wave.size(); ++i) {
        const auto skull =
            Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateSummonSkill, mListSummonSkills, MAX_POOLED);
        // When the pool hands out nothing, this summon is left out and the rest of the wave goes
        // on.
        if (!skull) continue;
        skull->Object().SetPosition(GetBodyPosition());
        skull->Setup(wave[i]._enemyKind, landings[i], wave[i]._enemyLevel);
    }
}

void Zorvan3D_BaseBoss::DropHealthByChance() const {
    const auto loot = Zorvan3D_LootItemManager::Instance;
    // One roll decides for the whole batch: either the full amount drops or nothing does.
    if (!CheckLuckyFromRatio(_ratioToDropHPLootItem)) return;
    for (int i = 0; i < _amountHPLootItemWillDrop; ++i) loot->SpawnHP(GetHeadPosition());
}

void Zorvan3D_BaseBoss::ActivateForAdverceEffect(const AdverseEffect& adverseEffect) {
    // Kinds not named here fall through without effect. Slowing is left to the base class, while
    // poison is started here with a count one below its seconds rounded up: 3 seconds pass 2, and
    // so do 2.5.
    if (adverseEffect._adverseEffectKind == AdverseEffectKind::Slow) {
        Zorvan3D_BaseEnemy::ActivateForAdverceEffect(adverseEffect);
    } else if (adverseEffect._adverseEffectKind == AdverseEffectKind::PoisonTouch) {
        Poison(adverseEffect, engine::CeilToInt(adverseEffect._existDurations) - 1);
    }
}

void Zorvan3D_BaseBoss::Dealth() {
    Zorvan3D_GameplayManager::Instance->UpdateMatchResult(MatchResult::Win);
    Zorvan3D_BaseEnemy::Dealth();
    const auto registry = Zorvan3D_EnemiesManager::Instance;
    Zorvan3D_DamageInfo doom;
    doom.mImmediateDamage = std::numeric_limits<int>::max();
    // This is a copy, because a death may change the registry's own list while the loop walks
    // through it.
    const std::vector<Zorvan3D_EnemiesManager::Enemy> enemies = registry->ListEnemies();
    for (const auto& enemy : enemies) {
        // Tested just before each blow, since an earlier death may already have taken this enemy
        // out of play.
        if (enemy->IsInPlay()) enemy->BeingAttacked(doom);
    }
    _tfmAuraOfBoss->SetActive(false);
    SpawnLootItem(_listRewards, GetBodyPosition());
    StartRoutine(SlowMotionAfterBossDealth());
}

engine::Routine Zorvan3D_BaseBoss::SlowMotionAfterBossDealth() {
    engine::Time::SetScale(DEATH_TIME_SCALE);
    // The wait counts scaled time, so at half speed these 1.5 seconds last 3 on the player's
    // clock.
    co_await engine::Seconds(DEATH_SLOW_MOTION_SECONDS);
    Zorvan3D_GameplayManager::UnPauseGame();
}

}  // namespace Zorvan3D::inline Entity
