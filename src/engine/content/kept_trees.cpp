/*
 * Saves node trees to one binary file and loads them back. Write has Writer lay the trees end to
 * end, then puts a Header with the key, size and checksum before them. Read compares the header
 * and the checksum before Reader rebuilds a single node, and gives nothing at all if one check or
 * one tree fails. A node met again within a tree is stored as a number, so Writer and Reader must
 * count nodes in exactly the same order. Write reports no failure to its caller.
 */
#include "engine/content/kept_trees.h"

#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <unordered_map>

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr std::uint64_t FORMAT = 0x3153454552544b5a;  // changes whenever the layout below does
// Deeper than any file that parses, so that a damaged tree cannot exhaust the stack.
constexpr int MAX_DEPTH = 100;

// The numbers are part of the layout: with a tag moved or put in between, older files would be
// misread unless FORMAT changes as well.
enum class Tag : std::uint8_t { Null, Plain, Quoted, List, Map, Shared };

// Copied to and from the file as raw bytes; four 64-bit members leave no padding between them.
struct Header {
    std::uint64_t format = FORMAT;
    std::uint64_t key = 0;
    std::uint64_t bytes = 0;
    std::uint64_t checksum = 0;
};

std::uint64_t Checksum(std::string_view bytes) {
    constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t sum = 0xcbf29ce484222325;
    for (std::size_t i = 0; i < bytes.size(); i += sizeof(std::uint64_t)) {
        // The last word is filled up with zeros: 20 bytes give words of 8, 8 and 4 bytes. Zeros
        // added within that word do not change the sum, so the length is checked separately
        // through Header::bytes.
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, std::min(sizeof word, bytes.size() - i));
        sum = (sum ^ word) * PRIME;
        sum ^= sum >> 29;
    }
    return sum;
}

class Writer {
public:
    void Tree(const KeptTrees::Tree& tree) {
        // Numbers of shared nodes start at 0 in each tree, as they do in Reader::Tree.
        mShared.clear();
        Text(tree.first);
        Value(tree.second);
    }

    std::string& Bytes() { return mBytes; }

private:
    template <class Number>
    void Put(Number number) {
        mBytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    void Text(std::string_view text) {
        Put(static_cast<std::uint32_t>(text.size()));
        mBytes.append(text);
    }

    void Value(const Node& node) {
        // The number is the count of nodes before this one, and a collection takes its number
        // before its items. A list holding one text node twice writes the list as 0, the node as
        // 1, then Shared with 1.
        const auto [shared, isNew] = mShared.try_emplace(node.Identity(), static_cast<std::uint32_t>(mShared.size()));
        if (node.IsNull() || !isNew) {
            // Reader gives a null no number, so its entry must go, or the numbers after it would
            // be off by one.
            if (node.IsNull()) mShared.erase(shared);
            Put(node.IsNull() ? Tag::Null : Tag::Shared);
            // A shared node may stand at another line each time, so the line is written for it
            // too.
            Put(static_cast<std::int32_t>(node.Where().line));
            if (!node.IsNull()) Put(shared->second);
            return;
        }
        Put(node.IsMap() ? Tag::Map : node.IsList() ? Tag::List : node.IsQuoted() ? Tag::Quoted : Tag::Plain);
        Put(static_cast<std::int32_t>(node.Where().line));
        if (node.IsScalar()) return Text(node.Text());
        if (node.IsList()) {
            Put(static_cast<std::uint32_t>(node.Items().size()));
            for (const Node& item : node.Items()) Value(item);
            return;
        }
        Put(static_cast<std::uint32_t>(node.Entries().size()));
        for (const Node::Entry& entry : node.Entries()) {
            Text(entry.key);
            Value(entry.value);
        }
    }

    std::string mBytes;
    std::unordered_map<const void*, std::uint32_t> mShared;
};

// Reads what Writer wrote, and gives up at the first thing out of place.
class Reader {
public:
    explicit Reader(std::string_view bytes) : mBytes(bytes) {}

    bool IsAtEnd() const { return mBytes.empty(); }

    std::optional<std::string> Text() {
        const std::optional<std::uint32_t> size = Get<std::uint32_t>();
        if (!size || *size > mBytes.size()) return std::nullopt;
        std::string text(mBytes.substr(0, *size));
        mBytes.remove_prefix(*size);
        return text;
    }

    // A tree of the file named `file`.
    std::optional<Node> Tree(std::string_view file) {
        mFile = file;
        mShared.clear();
        return Value(0);
    }

private:
    template <class Number>
    std::optional<Number> Get() {
        if (mBytes.size() < sizeof(Number)) return std::nullopt;
        Number number;
        std::memcpy(&number, mBytes.data(), sizeof number);
        mBytes.remove_prefix(sizeof number);
        return number;
    }

