/*
 * Collects what a server sends over TCP, sending nothing itself, under one deadline for look-up,
 * connecting and reading. ReadTcpReply fixes the deadline, has the name looked up on a thread of
 * its own, and tries the addresses in turn until one gives a complete reply. A later address gets
 * only the time that earlier ones left.
 */
#include "engine/platform/tcp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "engine/base/scalar.h"
#include "engine/platform/descriptor.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Addresses = std::shared_ptr<addrinfo>;

// The pointer owns the whole linked list: freeaddrinfo runs when its last owner goes, so an entry
// must not be used after that.
Addresses LookUp(const std::string& host, int port) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first) != 0) return nullptr;
    return {first, freeaddrinfo};
}

// The system's look-up can be neither limited nor cancelled, so one that overruns is left to end by itself.
Addresses LookUpBefore(const std::string& host, int port, Clock::time_point deadline) {
    // The task copies the host and port because its thread may outlive the caller's strings. A
    // future from a packaged_task does not wait in its destructor, as one from std::async would,
    // so giving up at the deadline really returns.
    std::packaged_task<Addresses()> task([host, port] { return LookUp(host, port); });
    std::future<Addresses> answer = task.get_future();
    std::thread(std::move(task)).detach();
    return answer.wait_until(deadline) == std::future_status::ready ? answer.get() : nullptr;
}

// Rounds up, so that 0.3 ms left waits 1 ms instead of not at all. A hang-up or an error on the
// socket also counts as input, and the read that follows tells which it was.
bool WaitForInput(const Descriptor& socket, Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd request{socket.Number(), POLLIN, 0};
    return left > 0 && poll(&request, 1, ToInt(left)) > 0;
}

std::optional<std::string> ReadFrom(const addrinfo& address, Clock::time_point deadline, std::size_t maxBytes) {
    const Descriptor connection(socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!connection) return std::nullopt;
    if (connect(connection.Number(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) {
        return std::nullopt;
    }

    // A refused connection shows here, as a failed read.
    std::string reply(maxBytes, '\0');
    std::size_t size = 0;
    while (WaitForInput(connection, deadline)) {
        const ssize_t count = read(connection.Number(), reply.data() + size, maxBytes - size);
        if (count < 0) break;
        // A count of 0 means that the server closed the connection, which completes the reply. If
        // the deadline comes first, the bytes so far are dropped rather than returned as a short
        // reply.
        size += count;
        if (count == 0 || size == maxBytes) return reply.substr(0, size);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadTcpReply(const std::string& host, int port, float timeLimitSeconds,
                                        std::size_t maxBytes) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ToInt(timeLimitSeconds * 1000.f));
    const Addresses addresses = LookUpBefore(host, port, deadline);
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        if (auto reply = ReadFrom(*address, deadline, maxBytes)) return reply;
    }
    return std::nullopt;
}

}  // namespace engine
