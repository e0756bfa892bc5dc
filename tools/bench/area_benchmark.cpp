/*
 * Times a walled field in two ways: as a simulation, with agents chasing a hero and bullets
 * probing the walls, and as a picture, from building it to drawing it repeatedly. Both benchmarks
 * spawn the same generated map text into a studio. The chase keeps its set-up outside the timed
 * calls and times whole frames, queries and world step together. The scenery figures depend on
 * their order, since each stage is timed the first time it happens.
 */
#include "bench/benchmark.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/offscreen.h"
#include "gallery/studio.h"

namespace Zorvan3D::inline Tools {
namespace {

using engine::Ref;
using engine::Vector3;

constexpr int COLUMNS = 30;
constexpr int ROWS = 50;
constexpr int FRAMES = 3000;
constexpr int DRAWN_FRAMES = 100;
constexpr int AGENTS = 50;
constexpr int BULLETS_PER_AGENT = 4;
constexpr float FIELD_RADIUS = 135.f;
constexpr float HERO_SPEED = 45.f;
constexpr float HERO_TURN = 0.6f;  // radians a second
constexpr float BULLET_STEP = 4.f;
constexpr float PROBE_RADIUS = 0.5f;
constexpr Vector3 CHEST{0.f, 10.f, 0.f};
constexpr const char* CAPSULE = "CapsuleCollider: {center: [0, 10, 0], radius: 4, height: 20}";

// A walled field with sixty short walls in it.
std::string AreaText() {
    std::string text = "extends: areas/base\ntheme: desert\nmap: |\n";
    for (int row = 0; row < ROWS; ++row) {
        text += "  ";
        for (int column = 0; column < COLUMNS; ++column) {
            // A remainder of zero falls on the first and last line alone: rows 0 and 49, columns 0
            // and 29.
            const bool isEdge = row % (ROWS - 1) == 0 || column % (COLUMNS - 1) == 0;
            // Every fourth row from 3 to 47 gives 12 rows. In each, columns 2-3, 8-9, 14-15, 20-21
            // and 26-27 make 5 walls two cells wide, so 60 in all. Column 8, for instance, gives 8
            // % 6 = 2 and 2 / 2 = 1.
            const bool isCover = row % 4 == 3 && column % 6 / 2 == 1;
            // The row picks the kind of wall: row 3 gives '#', row 7 '=' and row 11 '%'.
            text += isEdge ? '#' : isCover ? "#=%"[row % 3] : '.';
        }
        text += '\n';
    }
    return text;
}

// What a fight asks of physics and navigation, without the game's rules: everybody chases and looks for a running
// hero, and every bullet feels its way.
class Chase {
public:
    Chase(Studio& studio, int agents) : mBullets(agents * BULLETS_PER_AGENT) {
        mHero = studio.Spawn(engine::Format("{{layer: Hero, {}, Rigidbody: {{freeze: All}}}}", CAPSULE));
        for (int i = 0; i < agents; ++i) {
            const Ref<engine::SceneObject> enemy = studio.Spawn(engine::Format(
                "{{layer: Enemy, {}, Rigidbody: {{isKinematic: true}}, NavigationAgent: {{stoppingDistance: 40}}}}",
                CAPSULE));
            enemy->SetPosition(Anywhere());
            mAgents.push_back(enemy->GetComponent<engine::NavigationAgent>());
        }
        for (engine::Ray& bullet : mBullets) bullet = NewBullet();
    }

