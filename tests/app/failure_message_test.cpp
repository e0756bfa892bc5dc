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

TEST_F(FailureMessage, AFailedStartIsAlsoShownInABoxWhereThereIsADisplay) {
    WriteFile(Folder() / "typo.yaml", "network:\n  reachable: maybe");
    WriteFile(Folder() / "answer.sh", ANSWER_THE_BOX);

    const Outcome outcome = Shell(XvfbRun() + "timeout 120 sh answer.sh");
    EXPECT_EQ(outcome.status, 1) << outcome.log;
    EXPECT_THAT(outcome.log, testing::HasSubstr("typo.yaml:2: 'reachable' takes true or false"));
}

}  // namespace
