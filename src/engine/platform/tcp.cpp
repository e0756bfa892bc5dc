#include "engine/platform/tcp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>

#include "engine/base/scalar.h"
#include "engine/platform/descriptor.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t MAX_REPLY_BYTES = 64 * 1024;

bool WaitForInput(const Descriptor& socket, Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd request{socket.Number(), POLLIN, 0};
    return left > 0 && poll(&request, 1, ToInt(left)) > 0;
}

std::optional<std::string> ReadFrom(const addrinfo& address, Clock::time_point deadline) {
    const Descriptor connection(socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!connection) return std::nullopt;
    if (connect(connection.Number(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) {
        return std::nullopt;
    }

    // A refused connection shows here, as a failed read.
    std::string reply;
    while (reply.size() <= MAX_REPLY_BYTES && WaitForInput(connection, deadline)) {
        char buffer[1024];
        const ssize_t count = read(connection.Number(), buffer, sizeof buffer);
        if (count == 0) return reply;
        if (count < 0) break;
        reply.append(buffer, count);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadTcpReply(const std::string& host, int port, float timeLimitSeconds) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(first, freeaddrinfo);

    const auto deadline = Clock::now() + std::chrono::milliseconds(ToInt(timeLimitSeconds * 1000.f));
    for (const addrinfo* address = first; address; address = address->ai_next) {
        if (auto reply = ReadFrom(*address, deadline)) return reply;
    }
    return std::nullopt;
}

}  // namespace engine
