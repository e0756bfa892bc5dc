#include "engine/platform/tcp.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace engine {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr float PATIENCE = 30.f;

TEST(Tcp, ReadsUntilTheServerHangsUp) {
    const std::string reply(5'000, 'x');
    EXPECT_EQ(ReadTcpReply(HOST, LoopbackServer(reply).Port(), PATIENCE), reply);
}

TEST(Tcp, GivesNothingForARefusalASilenceOrAFlood) {
    const int closedPort = LoopbackServer("").Port();
    EXPECT_FALSE(ReadTcpReply(HOST, closedPort, PATIENCE));
    EXPECT_FALSE(ReadTcpReply(HOST, LoopbackServer(std::nullopt).Port(), 0.05f));
    EXPECT_FALSE(ReadTcpReply(HOST, LoopbackServer(std::string(100'000, 'x')).Port(), PATIENCE));
}

}  // namespace
}  // namespace engine
