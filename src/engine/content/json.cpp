#include "engine/content/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>

#include "engine/base/text.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t MAX_DEPTH = 64;  // deeper texts are refused before they can exhaust the stack

// Builds nodes straight from the parser's events. The library's own tree would look up every key of an object among
// those before it, which makes a long object cost the square of its length.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    std::optional<Node> Root() const { return mRoot; }

    bool null() override { return Add(Node()); }
    bool boolean(bool value) override { return Add(Node::Plain(value ? "true" : "false")); }
    bool number_integer(std::int64_t value) override { return Add(Node::Plain(std::to_string(value))); }
    bool number_unsigned(std::uint64_t value) override { return Add(Node::Plain(std::to_string(value))); }
    bool number_float(double value, const std::string&) override { return Add(Node::Plain(Json(value).dump())); }
    bool string(std::string& value) override { return Add(Node::Quoted(std::move(value))); }
    bool binary(Json::binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(std::string& key) override {
        mOpen.back().key = std::move(key);
        return true;
    }
    bool end_object() override {
        Collection object = Close();
        return Add(Node::Map(std::move(object.entries)));
    }

    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override {
        Collection array = Close();
        return Add(Node::List(std::move(array.items)));
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        mErrorPosition = position;
        mError = error.what();
        return false;
    }

    // The library's message begins with its own name for the error, and a place counted otherwise.
    JsonProblem Problem(std::string_view text) const {
        if (mError.empty()) return {1, Format("this is nested deeper than {} levels", MAX_DEPTH)};
        const std::string_view before = text.substr(0, std::min(mErrorPosition, text.size()));
        const std::size_t colon = mError.find(": ");
        return {static_cast<int>(std::ranges::count(before, '\n')) + 1,
                colon == std::string::npos ? mError : mError.substr(colon + 2)};
    }

private:
    struct Collection {
        bool isObject = false;
        std::string key;
        std::vector<Node> items;
        std::vector<Node::Entry> entries;
        std::unordered_map<std::string, std::size_t> positions;  // of the keys in `entries`
    };

    bool Open(bool isObject) {
        mOpen.push_back({isObject});
        return mOpen.size() <= MAX_DEPTH;
    }

    Collection Close() {
        Collection collection = std::move(mOpen.back());
        mOpen.pop_back();
        return collection;
    }

    // A key given twice keeps its first place and its last value, as it would in the library's own tree.
    bool Add(Node node) {
        if (mOpen.empty()) {
            mRoot = std::move(node);
        } else if (Collection& open = mOpen.back(); !open.isObject) {
            open.items.push_back(std::move(node));
        } else if (const auto [known, isNew] = open.positions.emplace(open.key, open.entries.size()); isNew) {
            open.entries.push_back({std::move(open.key), std::move(node)});
        } else {
            open.entries[known->second].value = std::move(node);
        }
        return true;
    }

    std::vector<Collection> mOpen;
    std::optional<Node> mRoot;
    std::size_t mErrorPosition = 0;
    std::string mError;
};

std::string Quote(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::optional<Node> ParseJson(std::string_view text, JsonProblem* problem) {
    TreeBuilder builder;
    if (Json::sax_parse(text, &builder)) return builder.Root();
    if (problem) *problem = builder.Problem(text);
    return std::nullopt;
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
