#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Something that the run cannot go on from. It unwinds to the program's entry point, which prints the message
// and exits non-zero; the stored changes of the frame that failed are never committed.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& message);

}  // namespace engine
