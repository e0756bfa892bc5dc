/*
 * Appends each event to a local file as one line of JSON. `WriteTo` keeps the path in a System of
 * the World, where `Append` finds it; with an empty path `Append` does nothing. The file is opened
 * and closed for each event, after a full one has been moved aside.
 */
#include "engine/online/stand_ins/event_journal.h"

#include <fstream>

#include "engine/base/log.h"
#include "engine/content/json.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace engine::EventJournal {
namespace {

struct Journal : System {
    std::filesystem::path file;
};

void SetAsideIfFull(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The size is taken before the write, so the last line may carry a file past the limit. A
    // missing file only sets `error`.
    if (!error && size >= MAX_BYTES) std::filesystem::rename(file, file.string() + ".old", error);
}

std::string Line(std::string_view service, std::string_view event, const EventParameters& parameters) {
    std::vector<Node::Entry> values;
    for (const auto& [name, value] : parameters) values.push_back({name, Node::Quoted(value)});
    return WriteJson(Node::Map({{"time", Node::Quoted(CurrentDevice().UtcNow().ToString())},
                                {"service", Node::Quoted(std::string(service))},
                                {"event", Node::Quoted(std::string(event))},
                                {"parameters", Node::Map(std::move(values))}}));
}

}  // namespace

void WriteTo(std::filesystem::path file) {
    World::Get<Journal>().file = std::move(file);
}

void Append(std::string_view service, std::string_view event, const EventParameters& parameters) {
    const std::filesystem::path& file = World::Get<Journal>().file;
    if (file.empty()) return;
    SetAsideIfFull(file);
    std::ofstream stream(file, std::ios::app);
    stream << Line(service, event, parameters) << std::endl;
    // Tested after the flush of `std::endl`, so a failed opening and a failed write both show
    // here.
    if (!stream) LogWarning("an event could not be written to {}", file);
}

}  // namespace engine::EventJournal
