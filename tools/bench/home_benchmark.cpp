// The home screen as a player meets it between levels: its pages drawn, and the way back to it from a won level.

#include "bench/benchmark.h"
#include "drive/command.h"
#include "drive/levels.h"
#include "engine/render/offscreen.h"
#include "engine/scene/scene.h"

namespace Zorvan3D::inline Tools {
namespace {

constexpr std::string_view HOME_SCENE = "HomeScreen";
// Every page is open from this much experience on.
constexpr std::string_view OPEN_PAGES[] = {
    "store unlock_state_for_new_chapter int 63092857",
    "store state_effect_unlocked_event_ui int 1",
    "store user_exp protected 400",
};
struct Page {
    std::string_view tab;
    std::string_view page;
};
constexpr Page PAGES[] = {
    {"Tabs/Shop", "ShopPage"},
    {"Tabs/Inventory", "InventoryPage"},
    {"Tabs/Battle", "MainPage"},
    {"Tabs/Events", "EventPage"},
};
// Long enough for a page's slide and its previews' first turns to end.
constexpr float SETTLE_SECONDS = 1.5f;
constexpr int DRAWS_A_PAGE = 30;
constexpr float LEVEL_SECONDS = 300.f;
// While the level is played, so that what it shows has been drawn without drawing all of it.
constexpr int FRAMES_BETWEEN_DRAWS = 6;
constexpr float CLAIM_WAIT_SECONDS = 8.f;
// The way home may show a loading screen for a while; past this many frames it is stuck.
constexpr int MOST_FRAMES_HOME = 2000;

void Obey(Driver& driver, std::string_view line) {
    Command::Run(driver, Words(line));
}

bool IsShown(Driver& driver, std::string_view target) {
    return std::get<std::string>(Query::Run(driver, Words(engine::Format("shown {}", target)))) == "true";
}

// The median draw of the slowest page, each drawn as the window would, once it has settled. A tab tapped in the home
// screen's first moments does nothing, so each page is seen to be the one on the screen before it counts.
float HeaviestPageMilliseconds(const Trial& trial, Driver& driver, engine::Offscreen& screen) {
    float heaviest = 0.f;
    driver.WaitUntil(SETTLE_SECONDS, [] { return false; });
    for (const auto& [tab, page] : PAGES) {
        Obey(driver, engine::Format("tap {}", tab));
        driver.WaitUntil(SETTLE_SECONDS, [] { return false; });
        if (!IsShown(driver, page)) engine::Fail(engine::Format("{} does not bring up {}", tab, page));
        screen.Draw();
        heaviest = std::max(heaviest, Median(SortedTimes(trial.Count(DRAWS_A_PAGE), [&] { screen.Draw(); })));
    }
    return heaviest;
}

// From the frame that takes the tap on Claim to the first finished picture of the home screen, with every frame in
// between drawn as the window would draw it. The popup has been on the screen for a while by then.
float WayHomeMilliseconds(Driver& driver, engine::Offscreen& screen) {
    const auto isClaimShown = [&] {
        screen.Draw();
        return IsShown(driver, "Claim");
    };
    if (!driver.WaitUntil(CLAIM_WAIT_SECONDS, isClaimShown)) engine::Fail("the result popup offers no Claim");
    return SortedTimes(1,
                       [&] {
                           Obey(driver, "tap Claim");
                           screen.Draw();
                           for (int frame = 0; engine::ActiveSceneName() != HOME_SCENE; ++frame) {
                               if (frame == MOST_FRAMES_HOME) engine::Fail("the home screen did not come");
                               driver.RunFrame();
                               screen.Draw();
                           }
                       })
        .front();
}

const Benchmark HOME("home", [](const Trial& trial) {
    Driver driver(trial.options, {});
    Obey(driver, "skip-tutorials");
    for (const std::string_view line : OPEN_PAGES) Obey(driver, line);
    // Drawn as the window draws, which smooths no edges on a software rasteriser. The player saw the home screen
    // before the level, and the window drew the level all along.
    engine::Offscreen screen(engine::Renderer::Edges::SmoothIfAffordable);
    Obey(driver, "until 30 scene HomeScreen");
    screen.Draw();
    Obey(driver, "start normal 0 0");
    int frame = 0;
    PlayUntil(driver, LEVEL_SECONDS, [&] {
        if (++frame % FRAMES_BETWEEN_DRAWS == 0) screen.Draw();
        return IsShown(driver, "Claim");
    });
    PrintFigure("home_load_ms", WayHomeMilliseconds(driver, screen));
    PrintFigure("home_draw_ms", HeaviestPageMilliseconds(trial, driver, screen));
    driver.Close();
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
