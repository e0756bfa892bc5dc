#pragma once

#include <optional>
#include <string>

namespace engine {

// Connects, and reads until the server closes the connection. It blocks, and gives nothing on any failure, when the
// time runs out, or when the reply is longer than 64 KiB. Looking up the host's name is outside the time limit.
std::optional<std::string> ReadTcpReply(const std::string& host, int port, float timeLimitSeconds);

}  // namespace engine
