/*
 * Listens on a free loopback port and, given a reply, serves clients one at a time from a single
 * thread until the destructor stops it.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/base/failure.h"

LoopbackServer::LoopbackServer(std::optional<std::string> reply, Manner manner)
    : mListener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int listener = mListener.Number();
    // The port was left at zero, so bind picks a free one and getsockname reports it.
    if (bind(listener, anyAddress, size) || listen(listener, 1) || getsockname(listener, anyAddress, &size)) {
        engine::Fail("cannot listen on the loopback address");
    }
    mPort = ntohs(address.sin_port);
    if (!reply) return;

    mThread = std::jthread([listener, manner, text = *reply] {
        while (const engine::Descriptor client{accept(listener, nullptr, nullptr)}) {
            // MSG_NOSIGNAL makes sending to a departed client fail instead of raising SIGPIPE.
            while (send(client.Number(), text.data(), text.size(), MSG_NOSIGNAL) > 0 && manner == Manner::Endless) {
            }
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread out of accept, so that the jthread's join can finish.
    shutdown(mListener.Number(), SHUT_RDWR);
}
