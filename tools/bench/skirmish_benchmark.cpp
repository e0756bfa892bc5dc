#include <ctime>

#include "bench/benchmark.h"
#include "core/utils/object_pooling.h"
#include "enemies/base/base_enemy.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/scene/time.h"
#include "gallery/studio.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "match/projectiles/normal_bullet.h"

namespace Zorvan3D::inline Tools {

namespace {

constexpr int FRAMES = 3000;
constexpr int SETTLING_FRAMES = 200;
constexpr int GUNMEN = 50;
constexpr int BULLETS_PER_GUNMAN = 4;
constexpr float BULLET_SPEED = 70.f;
constexpr float BULLET_HEIGHT = 10.f;
constexpr int ENDLESS_HEALTH = 1'000'000'000;

// 30 by 50 cells, with 6 by 10 blocks of wall. The hero runs up and down the free lane in the middle.
constexpr int COLUMNS = 30;
constexpr int ROWS = 50;
constexpr int BLOCK_EVERY = 5;
constexpr engine::Vector3 HALF_SIZE{140.f, 0.f, 240.f};
constexpr int FRAMES_A_LENGTH = 400;
constexpr float FLOOR_SEARCH_DISTANCE = 20.f;
constexpr float LANE_HALF_LENGTH = 100.f;

std::string Arena() {
    std::string arena = "extends: areas/base\ntheme: desert\nlegend: {}\nmap: |\n";
    const auto isBlock = [](int cell) { return cell % BLOCK_EVERY == BLOCK_EVERY / 2; };
    for (int row = 0; row < ROWS; ++row) {
        arena += "  ";
        for (int column = 0; column < COLUMNS; ++column) arena += isBlock(row) && isBlock(column) ? '#' : '.';
        arena += '\n';
    }
    return arena;
}

engine::Vector3 AnywhereOnTheFloor() {
    const auto side = [] { return engine::Random().Range(-1.f, 1.f); };
    return engine::NearestMeshPoint(HALF_SIZE * engine::Vector3{side(), 0.f, side()}, FLOOR_SEARCH_DISTANCE).value();
}

// Gunmen after a hero who cannot die, under a steady hail of stray bullets.
class Skirmish {
public:
    Skirmish(const Options& options, int gunmen) : mStudio(options) {
        mStudio.Spawn(Arena());
        mStudio.Spawn("{position: [0, 230, -161], rotation: [55, 0, 0], Camera: {main: true, fieldOfView: 45}}");
        mStudio.Spawn("extends: match/enemies_manager");
        mStudio.Spawn("extends: match/effect_manager");
        // The hub starts the match with the managers that an area is entered with.
        mStudio.Spawn("children: {Run: managers/all, Game: managers/game}");
        mHub = mStudio.Spawn("extends: match/staged_hub")->GetComponent<Zorvan3D_GameplayManager>();
        mHero = mStudio.Spawn("extends: heroes/kestrel")->GetComponent<Zorvan3D_BaseHero>();
        Settle();
        mHero->BonusMaxHP(ENDLESS_HEALTH);
        mHub->SetIsCompletedForWaitCutScene(true);
        mHub->SetHeroHasMoved(true);

        const auto gunman = mStudio.Spawn("{extends: enemies/pistol, active: false}");
        for (int i = 0; i < gunmen; ++i)
            engine::Instantiate(gunman, {.position = AnywhereOnTheFloor()})->SetActive(true);
        const auto bullet = mStudio.Spawn("{extends: projectiles/enemy_bullet, active: false}");
        Zorvan3D_ObjectPooling::Init(bullet, gunmen * BULLETS_PER_GUNMAN, mBullets);
        RunFrame();
        for (const auto& enemy : engine::FindAll<Zorvan3D_BaseEnemy>())
            enemy->SetupToChaseTargetIfTeammateBeingAttacked();
        Settle();
    }

    void RunFrame() {
        const bool isHeadingUp = (mFrame++ + FRAMES_A_LENGTH / 2) / FRAMES_A_LENGTH % 2 == 0;
        mHub->ChangeHeroSpeed(1.f);
        mHub->UpdateHeroMovementDirection({0.f, isHeadingUp ? 1.f : -1.f});
        for (const auto& bullet : mBullets) {
            if (!bullet->Object().IsActive()) Launch(*bullet);
        }
        engine::World::Current().RunFrame(engine::Time::STEP);
        KeepHeroOnTheLane();
    }

private:
    // Enemies are kinematic, and a crowd of them shoves the hero anywhere, through walls too. Left alone, he ends up
    // inside a wall or off the floor with every gunman piled up round him, and the benchmark would time that pile-up
    // instead of the chase.
    void KeepHeroOnTheLane() {
        const engine::Vector3 at = mHero->Object().Position();
        const engine::Vector3 lane{0.f, at.y, engine::Clamp(at.z, -LANE_HALF_LENGTH, LANE_HALF_LENGTH)};
        if (at != lane) mHero->Object().SetPosition(lane);
    }

    void Settle() {
        for (int i = 0; i < SETTLING_FRAMES; ++i) RunFrame();
    }

    static void Launch(Zorvan3D_NormalBullet& bullet) {
        bullet.Object().SetPosition(engine::WithY(AnywhereOnTheFloor(), BULLET_HEIGHT));
        bullet.Object().SetActive(true);
        bullet.ActivateNowWithMovementDirection({}, engine::WithY(engine::Random().OnUnitSphere(), 0.f), BULLET_SPEED);
    }

    Studio mStudio;
    engine::Ref<Zorvan3D_GameplayManager> mHub;
    engine::Ref<Zorvan3D_BaseHero> mHero;
    Pool<Zorvan3D_NormalBullet> mBullets;
    int mFrame = 0;
};

float ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<float>(time.tv_sec) * 1e3f + static_cast<float>(time.tv_nsec) * 1e-6f;
}

// The mean processor time is the figure to trust on a busy machine.
void Measure(const Trial& trial, const std::string& name, int gunmen) {
    Skirmish skirmish(trial.options, gunmen);
    const int frames = trial.Count(FRAMES);
    const float start = ThreadMilliseconds();
    const std::vector<float> times = SortedTimes(frames, [&] { skirmish.RunFrame(); });
    PrintFigure(name + "_cpu_ms", (ThreadMilliseconds() - start) / static_cast<float>(frames));
    PrintFigure(name + "_ms", Median(times));
    PrintFigure(name + "_p99_ms", times[times.size() * 99 / 100]);
}

// Each size in a process of its own, so that the larger ones do not build on a heap that the smaller left in pieces.
const Benchmark SKIRMISH("skirmish", [](const Trial& trial) { Measure(trial, "skirmish", GUNMEN); });
const Benchmark SKIRMISH_4X("skirmish_4x", [](const Trial& trial) { Measure(trial, "skirmish_4x", 4 * GUNMEN); });
const Benchmark SKIRMISH_16X("skirmish_16x", [](const Trial& trial) { Measure(trial, "skirmish_16x", 16 * GUNMEN); });

}  // namespace

}  // namespace Zorvan3D::inline Tools
