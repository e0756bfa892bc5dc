// What the operating system says of the game's process.

#include <unistd.h>

#include <fstream>

#include "drive/command.h"

namespace Zorvan3D::inline Tools {

namespace {

constexpr long BYTES_PER_KILOBYTE = 1024;

// Resident memory, in kilobytes.
Answer ResidentMemory(Driver&, const Words&) {
    std::ifstream statistics("/proc/self/statm");
    long pages = 0;
    long residentPages = 0;
    if (!(statistics >> pages >> residentPages)) engine::Fail("the process's memory cannot be read");
    return std::to_string(residentPages * (sysconf(_SC_PAGESIZE) / BYTES_PER_KILOBYTE));
}

const Query MEMORY("memory", Boot::NotNeeded, ResidentMemory);

}  // namespace

}  // namespace Zorvan3D::inline Tools
