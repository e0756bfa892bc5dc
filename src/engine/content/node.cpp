/*
 * Keeps parsed documents as immutable trees and makes changed copies of them. A node pairs a kind
 * with a shared pointer to its contents, so copying it copies no text or entries, and a changed
 * map gets a new vector whose untouched values still share their insides. With and Without suit
 * single changes. Merging recurses through maps and gathers its result in a MapEditor, the mutable
 * counterpart, which Map turns back into a node. Origins travel with the nodes and point at file
 * names interned for the whole process.
 */
#include "engine/content/node.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace engine {

// The view points into the set, whose strings keep their address as others are added, so an Origin
// may outlive the name it was made from.
Origin Origin::Of(std::string_view file, int line) {
    static std::mutex mutex;  // files are parsed on several threads
    static std::set<std::string, std::less<>> files;
    const std::lock_guard lock(mutex);
    return {*files.emplace(file).first, line};
}

std::string Origin::Text() const {
    return std::string(file) + ":" + std::to_string(line);
}

// Text, Items and Entries cast mValue by the kind alone, so the kind must match what is stored: a
// string, a vector of nodes or a vector of entries. Null stores nothing.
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

// The pointer leads into the shared entries and holds as long as some node that shares them lives.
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
    // A map that lacks the key is returned as it is, with the same Identity and no copying.
    if (IsMap() && !Find(key)) return *this;
    std::vector<Entry> entries(Entries().begin(), Entries().end());
    std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
    return Map(std::move(entries), mOrigin);
}

// Keys of this map keep their places and new ones follow: {a: 1, b: {c: 2}} under {b: {d: 3}}
// gives {a: 1, b: {c: 2, d: 3}}. A null in the overlay replaces a value like any other node that
// is not a map.
Node Node::MergedWith(const Node& overlay) const {
    if (!IsMap() || !overlay.IsMap()) return overlay;
    MapEditor merged(*this);
    for (const Entry& entry : overlay.Entries()) {
        const Node* found = merged.Find(entry.key);
        merged.Set(entry.key, found ? found->MergedWith(entry.value) : entry.value);
    }
    return merged.Map(overlay.mOrigin);
}

Node Node::At(Origin origin) const {
    return {mKind, mValue, origin};
}

MapEditor::MapEditor(const Node& map) : mEntries(map.Entries().begin(), map.Entries().end()), mOrigin(map.Where()) {
    if (mEntries.size() < INDEXED_FROM) return;
    for (std::size_t i = 0; i < mEntries.size(); ++i) mPositions.emplace(mEntries[i]->key, i);
}

// An empty index means that the entries are searched one by one. Positions stay valid because a
// removal leaves a hole and shifts nothing.
std::optional<std::size_t> MapEditor::PositionOf(std::string_view key) const {
    if (!mPositions.empty()) {
        const auto found = mPositions.find(std::string(key));
        return found == mPositions.end() ? std::nullopt : std::optional(found->second);
    }
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i] && mEntries[i]->key == key) return i;
    }
    return std::nullopt;
}

// The pointer holds until the next change: adding a key can move the entries.
const Node* MapEditor::Find(std::string_view key) const {
    const std::optional<std::size_t> position = PositionOf(key);
    return position ? &mEntries[*position]->value : nullptr;
}

Node MapEditor::ValueOr(std::string_view key) const {
    const Node* value = Find(key);
    return value ? *value : Node::Map({}, mOrigin);
}

void MapEditor::Set(std::string_view key, Node value) {
    if (const std::optional<std::size_t> position = PositionOf(key)) {
        mEntries[*position]->value = std::move(value);
        return;
    }
    mEntries.push_back(Node::Entry{std::string(key), std::move(value)});
    // The entry that brings the count, holes included, to 16 indexes the whole map; later ones are
    // added singly.
    if (!mPositions.empty()) {
        mPositions.emplace(key, mEntries.size() - 1);
    } else if (mEntries.size() >= INDEXED_FROM) {
        for (std::size_t i = 0; i < mEntries.size(); ++i) {
            if (mEntries[i]) mPositions.emplace(mEntries[i]->key, i);
        }
    }
}

void MapEditor::Remove(std::string_view key) {
    const std::optional<std::size_t> position = PositionOf(key);
    if (!position) return;
    mEntries[*position].reset();
    mPositions.erase(std::string(key));
}

void MapEditor::Rename(std::string_view from, std::string_view to) {
    const std::optional<std::size_t> position = PositionOf(from);
    // Renaming a key to itself also ends here, as the key is then taken.
    if (!position || PositionOf(to)) return;
    mEntries[*position]->key = std::string(to);
    if (mPositions.empty()) return;
    mPositions.erase(std::string(from));
    mPositions.emplace(to, *position);
}

Node MapEditor::Map(Origin origin) const {
    std::vector<Node::Entry> entries;
    entries.reserve(mEntries.size());
    for (const std::optional<Node::Entry>& entry : mEntries) {
        if (entry) entries.push_back(*entry);
    }
    return Node::Map(std::move(entries), origin);
}

}  // namespace engine
