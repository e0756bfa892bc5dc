#include "bot/bot.h"

#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/level/gameplay_chest.h"
#include "enemies/level/nuclear_bomb.h"
#include "enemies/level/tepeport_gate_of_win.h"
#include "enemies/loot/base_loot_item.h"
#include "enemies/props/sewer.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"
#include "ui/results/revive_popup.h"

namespace Zorvan3D::inline Tools {

namespace {

using engine::Vector3;

constexpr float SHARE_OF_RANGE = 0.9f;           // so that a target which shuffles stays within it
constexpr float SHARE_OF_DEFUSING_RANGE = 0.5f;  // in the middle of it, away from what guards its edge
constexpr float PATIENCE_SECONDS = 3.f;
constexpr float UNFIRED_SECONDS = 6.f;  // of standing with a shot, after which a weapon that aims is put away
constexpr float CLOSING_IN_SECONDS = 0.7f;
// The hero shoots only while standing, so one that dodged everything would never win.
constexpr float LONGEST_EVASION_SECONDS = 0.8f;
constexpr float STAND_SECONDS = 1.6f;

constexpr float LOOT_REACH = Zorvan3D_BaseLootItem::MAGNET_RANGE * 0.7f;
constexpr float CHEST_REACH = Zorvan3D_GameplayChest::OPENING_DISTANCE * 0.75f;
constexpr float LOOT_SETTLING_SECONDS = 2.f;
constexpr float LOOT_CHASE_SECONDS = 8.f;  // after which what cannot be reached, say behind a pillar, is left
constexpr float ARRIVED = 1.f;
constexpr float DOORWAY_BERTH = 6.f;  // kept between the hero's middle and the open gate's doorway

constexpr float PAD_REACH = 3.f;         // well inside the circle that holds the hero
constexpr float PAD_DETOUR = 60.f;       // of walking, worth the wait on a pad
constexpr float CROSSING = 30.f;         // in a frame: the hero has been sent
constexpr float PAD_REST_SECONDS = 4.f;  // so that it steps off the pad it arrived on

// Taking a weapon in hand costs its aim, so one has to be much better, and the choice is not made again at once.
constexpr float BETTER_BY = 1.3f;
constexpr float SWITCH_SECONDS = 1.f;

void Append(Threats& threats, const Threats& more) {
    threats.insert(threats.end(), more.begin(), more.end());
}

float WalkingDistance(Vector3 from, Vector3 to) {
    const std::optional<engine::Way> way = engine::FindWay(from, to);
    return std::max(way ? way->length : 0.f, engine::Distance(from, to));
}

// Of the components that pass the test; empty when none does.
template <class Component>
engine::Ref<Component> NearestOnFoot(Vector3 from, const std::vector<engine::Ref<Component>>& all, auto passes) {
    engine::Ref<Component> nearest;
    float shortest = engine::INFINITE;
    for (const auto& one : all) {
        const float distance = passes(one) ? WalkingDistance(from, one->Object().Position()) : engine::INFINITE;
        if (distance < shortest) std::tie(shortest, nearest) = std::pair(distance, one);
    }
    return nearest;
}

// Whether the segment crosses the box, seen from above.
bool Crosses(Vector3 from, Vector3 to, const engine::Bounds& box) {
    float enter = 0.f;
    float leave = 1.f;
    for (const int axis : {0, 2}) {
        const float travel = to[axis] - from[axis];
        if (std::abs(travel) < 1e-4f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const float toMin = (box.min[axis] - from[axis]) / travel;
        const float toMax = (box.max[axis] - from[axis]) / travel;
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave;
}

// The open gate's doorway in the gate's own space, where it reaches from the wall along -z, with a berth round it. The
// jambs beside it, along the wall's foot, are left out: the way round the doorway passes well in front of them.
engine::Bounds DoorwayOf(const engine::SceneObject& gate) {
    engine::Bounds doorway;
    for (const auto& collider : gate.GetComponentsInChildren<engine::Collider>()) {
        if (!collider->IsTrigger() || collider->Object().Name() == "Jambs") continue;
        const engine::Bounds box = collider->WorldBounds();
        doorway.Include(gate.ToLocalPoint(box.min));
        doorway.Include(gate.ToLocalPoint(box.max));
    }
    if (!doorway.IsEmpty()) {
        doorway.min -= Vector3(DOORWAY_BERTH, 0.f, DOORWAY_BERTH);
        doorway.max += Vector3(DOORWAY_BERTH, 0.f, 0.f);
    }
    return doorway;
}

// What the hero walks into to leave. The gate itself stands in the wall, and the floor nearest to it may lie behind an
// inner wall's post, against which a way to the gate ends; the doorway reaches out onto the floor in front of it.
Vector3 DoorwayCenter(const engine::SceneObject& gate) {
    engine::Bounds doorway;
    for (const auto& collider : gate.GetComponentsInChildren<engine::Collider>()) {
        if (collider->IsTrigger()) doorway.Include(collider->WorldBounds());
    }
    return doorway.IsEmpty() ? gate.Position() : doorway.Center();
}

// Where to go first, so as not to cross the doorway on the way from one point to the other: out to its front by the
// corner on the hero's side, along its front to the corner on the far side, or up to its front, when what he is after
// lies within. The way along its front keeps a little off it, so that the hero does not brush it.
std::optional<Vector3> RoundTheDoorway(const engine::SceneObject& gate, Vector3 from, Vector3 to) {
    constexpr float LANE = 2.f;
    const engine::Bounds doorway = DoorwayOf(gate);
    const Vector3 here = gate.ToLocalPoint(from);
    const Vector3 there = gate.ToLocalPoint(to);
    if (doorway.IsEmpty() || !Crosses(here, there, doorway)) return std::nullopt;

    const auto corner = [&](float x) { return x < doorway.Center().x ? doorway.min.x - LANE : doorway.max.x + LANE; };
    const bool isWithin = there.x > doorway.min.x && there.x < doorway.max.x;
    float x = 0.f;
    if (here.z > doorway.min.z) {
        x = corner(here.x);
    } else {
        x = isWithin ? there.x : corner(there.x);
    }
    return gate.ToWorldPoint({x, here.y, doorway.min.z - LANE});
}

}  // namespace

Bot::Bot(engine::Ref<Zorvan3D_BaseHero> hero)
    : mHero(hero), mProgressTime(engine::Time::RealNow()), mLastPosition(hero->Object().Position()) {}

Vector3 Bot::Decide() {
    const Zorvan3D_GameplayManager& hub = *Zorvan3D_GameplayManager::Instance;
    // While the revive is offered the choice is the player's, and its countdown holds the match: that is no time in
    // which the bot failed to get on, so a fall late in a long search is not taken for being stuck.
    if (engine::Find<Zorvan3D_RevivePopup>()) mProgressTime = engine::Time::RealNow();
    if (mHero->IsDeath() || !mHero->GetUsingWeapon()) return engine::ZERO;
    if (!hub.IsReadyToPlay()) return engine::FORWARD;
    if (const auto bomb = engine::Find<Zorvan3D_NuclearBomb>(); bomb && bomb->IsTicking()) return Defuse(*bomb);
    return Evade(hub.MatchResult() == MatchResult::Win ? Leave() : Fight());
}

float Bot::TimeWithoutProgress() const {
    return engine::Time::RealNow() - mProgressTime;
}

std::optional<LoadoutButton> Bot::WeaponToTake() {
    mSinceSwitch += engine::Time::Delta();
    const Zorvan3D_GameplayManager& hub = *Zorvan3D_GameplayManager::Instance;
    if (mSinceSwitch < SWITCH_SECONDS || mHero->IsDeath() || !hub.IsReadyToPlay() || !mHero->GetUsingWeapon()) {
        return std::nullopt;
    }
    const auto inHand = mHero->GetUsingWeapon();
    float best = inHand == mPutAway ? 0.f : HarmNow(*inHand) * BETTER_BY;
    std::optional<LoadoutButton> choice;
    for (const auto& [slot, weapon] : mHero->DicWeaponsInCurrentLayout()) {
        if (!weapon || weapon == inHand || weapon == mPutAway || !weapon->IsReadyToFire()) continue;
        if (const float harm = HarmNow(*weapon); harm > best) std::tie(best, choice) = std::pair(harm, slot);
    }
    if (choice) mSinceSwitch = 0.f;
    return choice;
}

// Damage a second while firing, if the weapon has someone to fire at from here; a little for its reach otherwise, so
// that the longest reaches first whoever comes.
float Bot::HarmNow(const Zorvan3D_BaseWeapon& weapon) const {
    if (!weapon.IsReadyToFire()) return 0.f;
    constexpr float FOR_REACH = 0.001f;
    if (!CanHit(weapon)) return weapon.TotalAttackRange() * FOR_REACH;
    const auto shots = static_cast<float>(std::max(weapon.MultiShotsInAWave(), 1));
    const float wave =
        shots * weapon.TotalWaitDurationsForNextShot() + weapon.WaitDurationsForNextShotWave() + weapon.AIMDurations();
    const float damage = static_cast<float>(weapon.TotalImmediateDamage() * weapon.TotalMultiBulletsInAShot()) * shots;
    return damage / std::max(wave, 0.1f);
}

// On the way it fights whoever is in its sights. Once there it does not dodge, since a step outside loses the stage.
Vector3 Bot::Defuse(const Zorvan3D_NuclearBomb& bomb) {
    const Vector3 way = StandBy(bomb.Object().Position(), bomb.RadiusToCanDefuse() * SHARE_OF_DEFUSING_RANGE);
    if (way != engine::ZERO) return Evade(HasClearShot() ? Fight() : way);
    mProgressTime = engine::Time::RealNow();
    return engine::ZERO;
}

// Shots can go on striking a corner that sight just clears, so standing to no effect ends in a step closer. A weapon
// that aims before each shot and has not gone off for a while is put away until somebody is hurt again: a sniper's
// rifle aims a second, and fires nothing while the marks that a boss lobs at the hero's feet make him step aside every
// moment, where a person takes a weapon that fires at once.
Vector3 Bot::Fight() {
    WatchEnemyHealth();
    mClosingIn -= engine::Time::Delta();
    if (mClosingIn > 0.f || !HasClearShot()) return Towards(NearestEnemy());

    const auto inHand = mHero->GetUsingWeapon();
    if (inHand->IsReadyToFire()) {
        if (inHand != mUnfired || inHand->RemainingAMMO() != mUnfiredRounds) {
            std::tie(mUnfired, mUnfiredRounds, mUnfiredFor) = std::tuple(inHand, inHand->RemainingAMMO(), 0.f);
        }
        mFutileFire += engine::Time::Delta();
        mUnfiredFor += engine::Time::Delta();
    }
    if (mUnfiredFor > UNFIRED_SECONDS && inHand->AIMDurations() > 0.f) mPutAway = inHand;
    if (mFutileFire > PATIENCE_SECONDS) {
        mFutileFire = 0.f;
        mClosingIn = CLOSING_IN_SECONDS;
    }
    return engine::ZERO;
}

Vector3 Bot::Evade(Vector3 wish) {
    const bool canFire = mHero->GetUsingWeapon()->IsReadyToFire();
    mStand -= engine::Time::Delta();
    Threats threats = GroundThreats();
    Append(threats, ObstacleThreats());
    if (mStand <= 0.f || !canFire) {
        Append(threats, FlyingThreats());
        Append(threats, MeleeThreats());
    }
    const Vector3 direction = SafestDirection(Position(), mHero->TotalMaxMovementSpeed(), wish, threats);

    const bool isEvading = direction != engine::Normalized(wish);
    if (isEvading && canFire) mEvasion += engine::Time::Delta();
    if (mEvasion > LONGEST_EVASION_SECONDS || (mEvasion > 0.f && !isEvading && direction == engine::ZERO)) {
        mEvasion = 0.f;
        mStand = STAND_SECONDS;
    }
    return direction;
}

void Bot::WatchEnemyHealth() {
    std::int64_t health = 0;
    for (const auto& enemy : Zorvan3D_EnemiesManager::Instance->ListEnemies()) {
        if (enemy->IsInPlay()) health += enemy->CurrentHealth();
    }
    if (health >= std::exchange(mEnemyHealth, health)) return;
    mProgressTime = engine::Time::RealNow();
    mFutileFire = 0.f;
    mUnfiredFor = 0.f;
    mPutAway = nullptr;
}

bool Bot::HasClearShot() const {
    if (mHero->IsInvisibling()) return false;
    if (mHero->CurrentState() == HeroState::Attack && mHero->GetLockedEnemyTarget()) return true;
    return CanHit(*mHero->GetUsingWeapon());
}

bool Bot::CanHit(const Zorvan3D_BaseWeapon& weapon) const {
    return static_cast<bool>(Zorvan3D_EnemiesManager::Instance->GetTargetEnemy(
        weapon.TotalAttackRange() * SHARE_OF_RANGE, mHero->GetPositionToCastARay(), weapon.WeaponKind(),
        engine::LayerMask::Of(engine::Layer::Named("StaticMap"))));
}

Vector3 Bot::NearestEnemy() const {
    const auto enemy = NearestOnFoot(Position(), Zorvan3D_EnemiesManager::Instance->ListEnemies(),
                                     [](const auto& one) { return one->IsInPlay(); });
    return enemy ? enemy->Object().Position() : Position();
}

// A pickup that stays where it is, such as health for a hero who has all of it, is given up on.
Vector3 Bot::Leave() {
    const auto loot = NextLoot();
    if (const auto chest = engine::Find<Zorvan3D_GameplayChest>(); !loot && chest && !chest->IsOpenedChest()) {
        return Gather(chest->Object().Position(), CHEST_REACH);
    }
    if (!loot) return Towards(DoorwayCenter(engine::Find<Zorvan3D_TepeportGateOfWin>()->Object()));

    const Vector3 place = loot->Object().Position();
    const Vector3 closest = engine::NearestMeshPoint(place, LOOT_REACH).value_or(Position());
    const std::optional<engine::Way> way = engine::FindWay(Position(), closest);
    const bool isOnTheWay = engine::Distance(Position(), place) > LOOT_REACH && way && way->length > ARRIVED;
    mLootChase = loot == mChasedLoot ? mLootChase + engine::Time::Delta() : 0.f;
    mChasedLoot = loot;
    if (isOnTheWay && mLootChase < LOOT_CHASE_SECONDS) return Gather(closest, 0.f);

    mLootWait += engine::Time::Delta();
    if (mLootWait > LOOT_SETTLING_SECONDS || isOnTheWay) {
        mLootWait = 0.f;
        mVisitedLoot.push_back(loot);
    }
    mProgressTime = engine::Time::RealNow();
    return engine::ZERO;
}

// As a player does, it walks round the open doorway to what is left to gather, since crossing it would end the area.
Vector3 Bot::Gather(Vector3 place, float reach) {
    const Vector3 way = StandBy(place, reach);
    const auto gate = engine::Find<Zorvan3D_TepeportGateOfWin>();
    if (way == engine::ZERO || !gate) return way;
    const std::optional<Vector3> detour = RoundTheDoorway(gate->Object(), Position(), Position() + way);
    return detour ? engine::WithY(*detour - Position(), 0.f) : way;
}

Vector3 Bot::StandBy(Vector3 place, float reach) {
    return engine::Distance(Position(), place) > reach ? Towards(place) : engine::ZERO;
}

engine::Ref<Zorvan3D_BaseLootItem> Bot::NextLoot() const {
    return NearestOnFoot(Position(), engine::FindAll<Zorvan3D_BaseLootItem>(), [this](const auto& loot) {
        return std::ranges::find(mVisitedLoot, loot) == mVisitedLoot.end();
    });
}

// Of the two pads of an area, each sends the hero to the other; just after a crossing they rest. One that he has not
// yet stepped off since it last sent or received him would hold him there for good.
std::optional<Vector3> Bot::PadOnTheWay(Vector3 goal) {
    const Vector3 here = Position();
    if (engine::Distance(here, std::exchange(mLastPosition, here)) > CROSSING) mSinceCrossing = 0.f;
    mSinceCrossing += engine::Time::Delta();
    const auto pads = engine::FindAll<Zorvan3D_Sewer>();
    if (pads.size() != 2 || mSinceCrossing < PAD_REST_SECONDS) return std::nullopt;

    const float walk = WalkingDistance(here, goal);
    for (int pad = 0; pad < 2; ++pad) {
        if (!pads[pad]->IsReadyToTeleport()) continue;
        const Vector3 entry = pads[pad]->Object().Position();
        const Vector3 exit = pads[1 - pad]->Object().Position();
        if (WalkingDistance(here, entry) + WalkingDistance(exit, goal) + PAD_DETOUR < walk) return entry;
    }
    return std::nullopt;
}

Vector3 Bot::Position() const {
    return mHero->Object().Position();
}

// Where the mesh ends it goes straight on, since the hero is slimmer than the mesh allows for. A pad that saves much of
// the walk is taken: it stands on it until it is sent to the other.
Vector3 Bot::Towards(Vector3 goal) {
    if (const std::optional<Vector3> pad = PadOnTheWay(goal)) {
        if (engine::Distance(Position(), *pad) < PAD_REACH) return engine::ZERO;
        goal = *pad;
    }
    const std::optional<engine::Way> way = engine::FindWay(Position(), goal);
    const Vector3 next = way && way->length > ARRIVED ? way->nextCorner : goal;
    return engine::WithY(next - Position(), 0.f);
}

}  // namespace Zorvan3D::inline Tools
