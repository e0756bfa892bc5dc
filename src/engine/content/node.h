#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A line of a file, for error messages.
struct Origin {
    std::string_view file;  // kept for the whole run
    int line = 0;

    static Origin Of(std::string_view file, int line = 1);
    std::string Text() const;
};

// One value of a YAML or JSON document: nothing, a scalar, a list, or a map that keeps its order. A node never changes
// and shares its insides, so it is cheap to copy, and composed content is built from the pieces that it extends.
class Node {
public:
    struct Entry;

    Node() = default;
    static Node Null(Origin origin = {});
    // A number, a flag or an unquoted word.
    static Node Plain(std::string text, Origin origin = {});
    static Node Quoted(std::string text, Origin origin = {});
    static Node List(std::vector<Node> items, Origin origin = {});
    static Node Map(std::vector<Entry> entries, Origin origin = {});

    bool IsNull() const { return mKind == Kind::Null; }
    bool IsScalar() const { return mKind == Kind::Plain || mKind == Kind::Quoted; }
    bool IsQuoted() const { return mKind == Kind::Quoted; }
    bool IsList() const { return mKind == Kind::List; }
    bool IsMap() const { return mKind == Kind::Map; }

    // Each of these is empty for a node of another kind.
    const std::string& Text() const;
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;
    const Node* Find(std::string_view key) const;

    // This map with one entry set or taken out. Any other node counts as an empty map.
    Node With(std::string_view key, Node value) const;
    Node Without(std::string_view key) const;
    // `overlay` laid over this one: maps merge key by key, at any depth; anything else replaces.
    Node MergedWith(const Node& overlay) const;

    Origin Where() const { return mOrigin; }
    Node At(Origin origin) const;
    // The same for this node and its copies, and for no other node while any of them lives.
    const void* Identity() const { return mValue.get(); }

private:
    enum class Kind { Null, Plain, Quoted, List, Map };

    Node(Kind kind, std::shared_ptr<const void> value, Origin origin);

    Kind mKind = Kind::Null;
    std::shared_ptr<const void> mValue;
    Origin mOrigin;
};

struct Node::Entry {
    std::string key;
    Node value;
};

// A map being changed entry by entry. However long the map grows, each change costs one look-up, where a chain of
// With calls would copy the whole map every time.
class MapEditor {
public:
    // Starts from the entries of a map; any other node starts it empty.
    explicit MapEditor(const Node& map);

    const Node* Find(std::string_view key) const;
    // The value of the key, or an empty map at the line of this one.
    Node ValueOr(std::string_view key) const;
    // Replaces the value in its place, or adds the key at the end.
    void Set(std::string_view key, Node value);
    void Remove(std::string_view key);
    // Gives an entry another key in its place; nothing when `from` is absent or `to` is taken.
    void Rename(std::string_view from, std::string_view to);

    Node Map(Origin origin) const;
    Origin Where() const { return mOrigin; }

private:
    // Short maps, which are most, are searched instead: hashing them would cost more.
    static constexpr std::size_t INDEXED_FROM = 16;

    std::optional<std::size_t> PositionOf(std::string_view key) const;

    std::vector<std::optional<Node::Entry>> mEntries;  // a removed entry leaves a hole
    std::unordered_map<std::string, std::size_t> mPositions;
    Origin mOrigin;
};

}  // namespace engine