    std::optional<Node> Value(int depth) {
        const std::optional<Tag> tag = Get<Tag>();
        const std::optional<std::int32_t> line = Get<std::int32_t>();
        // The root has depth 0, so 101 levels pass and the next is refused.
        if (!tag || !line || depth > MAX_DEPTH) return std::nullopt;
        const Origin origin{mFile, *line};
        switch (*tag) {
            case Tag::Null:
                return Node::Null(origin);
            case Tag::Shared: {
                const std::optional<std::uint32_t> index = Get<std::uint32_t>();
                // An index can name just a node numbered already, since Writer stores a node in
                // full where it first meets it.
                if (!index || *index >= mShared.size()) return std::nullopt;
                return mShared[*index].At(origin);
            }
            case Tag::Plain:
            case Tag::Quoted: {
                std::optional<std::string> text = Text();
                if (!text) return std::nullopt;
                return Keep(*tag == Tag::Plain ? Node::Plain(std::move(*text), origin)
                                               : Node::Quoted(std::move(*text), origin));
            }
            case Tag::List:
            case Tag::Map:
                return Collection(*tag, origin, depth);
        }
        return std::nullopt;
    }

    // Numbered before its insides, as Writer numbered it.
    std::optional<Node> Collection(Tag tag, Origin origin, int depth) {
        const std::optional<std::uint32_t> count = Get<std::uint32_t>();
        // An item takes at least five bytes, a tag and a line, so a count above the bytes left
        // cannot be true.
        if (!count || *count > mBytes.size()) return std::nullopt;
        const std::size_t place = mShared.size();
        // Holds the place while the insides take the next numbers. It is filled by index at the
        // end, since the vector may have moved its nodes by then.
        mShared.emplace_back();
        std::vector<Node> items;
        std::vector<Node::Entry> entries;
        for (std::uint32_t i = 0; i < *count; ++i) {
            std::optional<std::string> key = tag == Tag::Map ? Text() : std::string();
            std::optional<Node> value = key ? Value(depth + 1) : std::nullopt;
            if (!value) return std::nullopt;
            if (tag == Tag::Map) {
                entries.push_back({std::move(*key), std::move(*value)});
            } else {
                items.push_back(std::move(*value));
            }
        }
        return mShared[place] =
                   tag == Tag::Map ? Node::Map(std::move(entries), origin) : Node::List(std::move(items), origin);
    }

    Node Keep(Node node) {
        mShared.push_back(node);
        return node;
    }

    std::string_view mBytes;
    std::string_view mFile;
    std::vector<Node> mShared;
};

}  // namespace

void KeptTrees::Write(std::span<const Tree> trees) const {
    Writer writer;
    for (const Tree& tree : trees) writer.Tree(tree);
    const std::string& body = writer.Bytes();
    const Header header{.key = key, .bytes = body.size(), .checksum = Checksum(body)};
    // Written aside and renamed, so that a game launched meanwhile never reads half of it.
    const std::filesystem::path draft = Format("{}.{}", file.native(), std::random_device()());
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    {
        std::ofstream out(draft, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        // The stream remembers an earlier failure, even one to open, so this one test covers both
        // writes; a file kept before stays as it was.
        if (!out.flush()) return std::filesystem::remove(draft, error), void();
    }
    std::filesystem::rename(draft, file, error);
    if (error) std::filesystem::remove(draft, error);
}

std::optional<std::vector<KeptTrees::Tree>> KeptTrees::Read(
    const std::function<std::optional<std::string_view>(std::string_view)>& origin) const {
    std::ifstream in(file, std::ios::binary);
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (header.format != FORMAT || header.key != key || header.bytes > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    // The size was bounded above, so a wrong one cannot ask for 4 GiB or more.
    std::string body(header.bytes, '\0');
    // The body must end exactly where the header says: a byte too few fails the read, one too many
    // fails the peek.
    if (!in.read(body.data(), static_cast<std::streamsize>(body.size())) ||
        in.peek() != std::ifstream::traits_type::eof() || Checksum(body) != header.checksum) {
        return std::nullopt;
    }
    Reader reader(body);
    std::vector<Tree> trees;
    while (!reader.IsAtEnd()) {
        std::optional<std::string> name = reader.Text();
        const std::optional<std::string_view> file = name ? origin(*name) : std::nullopt;
        std::optional<Node> root = file ? reader.Tree(*file) : std::nullopt;
        // A name for which `origin` gives nothing also ends the whole load. A body without trees
        // does not come here and gives an empty list.
        if (!root) return std::nullopt;
        trees.emplace_back(std::move(*name), std::move(*root));
    }
    return trees;
}

}  // namespace engine
