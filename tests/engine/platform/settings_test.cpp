/*
 * Overlays small YAML documents on a test section and checks that later values win and that a bad
 * document is refused with its name and line.
 */
#include "engine/platform/settings.h"

#include <gmock/gmock.h>

#include "engine/base/failure.h"

namespace engine {
namespace {

struct ServerSettings {
    static constexpr std::string_view SECTION = "testServer";

    std::string host;
    // Defaults for keys that no document sets. The first test never gives secure, so it stays
    // false.
    int port = 13;
    bool secure = false;

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, host, port, secure); }
};

TEST(Settings, LaterDocumentsWinKeyByKey) {
    Settings settings;
    settings.Overlay("testServer: {host: shipped, port: 1}", "shipped.yaml");
    settings.Overlay("testServer: {port: 2}", "user.yaml");
    // The section is present but holds no value, which must leave the earlier port of 2 alone.
    settings.Overlay("testServer:  # every key is commented out", "user.yaml");
    settings.Overlay("", "empty.yaml");
    const auto server = settings.Get<ServerSettings>();
    EXPECT_EQ(std::tie(server.host, server.port, server.secure), std::tuple("shipped", 2, false));
}

TEST(Settings, ABadDocumentIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"testServer:\n  port: many", "user.yaml:2: 'port' takes a whole number, not 'many'"},
        {"testServer:\n  prot: 1", "user.yaml:2: ServerSettings has no field 'prot'"},
        {"\ntestSever: {}", "user.yaml:2: there is no section 'testSever'"},
        {"- testServer", "user.yaml:1: expected a map of sections"},
        {"testServer: {port: 1", "user.yaml:1: "},
    };
    // Only the start of the message is compared, so the unclosed map needs just the file and line
    // before the parser's own words.
    for (const auto& [yaml, message] : cases) {
        const auto overlay = [yaml = yaml] { Settings().Overlay(yaml, "user.yaml"); };
        EXPECT_THAT(overlay, testing::ThrowsMessage<Failure>(testing::StartsWith(message)));
    }
}

}  // namespace
}  // namespace engine
