/*
 * Reads text files up to a size limit and parses YAML into nodes. The parser's events drive a
 * stack of open collections: a start event pushes one, finished nodes gather in the topmost, and
 * an end event pops it and adds the result to the one below, or makes it the root. Anchors are
 * recorded as nodes finish, so aliases share them. Merge keys are resolved as each map closes, so
 * readers of the tree do not meet them. A syntax error or too deep nesting discards the whole
 * tree, while a faulty key is reported and the rest kept.
 */
#include "engine/content/yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_set>

#include "engine/base/text.h"

namespace engine {
namespace {

// Authored files nest a dozen levels at most; far deeper ones would exhaust the stack of whatever walks them.
constexpr std::size_t MAX_DEPTH = 64;

// Thrown through the parser to leave it at once; it is no YAML::Exception and has its own handler.
struct TooDeep {
    Origin origin;
};

// Builds nodes straight from the parser's events, without the library's own tree in between.
class TreeBuilder final : public YAML::EventHandler {
public:
    // The root starts as null, which is what an empty document gives.
    TreeBuilder(Origin file, Errors& errors) : mFile(file.file), mErrors(errors), mRoot(Node::Null(file)) {}

    const Node& Root() const { return mRoot; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Node::Null(At(mark)), anchor); }
    // The alias shares the insides of the anchored node and is not recorded as an anchor itself.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Add(mAnchors[anchor], YAML::NullAnchor); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // yaml-cpp gives the tag `!` to quoted and block scalars without a tag of their own, which
        // keeps a quoted "12" apart from a plain 12.
        Add(tag == "!" ? Node::Quoted(value, At(mark)) : Node::Plain(value, At(mark)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(mark, anchor);
    }

    void OnSequenceEnd() override {
        Collection list = Close();
        Add(Node::List(std::move(list.nodes), list.origin), list.anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(mark, anchor);
    }

    void OnMapEnd() override {
        const Collection map = Close();
        std::vector<Node::Entry> entries;
        // The views point into the texts of the key nodes, which `map` keeps alive during the
        // loop.
        std::unordered_set<std::string_view> keys;
        // Keys and values alternate in the list. Of a key given twice, the first value stays.
        for (std::size_t i = 0; i + 1 < map.nodes.size(); i += 2) {
            const Node& key = map.nodes[i];
            if (!key.IsScalar()) {
                mErrors.Add(key.Where(), "a key must be a name");
            } else if (!keys.insert(key.Text()).second) {
                mErrors.Add(key.Where(), "'" + key.Text() + "' is given twice");
            } else {
                // The value takes the line of its key, so an aliased value is reported where it is
                // used and not where its anchor stands.
                entries.push_back({key.Text(), map.nodes[i + 1].At(key.Where())});
            }
        }
        const Node merged = WithMerges(Node::Map(std::move(entries), map.origin));
        // Once the root map is closed nothing is open. Its `anchors` entry, a place for nodes that
        // are used through aliases, is then dropped.
        Add(mOpen.empty() ? merged.Without("anchors") : merged, map.anchor);
    }

private:
    struct Collection {
        Origin origin;
        YAML::anchor_t anchor;
        std::vector<Node> nodes;
    };

    // yaml-cpp counts lines from 0. mFile is interned already, so this needs no lock.
    Origin At(const YAML::Mark& mark) const { return {mFile, mark.line + 1}; }

    // `<<` names a map, or a list of them, for this one to be laid over.
    Node WithMerges(const Node& map) {
        const Node* bases = map.Find("<<");
        if (!bases) return map;
        Node merged = Node::Map({}, map.Where());
        // Later bases win over earlier ones, and the map itself over them all: `<<: [{a: 1}, {a:
        // 2, b: 3}]` beside `b: 4` gives a 2 and b 4.
        for (const Node& base : bases->IsList() ? bases->Items() : std::span(bases, 1)) {
            if (!base.IsMap()) mErrors.Add(bases->Where(), "'<<' takes a map, or a list of maps");
            merged = merged.MergedWith(base);
        }
        return merged.MergedWith(map.Without("<<")).At(map.Where());
    }

    void Open(const YAML::Mark& mark, YAML::anchor_t anchor) {
        // Checked before adding, so 64 levels are accepted and the 65th is refused.
        if (mOpen.size() == MAX_DEPTH) throw TooDeep{At(mark)};
        mOpen.push_back({At(mark), anchor});
    }

    Collection Close() {
        Collection collection = std::move(mOpen.back());
        mOpen.pop_back();
        return collection;
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) mAnchors[anchor] = node;
        if (mOpen.empty()) {
            mRoot = std::move(node);
        } else {
            mOpen.back().nodes.push_back(std::move(node));
        }
    }

    std::string_view mFile;
    Errors& mErrors;
    Node mRoot;
    std::vector<Collection> mOpen;
    std::map<YAML::anchor_t, Node> mAnchors;
};

}  // namespace

Node ParseYaml(const std::string& text, std::string_view fileName, Errors& errors) {
    const Origin file = Origin::Of(fileName);
    std::istringstream stream(text);
    TreeBuilder builder(file, errors);
    try {
        // Reads the first document of the text; any further ones are ignored.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        errors.Add({file.file, error.mark.line + 1}, error.msg);
        return Node::Null(file);
    } catch (const TooDeep& error) {
        errors.Add(error.origin, engine::Format("this is nested deeper than {} levels", MAX_DEPTH));
        return Node::Null(file);
    }
    return builder.Root();
}

TextFile ReadTextFile(const std::filesystem::path& path, std::size_t mostBytes) {
    constexpr std::size_t BYTES_A_MEGABYTE = 1 << 20;
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // Some platforms open a directory as a stream, so it is ruled out separately. The error code
    // keeps that test from throwing.
    if (!file || std::filesystem::is_directory(path, ignored)) return {{}, "cannot be read"};
    constexpr std::size_t CHUNK_BYTES = 64 << 10;
    std::string text;
    // Reads until the end or just past the limit, so a huge file costs at most one chunk more than
    // allowed. Each chunk is trimmed to the bytes that came.
    while (file && text.size() <= mostBytes) {
        const std::size_t start = text.size();
        text.resize(start + CHUNK_BYTES);
        file.read(text.data() + start, CHUNK_BYTES);
        text.resize(start + static_cast<std::size_t>(file.gcount()));
    }
    // Reaching the end sets eof and fail but not bad, which marks a real read error.
    if (file.bad()) return {{}, "cannot be read"};
    if (text.size() > mostBytes) {
        const double megabytes = static_cast<double>(mostBytes) / BYTES_A_MEGABYTE;
        return {{}, engine::Format("is larger than {:g} MB", megabytes)};
    }
    return {std::move(text), {}};
}

}  // namespace engine
