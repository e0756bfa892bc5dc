/*
 * Starts this same executable as a child, feeds its standard input and, if asked, collects its
 * output line by line with arrival times. The order of closing pipe ends carries the whole
 * exchange: each side sees the end of a stream only once no process holds its writing end. The
 * child is waited for last, which also yields its peak memory.
 */
#include "bench/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <utility>

#include "bench/benchmark.h"
#include "engine/base/failure.h"
#include "engine/base/text.h"

extern char** environ;

namespace Zorvan3D::inline Tools {
namespace {

std::vector<std::string> SharedArguments(const Options& options) {
    std::vector<std::string> arguments;
    const auto add = [&](const char* option, const std::filesystem::path& path) {
        // Unset paths are left out, so the child falls back on its own defaults for them.
        if (!path.empty()) arguments.insert(arguments.end(), {option, path.string()});
    };
    add("--content-dir", options.contentFolder);
    add("--overlay", options.overlayFolder);
    add("--settings", options.settingsFile);
    if (options.screenSize) {
        arguments.insert(arguments.end(),
                         {"--size", engine::Format("{}x{}", options.screenSize->x, options.screenSize->y)});
    }
    return arguments;
}

struct Pipe {
    Pipe() {
        // Close-on-exec keeps the original descriptors out of the child; the copies made by dup2
        // do not carry the flag and survive. Otherwise the child would hold the writing end of its
        // own input and never see it end.
        if (pipe2(ends.data(), O_CLOEXEC) != 0) engine::Fail("cannot make a pipe");
    }
    ~Pipe() {
        CloseReading();
        CloseWriting();
    }
    void CloseReading() { Close(ends[0]); }
    void CloseWriting() { Close(ends[1]); }
    static void Close(int& end) {
        // Leaves -1 behind, so the destructor can close again what was already closed without
        // hitting a descriptor reused since.
        if (end >= 0) close(std::exchange(end, -1));
    }

    std::array<int, 2> ends{-1, -1};
};

void Send(Pipe& pipe, const std::string& input) {
    for (std::size_t sent = 0; sent < input.size();) {
        // A pipe may accept just part of the data, so each round goes on from what was sent.
        const ssize_t count = write(pipe.ends[1], input.data() + sent, input.size() - sent);
        if (count <= 0) break;
        sent += static_cast<std::size_t>(count);
    }
    // Tells the child that its input is over, even when the input is empty.
    pipe.CloseWriting();
}

}  // namespace

ChildRun RunChild(const Options& options, const std::vector<std::string>& arguments, const std::string& input,
                  ChildOutput output) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> words{program};
    for (const std::vector<std::string>& part : {SharedArguments(options), arguments}) {
        words.insert(words.end(), part.begin(), part.end());
    }
    std::vector<char*> argv;
    // These point into the strings of words, which must not change or go away before the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    Pipe in;
    Pipe out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.ends[0], STDIN_FILENO);
    if (output == ChildOutput::Read) posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) engine::Fail("cannot start " + program);
    in.CloseReading();
    // As long as we held this end ourselves, the read below would never report the end of the
    // output.
    out.CloseWriting();
    Send(in, input);

    ChildRun run;
    std::string pending;
    std::array<char, 4096> buffer{};
    for (ssize_t count; output == ChildOutput::Read && (count = read(out.ends[0], buffer.data(), buffer.size())) > 0;) {
        // Taken once for each read, so lines that arrive together share one time.
        const float milliseconds =
            std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
        pending.append(buffer.data(), static_cast<std::size_t>(count));
        // What follows the last newline waits for the next read: "dra" and then "wn\n" give one
        // line, "drawn", timed by the second read.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            run.lines.push_back({pending.substr(0, end), milliseconds});
        }
    }

    int status = 0;
    rusage usage{};
    // A child killed by a signal counts as failed, just like one with a nonzero exit code.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        engine::Fail(engine::Format("{} did not end well", engine::Join(arguments, " ")));
    }
    run.peakMegabytes = static_cast<float>(usage.ru_maxrss) / KILOBYTES_A_MEGABYTE;
    return run;
}

}  // namespace Zorvan3D::inline Tools
