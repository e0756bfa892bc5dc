/*
 * Reads replies from throwaway servers on the local machine and covers three endings: the server
 * hangs up, nothing comes, or the limit is reached.
 */
#include "engine/platform/tcp.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace engine {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr float PATIENCE = 30.f;
constexpr std::size_t LIMIT = 8'000;

TEST(Tcp, ReadsUntilTheServerHangsUp) {
    const std::string reply(5'000, 'x');
    EXPECT_EQ(ReadTcpReply(HOST, LoopbackServer(reply).Port(), PATIENCE, LIMIT), reply);
}

TEST(Tcp, GivesNothingForARefusalOrASilence) {
    // The temporary server is gone at the end of this statement, so its port then refuses
    // connections.
    const int closedPort = LoopbackServer("").Port();
    EXPECT_FALSE(ReadTcpReply(HOST, closedPort, PATIENCE, LIMIT));
    // This server lives until the full expression ends, so it accepts but stays silent, and the
    // short patience ends the wait.
    EXPECT_FALSE(ReadTcpReply(HOST, LoopbackServer(std::nullopt).Port(), 0.05f, LIMIT));
}

TEST(Tcp, StopsReadingAnEndlessReplyAtTheLimit) {
    const LoopbackServer server("x", LoopbackServer::Manner::Endless);
    EXPECT_EQ(ReadTcpReply(HOST, server.Port(), PATIENCE, LIMIT), std::string(LIMIT, 'x'));
}

}  // namespace
}  // namespace engine
