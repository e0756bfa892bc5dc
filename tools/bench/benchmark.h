#pragma once

#include <functional>

#include "app/options.h"
#include "registered.h"

namespace Zorvan3D::inline Tools {

// Measures something, and prints its figures with PrintFigure.
class Benchmark : public Registered<Benchmark> {
public:
    using Runner = void (*)(const Options&);

    Benchmark(std::string_view name, Runner run) : Registered(name), mRun(run) {}

    void Run(const Options& options) const { mRun(options); }

private:
    Runner mRun;
};

void PrintFigure(std::string_view name, float value);
// The milliseconds that each of so many calls took, from the quickest to the slowest.
std::vector<float> SortedTimes(int count, const std::function<void()>& call);

}  // namespace Zorvan3D::inline Tools
