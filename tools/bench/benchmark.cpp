#include "bench/benchmark.h"

#include <chrono>
#include <iostream>

#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "subcommand.h"

namespace Zorvan3D::inline Tools {
namespace {

struct BenchTask {
    void AddTo(engine::CommandLine& commandLine) { commandLine.Add("--only", "NAME", "Just this benchmark", only); }

    int Run(const Options& options) {
        if (!only.empty() && !Benchmark::Find(only)) engine::Fail(engine::Format("there is no benchmark '{}'", only));
        for (const Benchmark* benchmark : Benchmark::All()) {
            if (only.empty() || benchmark->Name() == only) benchmark->Run(options);
        }
        return EXIT_SUCCESS;
    }

    std::string only;
};

const SubcommandOf<BenchTask> BENCH("bench", "Measures speed, and prints one name and value a line");

}  // namespace

void PrintFigure(std::string_view name, float value) {
    std::cout << engine::Format("{} {}", name, std::round(value * 1000.f) / 1000.f) << std::endl;
}

std::vector<float> SortedTimes(int count, const std::function<void()>& call) {
    std::vector<float> times;
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        call();
        times.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times;
}

}  // namespace Zorvan3D::inline Tools
