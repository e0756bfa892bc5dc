/*
 * Keeps the list of enemies and the count of those alive, on which the end of the match depends.
 * Placed enemies are counted as they are added and summoned ones in SpawnEnemy, while copies that
 * only wait in the list are not. Each death lowers the count through ReduceAliveEnemyInTheMatch,
 * which at zero reports the win unless a bomb holds it back. The queries and alerts walk the same
 * list and pass over entries that are not in play.
 */
#include "enemies/base/enemies_manager.h"

#include "core/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/distances.h"
#include "core/utils/lookup.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/line_of_sight.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "match/flow/gameplay_manager.h"

namespace Zorvan3D::inline Manager {

namespace {

using Enemy = Zorvan3D_EnemiesManager::Enemy;

constexpr float SPAWN_HEIGHT = 5.f;
constexpr float EXPLOSIVE_AIM_HEIGHT = 20.f;
constexpr float LONGEST_ALERT_PAUSE = 0.6f;

bool IsInPlay(const Enemy& enemy) {
    return enemy->IsInPlay();
}

// In DefusalBombMode, killing every enemy is not enough: this stays true until the bomb has been
// defused, and the win is held back meanwhile.
bool IsBombStillTicking(const Zorvan3D_GameplayManager& hub) {
    const auto game = Zorvan3D_GameManager::Instance;
    return game->PlayingGameMode() == GameMode::DefusalBombMode && !hub.IsBombDefusedSuccessfully();
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_EnemiesManager);

void Zorvan3D_EnemiesManager::EnemyTemplate::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _enemyKind, _templateEnemy);
    fields.Need(_templateEnemy);
}

void Zorvan3D_EnemiesManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listEnemyTemplates);
    fields.Need(_listEnemyTemplates);
}

void Zorvan3D_EnemiesManager::AddEnemyHasInstantiatedAtHierarchyToListEnemies(Enemy newEnemy) {
    // An enemy already listed is ignored, so a second call cannot count it twice and leave the
    // match waiting for a death that never comes.
    if (std::ranges::find(mListEnemies, newEnemy) != mListEnemies.end()) return;
    mListEnemies.push_back(newEnemy);
    ++mAmountRemainingEnemiesAlive;
}

void Zorvan3D_EnemiesManager::ReduceAliveEnemyInTheMatch() {
    // Lowered first and then compared: going from 2 to 1 returns here, going from 1 to 0 carries
    // on. Each death must call this just once, as LeaveTheMatch does.
    if (--mAmountRemainingEnemiesAlive > 0) return;
    const auto sounds = Zorvan3D_SoundManager::Instance;
    // Played even when the bomb still holds back the win.
    sounds->Play2DEffectSound(sounds->_audioClipForClearAllEnemies, Object().Position());
    const auto hub = Zorvan3D_GameplayManager::Instance;
    if (!IsBombStillTicking(*hub)) hub->UpdateMatchResult(MatchResult::Win);
}

bool Zorvan3D_EnemiesManager::Lists(EnemyKind enemyKind) const {
    return FindBy(_listEnemyTemplates, &EnemyTemplate::_enemyKind, enemyKind);
}

Enemy Zorvan3D_EnemiesManager::TemplateOf(EnemyKind enemyKind) const {
    // For an unlisted kind OrZero supplies an empty entry, whose template is null, so one test
    // covers both a missing entry and an entry without a template.
    const Enemy original = OrZero(FindBy(_listEnemyTemplates, &EnemyTemplate::_enemyKind, enemyKind))._templateEnemy;
    // The content check refuses a boss's wave of an unlisted kind; the match goes on without that enemy.
    if (!original) engine::LogError("the enemies' registry has no {} to summon", enemyKind);
    return original;
}

void Zorvan3D_EnemiesManager::InitEnemy(EnemyKind enemyKind, int amount) {
    if (const Enemy original = TemplateOf(enemyKind)) {
        // The copies join mListEnemies but not the count, since they are not in the match until
        // SpawnEnemy wakes them.
        Zorvan3D_ObjectPooling::Init(&original->Object(), amount, mListEnemies);
    }
}

Enemy Zorvan3D_EnemiesManager::TakeWaitingEnemy(EnemyKind enemyKind) {
    // Any inactive enemy of the kind will do, so a copy made by InitEnemy is used before a new one
    // is created.
    const Enemy* waiting = FindIf(mListEnemies, [&](const Enemy& enemy) {
        return enemy->GetEnemyKind() == enemyKind && !enemy->Object().IsActive();
    });
    if (waiting) return *waiting;
    const Enemy original = TemplateOf(enemyKind);
    return original ? Zorvan3D_ObjectPooling::Init(&original->Object(), mListEnemies) : nullptr;
}

void Zorvan3D_EnemiesManager::SpawnEnemy(EnemyKind enemyKind, engine::Vector3 posSpawn, bool isChaseHeroRightAway,
                                         int overrideEnemyLevel) {
    const Enemy enemy = TakeWaitingEnemy(enemyKind);
    if (!enemy) return;  // logged as it was looked up
    // Moved before it wakes, so that its agent joins the mesh at the spawn point and not where it waited.
    enemy->Object().SetPosition(posSpawn + engine::UP * SPAWN_HEIGHT);
    enemy->Object().SetActive(true);
    enemy->SetLevel(overrideEnemyLevel);
    enemy->Resetup();
    // Counted here whether the enemy was waiting or newly made, as neither way of getting one
    // touches the count.
    ++mAmountRemainingEnemiesAlive;
    if (isChaseHeroRightAway) enemy->SetupToChaseTargetIfTeammateBeingAttacked();
}

