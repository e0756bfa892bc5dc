#include "engine/platform/message_box.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr std::size_t LINE_LENGTH = 64;  // characters; the system's box does not wrap
constexpr useconds_t POLL_MICROSECONDS = 50'000;

std::string Wrapped(const std::string& text) {
    std::string wrapped;
    std::size_t lineStart = 0;
    for (const std::string& word : Split(text, ' ')) {
        if (wrapped.size() > lineStart && wrapped.size() - lineStart + word.size() >= LINE_LENGTH) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (!wrapped.empty()) {
            wrapped += ' ';
        }
        wrapped += word;
    }
    return wrapped;
}

// The box may show itself from a child process of its own, which is in the same group.
void EndTheWholeBox(int) {
    kill(0, SIGKILL);
}

[[noreturn]] void RunBox(pid_t game, const std::string& title, const std::string& text) {
    setpgid(0, 0);
    std::signal(SIGHUP, EndTheWholeBox);
    prctl(PR_SET_PDEATHSIG, SIGHUP);
    if (getppid() != game) _exit(0);
    // The save's lock above all: another launch must not be refused because of a box that outlived its game.
    close_range(STDERR_FILENO + 1, ~0U, 0);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr);
    _exit(0);
}

}  // namespace

void ShowMessageBox(const std::string& title, const std::string& text, const std::function<bool()>& isGivenUp) {
    const std::string wrapped = Wrapped(text);
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box == 0) RunBox(game, title, wrapped);
    if (box < 0) return;
    for (;;) {
        const pid_t ended = waitpid(box, nullptr, WNOHANG);
        if (ended == box || (ended < 0 && errno != EINTR)) return;
        if (isGivenUp && isGivenUp()) {
            kill(-box, SIGKILL);
            kill(box, SIGKILL);  // in case it had no time to make its group
            waitpid(box, nullptr, 0);
            return;
        }
        usleep(POLL_MICROSECONDS);
    }
}

}  // namespace engine
