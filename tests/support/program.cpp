#include "support/program.h"

#include <sys/wait.h>

#include "engine/base/text.h"
#include "support/files.h"

ProgramTest::Outcome ProgramTest::Shell(const std::string& command, const std::string& input) const {
    const engine::TemporaryFolder streams;
    WriteFile(streams.Path() / "in", input);
    const std::string text = engine::Format(
        "cd '{0}'; export XDG_DATA_HOME='{0}' PATH='{1}':\"$PATH\" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null\n"
        "exec <'{2}/in' >'{2}/out' 2>'{2}/log'\n{3}",
        Folder(), std::filesystem::canonical("/proc/self/exe").parent_path(), streams.Path(), command);
    const int status = std::system(text.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(streams.Path() / "out"),
            ReadFile(streams.Path() / "log")};
}

// On a display, a sanitized game shares its process with the display driver's threads, and the leak check at its exit
// has been seen to crash among them in the checker itself ("Tracer caught signal 11"), failing a game that had quit
// cleanly. So a game on a display is not checked for leaks; the same code is, in every test that runs it headless.
// The server is not reset when its last client leaves: the scripts look at the screen with short-lived clients
// (xwininfo, xdotool) beside the game, and a client that connects while the server resets is dropped, so that a game
// starting then found no display ("x11 not available") and a look at the windows lost its connection.
std::string ProgramTest::XvfbRun(const std::string& serverArguments) {
    return engine::Format(
        "on_display() {{ rm -f .display; "
        "Xvfb -displayfd 3 -nolisten tcp -noreset {0} 3>.display 2>/dev/null & server=$!; "
        "while [ ! -s .display ] && kill -0 $server 2>/dev/null; do sleep 0.05; done; "
        "DISPLAY=:$(cat .display) ASAN_OPTIONS=\"${{ASAN_OPTIONS:+$ASAN_OPTIONS:}}detect_leaks=0\" \"$@\"; "
        "status=$?; kill $server; wait $server 2>/dev/null; return $status; }}; "
        "on_display ",
        serverArguments);
}

ProgramTest::Outcome ProgramTest::Drive(const std::string& script, const std::string& options) const {
    return Shell("zorvan-dev drive " + options, script);
}
