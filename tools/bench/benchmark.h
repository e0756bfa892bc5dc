#pragma once

#include <functional>

#include "app/options.h"
#include "registered.h"

namespace Zorvan3D::inline Tools {

// What a benchmark is run with. A quick run cuts every count down to a few, to show that it works, not how fast.
struct Trial {
    const Options& options;
    bool isQuick = false;

    int Count(int full) const { return isQuick ? std::min(full, QUICK_COUNT) : full; }

    static constexpr int QUICK_COUNT = 3;
};

// Measures something, and prints its figures with PrintFigure. Each runs in a process of its own, so that none
// inherits another's memory, caches or warm libraries.
class Benchmark : public Registered<Benchmark> {
public:
    using Runner = void (*)(const Trial&);

    Benchmark(std::string_view name, Runner run) : Registered(name), mRun(run) {}

    void Run(const Trial& trial) const { mRun(trial); }

private:
    Runner mRun;
};

void PrintFigure(std::string_view name, float value);
// The milliseconds that each of so many calls took, from the quickest to the slowest.
std::vector<float> SortedTimes(int count, const std::function<void()>& call);
constexpr float KILOBYTES_A_MEGABYTE = 1024.f;

float Median(const std::vector<float>& sorted);
// Of the whole process so far, in megabytes.
float PeakResidentMegabytes();

}  // namespace Zorvan3D::inline Tools
