#pragma once

#include <optional>
#include <string>

namespace engine {

// Connects, and reads until the server closes the connection or `maxBytes` have come. It blocks, and gives nothing on
// any failure or when the time runs out; looking up the host's name counts towards it.
std::optional<std::string> ReadTcpReply(const std::string& host, int port, float timeLimitSeconds,
                                        std::size_t maxBytes);

}  // namespace engine
