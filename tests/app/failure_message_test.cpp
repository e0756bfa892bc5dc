#include <gmock/gmock.h>

#include "support/files.h"
#include "support/program.h"

namespace {

using FailureMessage = ProgramTest;

// The box is found by its title and answered with the key that closes it; the game then ends as it would without one.
// Its title is UTF-8, which only xwininfo finds.
constexpr const char* ANSWER_THE_BOX = R"sh(
SDL_VIDEODRIVER=x11 zorvan --settings typo.yaml & game=$!
for i in $(seq 300); do
    box=$(xwininfo -root -tree | awk '/"Zorvan3D could not start"/ {print $1; exit}')
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || { kill $game; echo 'no message box' >&2; exit 2; }
xdotool key --window "$box" Return 2>/dev/null
wait $game
)sh";

// A game that could not start is asked to quit while its box is up: the box goes, unanswered, and the game ends.
constexpr const char* ASK_TO_QUIT = R"sh(
box() { xwininfo -root -tree | grep -q '"Zorvan3D could not start"'; }
SDL_VIDEODRIVER=x11 zorvan --settings typo.yaml & game=$!
for i in $(seq 300); do box && break; sleep 0.1; done
box || { kill -KILL $game; echo 'no message box' >&2; exit 2; }
kill -TERM $game
for i in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
kill -0 $game 2>/dev/null && { kill -KILL $game; echo 'the game outlived the request to quit' >&2; exit 3; }
for i in $(seq 100); do box || exit 0; sleep 0.1; done
echo 'the box outlived its game' >&2; exit 4
)sh";

TEST_F(FailureMessage, AFailedStartIsAlsoShownInABoxWhereThereIsADisplay) {
    WriteFile(Folder() / "typo.yaml", "network:\n  reachable: maybe");
    WriteFile(Folder() / "answer.sh", ANSWER_THE_BOX);

    const Outcome outcome = Shell(XvfbRun() + "timeout 120 sh answer.sh");
    EXPECT_EQ(outcome.status, 1) << outcome.log;
    EXPECT_THAT(outcome.log, testing::HasSubstr("typo.yaml:2: 'reachable' takes true or false"));

    WriteFile(Folder() / "quit.sh", ASK_TO_QUIT);
    const Outcome asked = Shell(XvfbRun() + "timeout 120 sh quit.sh");
    EXPECT_EQ(asked.status, 0) << asked.log;
}

}  // namespace
