/*
 * Turns dangers in the scene into weighted circles on the ground and picks the walking direction
 * that runs least into them. The four gatherers read the live scene afresh at each call and keep
 * nothing between calls, so a caller joins the lists it cares about and hands them to
 * SafestDirection. That function walks an imagined hero a short way along each candidate direction
 * through Exposure, which moves the threats in step with it. Weights and radii set by the
 * gatherers are what make one danger outweigh another.
 */
#include "bot/threats.h"

#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/hazards/lasting_hazard.h"
#include "enemies/melee/melee_enemy.h"
#include "enemies/obstacles/electric_fence.h"
#include "enemies/obstacles/rolling_wood.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "match/effects/warning_area_of_explosion.h"
#include "match/projectiles/bomb_of_grenade_laucher_boss.h"

namespace Zorvan3D::inline Tools {

namespace {

using engine::Vector3;

constexpr float HERO_GIRTH = 6.f;  // its radius, with some to spare
constexpr float BLADE_REACH = 20.f;
constexpr float BOMB_REACH = 26.f;  // nearer than this, several of its fragments hit
constexpr float BOLT_REACH = 3.f;
constexpr float LOG_REACH = 6.f;  // its radius
constexpr float BEAD_SPACING = 4.f;
constexpr float GROUND_WEIGHT = 3.f;
constexpr float BULLET_WEIGHT = 2.f;

constexpr int DIRECTIONS = 16;
// With MOMENT_SECONDS this looks 12 * 0.06 = 0.72 seconds ahead; a threat that arrives later costs
// nothing yet.
constexpr int MOMENTS = 12;
constexpr float MOMENT_SECONDS = 0.06f;
// Per unit of distance from the wished direction: standing costs 0.3 extra and turning right back
// 0.6, so slight gains in safety do not make the hero jitter.
constexpr float COST_OF_CHANGING_PLAN = 0.3f;

Vector3 Flat(Vector3 vector) {
    return engine::WithY(vector, 0.f);
}

// How far the threat's centre stays from the hero during one moment, which a fast bullet may cross entirely.
float ClosestApproach(const Threat& threat, Vector3 hero, float time) {
    const Vector3 start = Flat(threat.position + threat.velocity * (time - MOMENT_SECONDS) - hero);
    const Vector3 travel = Flat(threat.velocity) * MOMENT_SECONDS;
    // Projects the hero onto the path of this moment. A threat 6 short of the hero that travels 12
    // gets 6 * 12 / 144 = 0.5 and so passes right through, though both ends of its path are 6
    // away. The floor of 1 keeps a standing threat from dividing zero by zero.
    const float share = engine::Clamp01(-engine::Dot(start, travel) / std::max(engine::LengthSquared(travel), 1.f));
    return engine::Length(start + travel * share);
}

float Exposure(Vector3 position, Vector3 velocity, const Threats& threats) {
    float exposure = 0.f;
    for (int moment = 1; moment <= MOMENTS; ++moment) {
        const Vector3 step = position + velocity * MOMENT_SECONDS;
        // Where the mesh offers no point the hero stays put, so walking into a wall is charged
        // like standing there.
        position = engine::NearestMeshPoint(step, HERO_GIRTH).value_or(position);
        for (const Threat& threat : threats) {
            const float distance = ClosestApproach(threat, position, static_cast<float>(moment) * MOMENT_SECONDS);
            // Falls off linearly to the rim: radius 12, weight 3 and distance 4 add 3 * (1 - 4 /
            // 12) = 2 for this moment. Radii must be above zero.
            exposure += threat.weight * std::max(1.f - distance / threat.radius, 0.f);
        }
    }
    return exposure;
}

// Beads along a bar from one end to the other.
void AddBar(Threats& threats, Vector3 from, Vector3 to, Vector3 velocity, float radius) {
    // Rounds up so that gaps never exceed BEAD_SPACING: a bar of 10 gets 3 gaps and 4 beads. At
    // least one gap also keeps the share below from dividing by zero on a bar without length.
    const int beads = 1 + static_cast<int>(engine::Distance(from, to) / BEAD_SPACING);
    for (int bead = 0; bead <= beads; ++bead) {
        const float share = static_cast<float>(bead) / static_cast<float>(beads);
        threats.push_back({engine::Lerp(from, to, share), velocity, radius + HERO_GIRTH, GROUND_WEIGHT});
    }
}

bool IsOn(engine::SceneObject& object, std::string_view effect, bool (engine::ParticleSystem::*test)() const) {
    const auto child = object.FindChild(effect);
    const auto system = child ? child->GetComponent<engine::ParticleSystem>() : nullptr;
    return system && child->IsActiveInHierarchy() && ((*system).*test)();
}

// By what it is rather than by its kind, which for a brute with a club is that of a boss.
bool FightsHandToHand(const Zorvan3D_BaseEnemy& enemy) {
    return dynamic_cast<const Zorvan3D_MeleeEnemy*>(&enemy) != nullptr;
}

}  // namespace

Threats GroundThreats() {
    Threats threats;
    const auto add = [&](const engine::Component& source, float radius) {
        threats.push_back({source.Object().Position(), engine::ZERO, radius + HERO_GIRTH, GROUND_WEIGHT});
    };
    for (const auto& mark : engine::FindAll<Zorvan3D_WarningAreaOfExplosion>()) add(*mark, mark->Radius());
    for (const auto& bomb : engine::FindAll<Zorvan3D_BombOfGrenadeLaucherBoss>()) {
        // The circle lies where the bomb will land, not where it is in the air, and BOMB_REACH is
        // used as it is, without the hero's girth.
        threats.push_back({bomb->TargetPosition(), engine::ZERO, BOMB_REACH, GROUND_WEIGHT});
    }
    for (const auto& hazard : engine::FindAll<LastingHazard>()) {
        if (hazard->HurtsHero()) add(*hazard, hazard->Radius());
    }
    return threats;
}

Threats ObstacleThreats() {
    Threats threats;
    for (const auto& fence : engine::FindAll<Zorvan3D_ElectricFence>()) {
        engine::SceneObject& posts = fence->Object();
        const bool isWarning = IsOn(posts, "Left/Warning", &engine::ParticleSystem::IsPlaying);
        // The warning counts as much as the sparks, so the hero keeps off before the strike
        // begins.
        if (!isWarning && !IsOn(posts, "Left/Sparks", &engine::ParticleSystem::IsEmissionOn)) continue;
        AddBar(threats, posts.FindChild("Left")->Position(), posts.FindChild("Right")->Position(), engine::ZERO,
               BOLT_REACH);
    }
    for (const auto& log : engine::FindAll<Zorvan3D_RollingWood>()) {
        engine::SceneObject& object = log->Object();
        const auto body = object.FindChild("Body");
        if (!body || !body->IsActiveInHierarchy()) continue;
        const auto rigidbody = object.GetComponent<engine::Rigidbody>();
        // A log without a rigidbody is taken to stand still.
        const Vector3 velocity = rigidbody ? Flat(rigidbody->Velocity()) : engine::ZERO;
        AddBar(threats, object.FindChild("LeftEnd")->Position(), object.FindChild("RightEnd")->Position(), velocity,
               LOG_REACH);
    }
    return threats;
}

Threats FlyingThreats() {
    Threats threats;
    for (const auto& bullet : engine::FindAll<Zorvan3D_BaseBullet>()) {
        if (!bullet->IsFlyingAtHero()) continue;
        threats.push_back({bullet->Object().Position(), bullet->Velocity(), HERO_GIRTH, BULLET_WEIGHT});
    }
    return threats;
}

Threats MeleeThreats() {
    Threats threats;
    for (const auto& enemy : Zorvan3D_EnemiesManager::Instance->ListEnemies()) {
        if (!enemy->IsInPlay() || !FightsHandToHand(*enemy)) continue;
        // The weight is left at its default of 1, so at equal depth a bullet counts double and
        // ground threefold.
        threats.push_back({enemy->Object().Position(), enemy->GetVelocity(), BLADE_REACH});
    }
    return threats;
}

Vector3 SafestDirection(Vector3 position, float speed, Vector3 wish, const Threats& threats) {
    wish = engine::Normalized(wish);
    float leastCost = threats.empty() ? 0.f : Exposure(position, wish * speed, threats);
    // Exactly zero is reachable because Exposure clamps each share at zero, so a wish that touches
    // no circle is returned without trying the others.
    if (leastCost == 0.f) return wish;

    Vector3 safest = wish;
    const auto consider = [&](Vector3 direction) {
        const float cost =
            Exposure(position, direction * speed, threats) + COST_OF_CHANGING_PLAN * engine::Distance(direction, wish);
        // Strictly less, so on a tie the wish wins over standing, and standing over the compass
        // directions.
        if (cost < leastCost) std::tie(leastCost, safest) = std::pair(cost, direction);
    };
    consider(engine::ZERO);
    for (int index = 0; index < DIRECTIONS; ++index) {
        consider(engine::AngleAxis(360.f * static_cast<float>(index) / DIRECTIONS, engine::UP) * engine::FORWARD);
    }
    return safest;
}

}  // namespace Zorvan3D::inline Tools
