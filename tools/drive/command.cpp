/*
 * Checks a script word's argument count against its usage text, and prints answers for a reader on
 * standard output.
 */
#include "drive/command.h"

#include <iostream>

namespace Zorvan3D::inline Tools {

void CheckUsage(std::string_view usage, const Words& arguments) {
    // "expect QUERY... VALUE" has two spaces and no bracket, so it takes two arguments or, for its
    // dots, more.
    const int most = static_cast<int>(std::ranges::count(usage, ' '));
    const int least = most - static_cast<int>(std::ranges::count(usage, '['));
    const bool fits = arguments.Count() >= least && (arguments.Count() <= most || engine::Contains(usage, "..."));
    if (!fits) engine::Fail(engine::Format("usage: {}", usage));
}

void Print(const Answer& answer) {
    // A line break inside an answer would read as the end of it.
    const auto oneLine = [](const std::string& text) { return engine::Replace(text, "\n", "\\n"); };
    if (const auto* items = std::get_if<std::vector<std::string>>(&answer)) {
        for (const std::string& item : *items) std::cout << oneLine(item) << '\n';
    } else {
        std::cout << oneLine(std::get<std::string>(answer));
    }
    // After a list this leaves an empty line, which marks its end; an empty list prints that line
    // alone.
    std::cout << std::endl;
}

}  // namespace Zorvan3D::inline Tools
