#pragma once

#include <string>
#include <vector>

#include "app/options.h"

namespace Zorvan3D::inline Tools {

// What came of a run of this same program.
struct ChildRun {
    // Each line of its standard output, and the milliseconds from its start to the line's arrival.
    struct Line {
        std::string text;
        float milliseconds = 0.f;
    };
    std::vector<Line> lines;
    float peakMegabytes = 0.f;
};

enum class ChildOutput { Shared, Read };

// Runs this program with the content, overlay, settings and size of `options`, then `arguments`, and gives it
// `input` on its standard input. Its standard error is ours; its standard output too, unless it is read. A Failure
// when it does not end well.
ChildRun RunChild(const Options& options, const std::vector<std::string>& arguments, const std::string& input,
                  ChildOutput output);

}  // namespace Zorvan3D::inline Tools
