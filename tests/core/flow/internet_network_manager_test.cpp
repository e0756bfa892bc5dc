/*
 * Checks how the game reads the time from an internet server and how it notices a lost connection.
 * Ask points the settings at a local server with a scripted reply and makes the real request, so
 * the whole exchange is exercised. Any reply that is not a complete, valid time must give no
 * value.
 */
#include "core/flow/internet_network_manager.h"

#include "engine/base/text.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace Zorvan3D {

namespace {

using engine::DateTime;

// The NIST daytime format: a line break, the modified Julian date, then a two-digit year, month,
// day and time in UTC. The fields after the seconds are not needed.
constexpr auto GOOD_REPLY = "\n60384 24-03-15 12:34:56 50 0 0 123.4 UTC(NIST) * \n";

class Internet : public WorldTest {
protected:
    std::optional<DateTime> Ask(const LoopbackServer& server) {
        mSettings.Overlay(engine::Format("timeServer: {{host: 127.0.0.1, port: {}}}", server.Port()), "test");
        return Zorvan3D_InternetNetworkManager::TryToGetDateTimeFromNISTInternetTimeServer();
    }
};

TEST_F(Internet, TheServersTimeComesInTheDevicesZone) {
    mDevice.SetZoneOffset(engine::TimeSpan::FromHours(2));
    EXPECT_EQ(Ask(LoopbackServer(GOOD_REPLY)), DateTime::FromCalendar(2024, 3, 15, 14, 34, 56));
    EXPECT_EQ(Ask(LoopbackServer("\n62502 30-01-01 00:00:00")), DateTime::FromCalendar(2030, 1, 1, 2));
}

TEST_F(Internet, ABadReplyGivesNoTime) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, where a plain literal would end at the first. Signs and
    // blanks inside a field are listed because lenient number parsing would accept them.
    for (const std::string& reply :
         {""s, "\n60384 24-03-15 12:34:5"s, "\n60384 24-13-15 12:34:56"s, "Friday, March 15, 2024 12:34:56"s,
          "\n60384 24-03-15 12:34:\0\0 50"s, "\n60384 24-03-15 -1:34:56 50"s, "\n60384 24-03-15 12:-4:56 50"s,
          "\n60384 24-03-15 12:34: 6 50"s, std::string(24, '\0')}) {
        EXPECT_FALSE(Ask(LoopbackServer(reply))) << reply;
    }
}

TEST_F(Internet, NeitherASilentNorAnEndlessServerHoldsTheGame) {
    EXPECT_FALSE(Ask(LoopbackServer(std::nullopt)));
    EXPECT_FALSE(Ask(LoopbackServer("x", LoopbackServer::Manner::Endless)));
    // A full reply is enough: the reader must not wait for the server to stop sending.
    EXPECT_TRUE(Ask(LoopbackServer(GOOD_REPLY, LoopbackServer::Manner::Endless)));
}

TEST_F(Internet, ALostConnectionIsReportedAtTheNextCheckOfGameTime) {
    Spawn("extends: managers/all");  // the run's, whose sound the alert plays as it opens
    // A scene's popups, whose registry holds the watch.
    const auto alert = Spawn(R"(
        extends: popups/registry
        _listPopups: [Toasts, Claims, Alert]
        children: {Alert: popups/connection})")
                           ->FindChild("Alert");
    RunSeconds(1);
    mDevice.SetReachable(false);
    // The five seconds at scale 0 must not count. Game time is thus 2.4 seconds at the first check
    // and 2.7 at the second, and the watch has to fire between them.
    engine::Time::SetScale(0.f);
    RunSeconds(5);
    engine::Time::SetScale(1.f);
    RunSeconds(1.4f);
    EXPECT_FALSE(alert->IsActive());
    RunSeconds(0.3f);
    EXPECT_TRUE(alert->IsActive());
}

}  // namespace

}  // namespace Zorvan3D
