/*
 * Provides the bench subcommand and the helpers that time calls and print figures. Without
 * options, the command walks the registered benchmarks and starts this program again for each,
 * naming it with --only; the child then takes the branch that runs a single benchmark in place.
 * Figures go to standard output, which such a child shares with its parent.
 */
#include "bench/benchmark.h"

#include <sys/resource.h>

#include <chrono>
#include <iostream>
#include <optional>

#include "bench/child_process.h"
#include "drive/driver.h"
#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "engine/render/offscreen.h"
#include "subcommand.h"

namespace Zorvan3D::inline Tools {
namespace {

// Drawn as the window would draw it, with no smoothed edges on a software rasteriser, though nobody waits for it to be
// shown. Its context opens while the content loads, as the window's does.
void DrawFirstPicture(const Options& options) {
    // Empty until the driver calls back, because the screen is opened while loading is under way.
    // Declared before the driver, so it is destroyed after it.
    std::optional<engine::Offscreen> screen;
    Driver driver(options, {}, [&] { screen.emplace(engine::Renderer::Edges::SmoothIfAffordable); });
    driver.Boot();
    screen->Draw();
    // The flush matters: a parent times the launch by this line's arrival, and without it the line
    // could wait until the process closes.
    std::cout << "drawn" << std::endl;
    driver.Close();
}

struct BenchTask {
    void AddTo(engine::CommandLine& commandLine) {
        commandLine.Add("--only", "NAME", "Just this benchmark, in this process", only);
        commandLine.AddFlag("--quick", "A few repeats of everything, to see that it runs", isQuick);
        commandLine.AddFlag("--first-picture", "Boots the game, draws its first picture, says so and quits: a launch",
                            isFirstPicture);
    }

    int Run(const Options& options) {
        // Checked first, so --first-picture wins over --only.
        if (isFirstPicture) {
            DrawFirstPicture(options);
            return EXIT_SUCCESS;
        }
        if (!only.empty()) {
            const Benchmark* benchmark = Benchmark::Find(only);
            if (!benchmark) engine::Fail(engine::Format("there is no benchmark '{}'", only));
            benchmark->Run({options, isQuick});
            return EXIT_SUCCESS;
        }
        for (const Benchmark* benchmark : Benchmark::All()) {
            std::vector<std::string> arguments{"bench", "--only", std::string(benchmark->Name())};
            // The child parses its own command line, so a quick run has to be passed on.
            if (isQuick) arguments.emplace_back("--quick");
            RunChild(options, arguments, "", ChildOutput::Shared);
        }
        return EXIT_SUCCESS;
    }

    std::string only;
    bool isQuick = false;
    bool isFirstPicture = false;
};

const SubcommandOf<BenchTask> BENCH("bench", "Measures speed, and prints one name and value a line");

}  // namespace

void PrintFigure(std::string_view name, float value) {
    // Rounds to three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
    std::cout << engine::Format("{} {}", name, std::round(value * 1000.f) / 1000.f) << std::endl;
}

std::vector<float> SortedTimes(int count, const std::function<void()>& call) {
    std::vector<float> times;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        call();
        times.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Median and the percentiles index straight into the result and rely on this order.
    std::ranges::sort(times);
    return times;
}

float Median(const std::vector<float>& sorted) {
    // An even count takes the upper of the two middle values: of 4 times, the one at index 2.
    return sorted.empty() ? 0.f : sorted[sorted.size() / 2];
}

float PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, and as the highest value reached, not the present one.
    return static_cast<float>(usage.ru_maxrss) / KILOBYTES_A_MEGABYTE;
}

}  // namespace Zorvan3D::inline Tools
