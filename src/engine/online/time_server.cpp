#include "engine/online/time_server.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/platform/tcp.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr float TIME_LIMIT_SECONDS = 1.5f;
constexpr std::size_t MAX_REPLY_BYTES = 256;

// The time follows a line feed, a five-digit day number and a blank. Its year has two digits, all of them taken in this
// century: the server tells the present, and reading 30 as 1930 would move every clock back a hundred years in 2030.
std::optional<DateTime> ReadTime(const std::string& reply) {
    constexpr std::size_t START = 7;
    constexpr std::size_t LENGTH = std::string_view("yy-MM-dd HH:mm:ss").size();
    if (reply.size() < START + LENGTH) return std::nullopt;
    return DateTime::Parse("20" + reply.substr(START, LENGTH));
}

}  // namespace

std::optional<DateTime> QueryTimeServer() {
    const auto server = World::Current().Outside().settings.Get<TimeServerSettings>();
    if (server.host.empty()) return CurrentDevice().UtcNow();
    return ReadTime(ReadTcpReply(server.host, server.port, TIME_LIMIT_SECONDS, MAX_REPLY_BYTES).value_or(""));
}

}  // namespace engine
