#pragma once

#include <optional>
#include <string>
#include <thread>

#include "engine/platform/descriptor.h"

// A TCP server on 127.0.0.1 that sends its reply to each client and hangs up. With no reply it never answers.
class LoopbackServer {
public:
    // An endless one repeats the reply until the client hangs up.
    enum class Manner { Once, Endless };

    explicit LoopbackServer(std::optional<std::string> reply, Manner manner = Manner::Once);
    ~LoopbackServer();

    int Port() const { return mPort; }

private:
    engine::Descriptor mListener;
    int mPort = 0;
    std::jthread mThread;
};
