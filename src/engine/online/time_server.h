#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/content/fields.h"

namespace engine {

// A server that speaks the daytime protocol (RFC 867), and answers "\n60384 24-03-15 12:34:56 ..." in UTC.
struct TimeServerSettings {
    static constexpr std::string_view SECTION = "timeServer";

    void Describe(Fields& fields) {
        ENGINE_FIELDS(fields, host, port);
        fields.Limit(port, 1, MAX_PORT);
    }

    static constexpr int MAX_PORT = 65'535;

    std::string host;  // empty: the device's clock answers
    int port = 13;
};

// The UTC time according to the server of the settings; nothing on any failure. It blocks for 1.5 s at most.
std::optional<DateTime> QueryTimeServer();

}  // namespace engine