Enemy Zorvan3D_EnemiesManager::GetTargetEnemy(float rangeToDetectEnemy, engine::Vector3 posToCastARay,
                                              WeaponKind weaponKind,
                                              engine::LayerMask maskOfObjectsBlockingTheHeroView) const {
    // Both ends of the line are raised by the same 20 units, so an obstacle lower than the raised
    // line does not block an explosive.
    const engine::Vector3 lift = weaponKind == WeaponKind::Explosive ? engine::UP * EXPLOSIVE_AIM_HEIGHT : engine::ZERO;
    const engine::Vector3 origin = posToCastARay + lift;
    Enemy nearest;
    // Shrinks to the distance of the best enemy so far, which saves casts: with a range of 50 and
    // visible enemies at 40, 30 and 35, the third is dropped without one. A blocked enemy does not
    // shrink it, so a visible one farther away can still be chosen.
    float limit = rangeToDetectEnemy;
    for (const Enemy& enemy : mListEnemies) {
        if (!IsInPlay(enemy)) continue;
        const engine::Vector3 target = enemy->GetBodyPosition() + lift;
        const float distance = GroundDistance(origin, target);
        if (distance >= limit) continue;
        // Enemies are ranked by ground distance, but the cast needs the full length of the line,
        // height included.
        if (IsSightBlocked(origin, target, engine::Distance(origin, target), maskOfObjectsBlockingTheHeroView))
            continue;
        nearest = enemy;
        limit = distance;
    }
    return nearest;
}

Enemy Zorvan3D_EnemiesManager::GetNearestEnemy(engine::Vector3 currentPosition) const {
    // No listed enemy equals null, so nobody is left out.
    return GetNearestTeammate(nullptr, currentPosition);
}

Enemy Zorvan3D_EnemiesManager::GetNearestTeammate(Enemy me, engine::Vector3 currentPosition,
                                                  float maxDistanceWithoutAxisY) const {
    Enemy nearest;
    // Holds a squared distance, which is enough to compare enemies with one another. The caller's
    // maximum is not squared and so is not compared with it.
    float limit = engine::INFINITE;
    for (const Enemy& enemy : mListEnemies) {
        if (!IsInPlay(enemy) || enemy == me) continue;
        const float squared = Zorvan3D_GameUtils::PowDistance_3D(enemy->Object().Position(), currentPosition);
        if (squared >= limit) continue;
        nearest = enemy;
        limit = squared;
    }
    // The maximum is put to the nearest enemy alone and by ground distance; if it fails, the
    // result is empty and no other enemy is tried. The default of infinity lets any distance pass.
    if (nearest && GroundDistance(nearest->Object().Position(), currentPosition) > maxDistanceWithoutAxisY) return {};
    return nearest;
}

std::vector<Enemy> Zorvan3D_EnemiesManager::GetListEnemiesInRange(engine::Vector3 currentPosition, float range) const {
    return Filter(mListEnemies, [&](const Enemy& enemy) {
        // An enemy exactly at the range is included here, unlike in GetTargetEnemy.
        return IsInPlay(enemy) && GroundDistance(enemy->Object().Position(), currentPosition) <= range;
    });
}

engine::Routine Zorvan3D_EnemiesManager::NoticeToTeammateIfBeingAttacked(Enemy noticedEnemy, float range) const {
    // Goes by index and asks for the size on every pass, because the list may grow while the
    // routine waits, and growth would invalidate an iterator. Enemies added meanwhile get their
    // turn too.
    for (std::size_t i = 0; i < mListEnemies.size(); ++i) {
        co_await engine::NextFrame();
        const Enemy enemy = mListEnemies[i];
        // Tested after the wait, so an enemy that fell in the meantime is passed over. The
        // distance uses where both stand now, and the noticed enemy, at distance zero from itself,
        // is alerted as well while in play.
        if (IsInPlay(enemy) &&
            engine::Distance(enemy->Object().Position(), noticedEnemy->Object().Position()) <= range) {
            enemy->SetupToChaseTargetIfTeammateBeingAttacked();
        }
    }
}

engine::Routine Zorvan3D_EnemiesManager::NoticeToAllEnemiesStartToChaseHero() const {
    co_await engine::NextFrame();
    for (std::size_t i = 0; i < mListEnemies.size(); ++i) {
        // The pauses follow one another, so they add up: the tenth enemy hears after 6 seconds at
        // most and about 3 on average. Entries that are not in play take up a pause too.
        co_await engine::Seconds(engine::Random().Range(0.f, LONGEST_ALERT_PAUSE));
        if (IsInPlay(mListEnemies[i])) mListEnemies[i]->SetupToChaseTargetIfTeammateBeingAttacked();
    }
}

}  // namespace Zorvan3D::inline Manager
