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

TEST_F(RealWindow, AButtonAnswersARealMouseClick) {
    const std::filesystem::path content = Folder() / "content";
    for (const char* source : {"content", "tests/fixtures/playground"}) {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(engine::InstallationFolder() / source, content, recursive | overwrite_existing);
    }
    WriteFile(content / "scenes/LoadingHomeScreen.yaml", ReadFile(content / "scenes/Kit.yaml"));
    WriteFile(Folder() / "press_play.sh", PRESS_PLAY);

    const Outcome outcome = Shell("xvfb-run -a -s '-screen 0 800x960x24 -fbdir .' sh press_play.sh");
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
