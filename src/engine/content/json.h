#pragma once

#include <optional>

#include "engine/content/fields.h"

namespace engine {

// Where and why a text is not JSON.
struct JsonProblem {
    int line = 1;
    std::string message;
};

std::optional<Node> ParseJson(std::string_view text, JsonProblem* problem = nullptr);
std::string WriteJson(const Node& node);

// A record's declared fields as one line of JSON, in declaration order.
template <class T>
std::string ToJson(const T& record) {
    return WriteJson(WriteValue(record));
}

// The record that a JSON text holds; nothing when it is malformed or a member has the wrong type. Such texts come from
// outside the project, so unknown members are passed over and absent or null ones keep their defaults.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    const std::optional<Node> node = ParseJson(text);
    if (!node || node->IsNull()) return std::nullopt;
    Errors errors;
    Reader reader(errors, Reader::Manner::Lenient);
    T record{};
    reader.Read(record, *node);
    return errors.Faults() == 0 ? std::optional(std::move(record)) : std::nullopt;
}

}  // namespace engine
