// The game as a player meets it: its launch, its areas, its busiest fight and its save.

#include <limits>

#include "bench/benchmark.h"
#include "bench/child_process.h"
#include "core/flow/load_scene_manager.h"
#include "drive/command.h"
#include "drive/levels.h"
#include "engine/base/text.h"
#include "engine/platform/installation.h"
#include "engine/render/offscreen.h"
#include "engine/scene/scene.h"

namespace Zorvan3D::inline Tools {
namespace {

using Scenes = Zorvan3D_LoadSceneManager;

constexpr int LAUNCHES = 5;
constexpr int MAPS = 5;
// Of the areas that draw the most on their first frame, so many are fought in, for so long.
constexpr int FIGHTS = 3;
constexpr float FIGHT_SECONDS = 12.f;
constexpr int FRAMES_BETWEEN_LOOKS = 6;
constexpr int DRAWS_A_LOOK = 15;
constexpr int STORED_KEYS = 5000;
constexpr int COMMITS = 2000;
// Each area is loaded this often, and its quickest load counts, so that a busy moment of the machine is not taken for
// a slow area.
constexpr int LOADS_AN_AREA = 2;

void Obey(Driver& driver, const std::string& line) {
    Command::Run(driver, Words(line));
}

struct Area {
    const Mode* mode;
    Zorvan3D_SceneInfo position;
    engine::DrawCounts firstFrame;
};

std::vector<Area> AllAreas(bool isQuick) {
    std::vector<Area> areas;
    for (const Mode& mode : Modes()) {
        for (int map = 0; map < MAPS; ++map) {
            for (int level = 0;; ++level) {
                Zorvan3D_SceneInfo first;
                first.SetMapIndex(map);
                first.SetLevelIndex(level);
                if (!engine::CurrentContent().HasScene(mode.sceneOf(first))) break;
                Zorvan3D_SceneInfo position = StartOfLevel(mode, map, level);
                for (int area = 0; area < position.MaxAreaForThisLevel(); ++area) {
                    position.SetCurrentArea(area);
                    areas.push_back({&mode, position, {}});
                }
                if (isQuick) return areas;
            }
        }
    }
    return areas;
}

// As the gate brings the hero into the next area: the position is the game's, and the scene replaces this one at the
// end of the frame.
float LoadAndDraw(Driver& driver, engine::Offscreen& screen, Area& area) {
    Zorvan3D_GameManager& game = *Zorvan3D_GameManager::Instance;
    game.SetPlayingGameMode(area.mode->mode);
    (game.*area.mode->place)(area.position);
    const std::string scene = area.mode->sceneOf(area.position);
    return SortedTimes(1,
                       [&] {
                           Scenes::LoadScene(scene);
                           driver.RunFrame();
                           if (engine::ActiveSceneName() != scene) engine::Fail("the area did not come: " + scene);
                           area.firstFrame = screen.Draw();
                       })
        .front();
}

struct Look {
    float drawMilliseconds = 0.f;
    engine::DrawCounts counts;
};

// The bot fights in the area, and the frame that draws the most triangles is drawn again and timed.
Look Busiest(const Trial& trial, Driver& driver, engine::Offscreen& screen, Area& area) {
    LoadAndDraw(driver, screen, area);
    Look busiest;
    int frame = 0;
    PlayUntil(driver, trial.isQuick ? 1.f : FIGHT_SECONDS, [&] {
        if (++frame % FRAMES_BETWEEN_LOOKS != 0) return false;
        const engine::DrawCounts counts = screen.Draw();
        if (counts.triangles <= busiest.counts.triangles) return false;
        busiest = {Median(SortedTimes(trial.Count(DRAWS_A_LOOK), [&] { screen.Draw(); })), counts};
        return false;
    });
    return busiest;
}

const Benchmark AREAS("areas", [](const Trial& trial) {
    Driver driver(trial.options, {});
    Obey(driver, "skip-tutorials");
    Obey(driver, "start normal 0 0");
    // Drawn as the window draws, which smooths no edges on a software rasteriser. The window has drawn the home
    // screen and the loading screen by then.
    engine::Offscreen screen(engine::Renderer::Edges::SmoothIfAffordable);
    screen.Draw();

    std::vector<Area> areas = AllAreas(trial.isQuick);
    float slowest = 0.f;
    for (Area& area : areas) {
        float quickest = std::numeric_limits<float>::max();
        for (int i = 0; i < LOADS_AN_AREA; ++i) quickest = std::min(quickest, LoadAndDraw(driver, screen, area));
        slowest = std::max(slowest, quickest);
    }
    PrintFigure("area_load_ms", slowest);

    std::ranges::sort(areas, std::greater{}, [](const Area& area) { return area.firstFrame.triangles; });
    Look busiest;
    for (std::size_t i = 0; i < std::min<std::size_t>(FIGHTS, areas.size()); ++i) {
        const Look look = Busiest(trial, driver, screen, areas[i]);
        if (look.counts.triangles > busiest.counts.triangles) busiest = look;
    }
    PrintFigure("draw_ms", busiest.drawMilliseconds);
    PrintFigure("draw_calls", static_cast<float>(busiest.counts.draws));
    PrintFigure("triangles", static_cast<float>(busiest.counts.triangles));
    PrintFigure("peak_mb", PeakResidentMegabytes());
    driver.Close();
});

// From the start of a process to its first picture.
const Benchmark LAUNCH("launch", [](const Trial& trial) {
    std::vector<float> times;
    for (int i = 0; i < trial.Count(LAUNCHES); ++i) {
        const ChildRun run = RunChild(trial.options, {"bench", "--first-picture"}, "", ChildOutput::Read);
        if (run.lines.empty()) engine::Fail("the game drew nothing");
        times.push_back(run.lines.front().milliseconds);
    }
    std::ranges::sort(times);
    PrintFigure("launch_ms", Median(times));
});

const Benchmark FLUSH("flush", [](const Trial& trial) {
    const engine::TemporaryFolder folder;
    engine::PreferenceStore store(folder.Path());
    for (int key = 0; key < STORED_KEYS; ++key) store.SetInt(engine::Format("key {}", key), key);
    store.Commit();
    int value = 0;
    const auto commit = [&] {
        store.SetInt("key 1234", ++value);
        store.Commit();
    };
    PrintFigure("flush_ms", Median(SortedTimes(trial.Count(COMMITS), commit)));
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