    void RunFrame() {
        // The speed is constant and the heading turns steadily, so an unhindered hero runs a
        // circle of radius 45 / 0.6 = 75, once in about 10.5 seconds.
        const float turn = engine::Time::Now() * HERO_TURN;
        mHero->GetComponent<engine::Rigidbody>()->SetVelocity(Vector3(std::sin(turn), 0.f, std::cos(turn)) *
                                                              HERO_SPEED);
        for (const Ref<engine::NavigationAgent>& agent : mAgents) {
            agent->SetDestination(mHero->Position());
            const Vector3 toHero = mHero->Position() - agent->Object().Position();
            // The look from chest to hero, against the static map alone. Its answer is not needed;
            // the query is here for its cost.
            engine::SphereCast(agent->Object().Position() + CHEST, PROBE_RADIUS, toHero, engine::Length(toHero), mMap);
        }
        for (engine::Ray& bullet : mBullets) {
            // The ray covers the step ahead, and the sphere finds walls touching the bullet where
            // it is. The sphere is tested only when the ray hits nothing.
            const bool hits = engine::Raycast(bullet.origin, bullet.direction, BULLET_STEP, mMap) ||
                              !engine::OverlapSphere(bullet.origin, PROBE_RADIUS, mMap).empty();
            // A bullet that hits is replaced at once, so the load stays the same in every frame:
            // 200 bullets for 50 agents.
            bullet = hits ? NewBullet() : engine::Ray{bullet.PointAt(BULLET_STEP), bullet.direction};
        }
        // A fixed step, so a slow machine simulates the same game time as a fast one.
        engine::World::Current().RunFrame(engine::Time::STEP);
    }

private:
    // Flattening a point of the unit sphere keeps it within radius 1, so the result lies at most
    // 135 from the origin, on the ground.
    Vector3 Anywhere() { return engine::WithY(mRandom.InsideUnitSphere(), 0.f) * FIELD_RADIUS; }
    // Braces evaluate from left to right, so the origin draws from the random stream before the
    // direction; with parentheses that order would be open.
    engine::Ray NewBullet() { return {Anywhere() + CHEST, Anywhere()}; }

    const engine::LayerMask mMap = engine::LayerMask::Of(engine::Layer::Named("StaticMap"));
    engine::RandomStream mRandom;
    Ref<engine::SceneObject> mHero;
    std::vector<Ref<engine::NavigationAgent>> mAgents;
    std::vector<engine::Ray> mBullets;
};

std::vector<float> TimeChase(const Trial& trial, int agents) {
    Studio studio(trial.options);
    studio.Spawn(AreaText());
    Chase chase(studio, agents);
    return SortedTimes(trial.Count(FRAMES), [&] { chase.RunFrame(); });
}

const Benchmark CHASE("chase", [](const Trial& trial) {
    const std::vector<float> times = TimeChase(trial, AGENTS);
    PrintFigure("chase_ms", Median(times));
    // The times are sorted, so 3000 frames give index 2970. A quick run of 3 gives index 2, the
    // slowest.
    PrintFigure("chase_p99_ms", times[times.size() * 99 / 100]);
    // A new studio with 200 agents and 800 bullets; nothing carries over from the first chase.
    PrintFigure("chase_4x_ms", Median(TimeChase(trial, 4 * AGENTS)));
});

// The same field, empty: making its bodies and its mesh, making its scenery, and drawing that.
const Benchmark SCENERY("scenery", [](const Trial& trial) {
    Studio studio(trial.options);
    studio.Spawn("{position: [90, 240, 0], rotation: [55, 0, 0], Camera: {main: true, fieldOfView: 45}}");
    engine::Offscreen screen(engine::Renderer::Edges::SmoothIfAffordable);
    // Drawn before the field exists, so that the cost of the very first picture does not fall into
    // the figures below.
    screen.Draw();

    PrintFigure("scenery_bake_ms", SortedTimes(1, [&] { studio.Spawn(AreaText()); }).front());
    // Must directly follow the spawn: any draw in between would take over the work that only the
    // field's first picture has.
    PrintFigure("scenery_first_draw_ms", SortedTimes(1, [&] { screen.Draw(); }).front());
    PrintFigure("scenery_draw_ms", Median(SortedTimes(trial.Count(DRAWN_FRAMES), [&] { screen.Draw(); })));
    // The timed draws drop their counts, so one more is made to get them.
    const engine::DrawCounts counts = screen.Draw();
    PrintFigure("scenery_draw_calls", counts.draws);
    PrintFigure("scenery_triangles", counts.triangles);
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
