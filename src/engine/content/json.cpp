#include "engine/content/json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 64;  // deeper texts are refused before they can exhaust the stack

Node ToNode(const Json& json) {
    if (json.is_null()) return {};
    if (json.is_string()) return Node::Quoted(json.get<std::string>());
    if (json.is_array()) {
        std::vector<Node> items;
        for (const Json& item : json) items.push_back(ToNode(item));
        return Node::List(std::move(items));
    }
    if (json.is_object()) {
        std::vector<Node::Entry> entries;
        for (const auto& [key, value] : json.items()) entries.push_back({key, ToNode(value)});
        return Node::Map(std::move(entries));
    }
    return Node::Plain(json.dump());
}

std::string Quote(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::optional<Node> ParseJson(std::string_view text) {
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        isTooDeep = isTooDeep || depth > MAX_DEPTH;
        return !isTooDeep;
    };
    const Json json = Json::parse(text, watchDepth, false);
    if (json.is_discarded() || isTooDeep) return std::nullopt;
    return ToNode(json);
}

std::string WriteJson(const Node& node) {
    if (node.IsNull()) return "null";
    if (node.IsScalar()) return node.IsQuoted() ? Quote(node.Text()) : node.Text();
    std::string inside;
    for (const Node& item : node.Items()) inside += WriteJson(item) + ",";
    for (const auto& [key, value] : node.Entries()) inside += Quote(key) + ":" + WriteJson(value) + ",";
    if (!inside.empty()) inside.pop_back();
    return node.IsList() ? "[" + inside + "]" : "{" + inside + "}";
}

}  // namespace engine
