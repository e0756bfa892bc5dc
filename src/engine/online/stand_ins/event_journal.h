#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/online/backend.h"

// Where the stand-ins put what a real service would send away: a file with one JSON object a line.
namespace engine::EventJournal {

// A file of this size is renamed to NAME.old, in place of the one before it.
constexpr std::uintmax_t MAX_BYTES = 256 * 1024;

// Until this is called, events are dropped.
void WriteTo(std::filesystem::path file);
void Append(std::string_view service, std::string_view event, const EventParameters& parameters = {});

}  // namespace engine::EventJournal
