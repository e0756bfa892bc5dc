#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "support/files.h"
#include "support/program.h"

namespace {

using testing::HasSubstr;
using RealWindow = ProgramTest;

// The game fills a virtual display that is too wide for it, so the click also has to get past the side bars. The
// display keeps its pixels at the end of a file, four bytes each.
constexpr const char* PRESS_PLAY = R"sh(
pixel() { od -An -tx1 -N3 -j $(($(stat -c%s Xvfb_screen0) - (960 - $2) * 3200 + $1 * 4)) Xvfb_screen0 | tr -d ' '; }
await() { for i in $(seq 600); do eval "$1" && return; sleep 0.1; done; echo "never saw: $1" >&2; exit 1; }
SDL_VIDEODRIVER=x11 zorvan --content-dir content --size 800x960 & game=$!
trap 'kill $game' EXIT

await '[ $(pixel 190 816) != 000000 ]'
resting=$(pixel 190 816)
xdotool mousemove 190 816 mousedown 1
await '[ $(pixel 190 816) != $resting ]'
xdotool mouseup 1
await '[ $(pixel 190 816) = $resting ]'
[ $(pixel 125 100) != $(pixel 135 100) ] && [ $(pixel 125 100) = $(pixel 675 100) ] || exit 2

trap - EXIT
kill $game
wait $game
)sh";

// The boot scene is a corridor, so that pushing up and standing by turns wins it at any frame rate.
constexpr const char* CORRIDOR = R"(
extends: [managers/all, match/area]
theme: desert
legend: {k: enemies/knife}
map: |
  #,G,#
  ##.##
  ##k##
  ##.##
  ##.##
  ##.##
  ##.##
  ##H##
  #####
)";

constexpr const char* FIGHT = R"sh(
echo skip-tutorials | zorvan-dev drive --save-dir save
SDL_VIDEODRIVER=x11 zorvan --content-dir content --save-dir save --size 270x480 &
game=$!
for i in $(seq 100); do
    xdotool mousemove 135 300 mousedown 1 sleep 0.2 mousemove 135 270 sleep 0.6 mouseup 1 sleep 0.7
    grep -qsa current_level_index save/save.db* && break
done
kill $game
wait $game && echo 'expect stored current_map_index 1' | zorvan-dev drive --save-dir save
)sh";

TEST_F(RealWindow, AFightIsWonAndLeftWithTheMouse) {
    const std::filesystem::path content = Folder() / "content";
    std::filesystem::copy(engine::InstallationFolder() / "content", content, std::filesystem::copy_options::recursive);
    WriteFile(content / "scenes/LoadingHomeScreen.yaml", CORRIDOR);
    // A game whose boot scene leads nowhere is refused, unless it has no match to load either: a test's.
    std::filesystem::remove(content / "scenes/LoadingGameplay.yaml");
    WriteFile(Folder() / "fight.sh", FIGHT);

    const Outcome outcome = Shell(XvfbRun("-screen 0 270x480x24") + "sh fight.sh");
    EXPECT_EQ(outcome.status, 0) << outcome.output << outcome.log;
}

TEST_F(RealWindow, AButtonAnswersARealMouseClick) {
    const std::filesystem::path content = Folder() / "content";
    for (const char* source : {"content", "tests/fixtures/playground"}) {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(engine::InstallationFolder() / source, content, recursive | overwrite_existing);
    }
    // As the shipped boot scene does, it brings the managers of the run, whose sounds the buttons play.
    WriteFile(content / "scenes/LoadingHomeScreen.yaml",
              "extends: managers/all\n" + ReadFile(content / "scenes/Kit.yaml"));
    std::filesystem::remove(content / "scenes/LoadingGameplay.yaml");
    WriteFile(Folder() / "press_play.sh", PRESS_PLAY);

    const Outcome outcome = Shell(XvfbRun("-screen 0 800x960x24 -fbdir .") + "sh press_play.sh");
    EXPECT_EQ(outcome.status, 0) << outcome.output << outcome.log;
}

// The message of a damaged save is up when the game is killed, and then when it is asked to quit. Unlike the game's
// window, the box has no class.
constexpr const char* KILLED_UNDER_A_MESSAGE = R"sh(
await() { for i in $(seq 300); do eval "$1" && return; sleep 0.1; done; echo "never saw: $1" >&2; exit 1; }
mkdir save && echo damaged > save/save.db
SDL_VIDEODRIVER=x11 zorvan --save-dir save & game=$!
box() { xwininfo -root -tree | grep -q '"Zorvan3D": ()'; }
await box
kill -KILL $game
await '! box'
echo 'expect scene LoadingHomeScreen' | zorvan-dev drive --save-dir save

echo damaged > save/save.db
SDL_VIDEODRIVER=x11 zorvan --save-dir save & game=$!
await box
kill -TERM $game
await '! box'
wait $game || exit 2
)sh";

TEST_F(RealWindow, AMessageDiesWithItsGameAndFreesTheSave) {
    WriteFile(Folder() / "killed.sh", KILLED_UNDER_A_MESSAGE);
    const Outcome outcome = Shell(XvfbRun("-screen 0 540x960x24") + "sh killed.sh");
    EXPECT_EQ(outcome.status, 0) << outcome.output << outcome.log;
}

TEST_F(RealWindow, WithoutADisplayOrOpenGlTheGameSaysSo) {
    const std::pair<const char*, const char*> cases[] = {
        {"-u SDL_VIDEODRIVER -u DISPLAY WAYLAND_DISPLAY=absent", "there is no display"},
        {"SDL_VIDEODRIVER=dummy", "OpenGL ES 3.0 is not available"},
    };
    for (const auto& [environment, message] : cases) {
        const Outcome outcome = Shell(engine::Format("env {} timeout 60 zorvan", environment));
        EXPECT_EQ(outcome.status, 1) << environment;
        EXPECT_THAT(outcome.log, HasSubstr(message));
    }
}

}  // namespace
