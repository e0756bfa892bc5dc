#include "engine/content/node.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace engine {

Origin Origin::Of(std::string_view file, int line) {
    static std::mutex mutex;  // files are parsed on several threads
    static std::set<std::string, std::less<>> files;
    const std::lock_guard lock(mutex);
    return {*files.emplace(file).first, line};
}

std::string Origin::Text() const {
    return std::string(file) + ":" + std::to_string(line);
}

Node::Node(Kind kind, std::shared_ptr<const void> value, Origin origin)
    : mKind(kind), mValue(std::move(value)), mOrigin(origin) {}

Node Node::Null(Origin origin) {
    return {Kind::Null, nullptr, origin};
}

Node Node::Plain(std::string text, Origin origin) {
    return {Kind::Plain, std::make_shared<std::string>(std::move(text)), origin};
}

Node Node::Quoted(std::string text, Origin origin) {
    return {Kind::Quoted, std::make_shared<std::string>(std::move(text)), origin};
}

Node Node::List(std::vector<Node> items, Origin origin) {
    return {Kind::List, std::make_shared<std::vector<Node>>(std::move(items)), origin};
}

Node Node::Map(std::vector<Entry> entries, Origin origin) {
    return {Kind::Map, std::make_shared<std::vector<Entry>>(std::move(entries)), origin};
}

const std::string& Node::Text() const {
    static const std::string none;
    return IsScalar() ? *static_cast<const std::string*>(mValue.get()) : none;
}

std::span<const Node> Node::Items() const {
    if (!IsList()) return {};
    return *static_cast<const std::vector<Node>*>(mValue.get());
}

std::span<const Node::Entry> Node::Entries() const {
    if (!IsMap()) return {};
    return *static_cast<const std::vector<Entry>*>(mValue.get());
}

const Node* Node::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

Node Node::With(std::string_view key, Node value) const {
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    if (const auto found = std::ranges::find(entries, key, &Entry::key); found != entries.end()) {
        found->value = std::move(value);
    } else {
        entries.push_back({std::string(key), std::move(value)});
    }
    return Map(std::move(entries), mOrigin);
}

Node Node::Without(std::string_view key) const {
    if (IsMap() && !Find(key)) return *this;
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
    return Map(std::move(entries), mOrigin);
}

Node Node::MergedWith(const Node& overlay) const {
    if (!IsMap() || !overlay.IsMap()) return overlay;
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    for (const Entry& entry : overlay.Entries()) {
        if (const auto found = std::ranges::find(entries, entry.key, &Entry::key); found != entries.end()) {
            found->value = found->value.MergedWith(entry.value);
        } else {
            entries.push_back(entry);
        }
    }
    return Map(std::move(entries), overlay.mOrigin);
}

Node Node::At(Origin origin) const {
    return {mKind, mValue, origin};
}

}  // namespace engine
