/*
 * Writes node trees to a file in a temporary folder, reads them back through KeptTrees and
 * compares the result with the parse they came from. A read succeeds only with the key used for
 * writing and with a lookup that still gives a file name for the tree's name. In the cases tried
 * here, a wrong key, an unknown name or damaged bytes yield no trees at all instead of some of
 * them.
 */
#include "engine/content/kept_trees.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/content/yaml.h"
#include "engine/platform/installation.h"

using namespace engine;

namespace {

constexpr std::string_view FILE_NAME = "templates/lamp.yaml";

// Kinds, texts and lines alike, and a node shared in one wherever it is shared in the other.
void ExpectSame(const Node& kept, const Node& read, std::map<const void*, const void*>& shared) {
    // A failed ASSERT leaves only this call of the helper, so the caller goes on with the next
    // child.
    ASSERT_EQ(kept.IsNull(), read.IsNull());
    EXPECT_EQ(kept.IsQuoted(), read.IsQuoted());
    EXPECT_EQ(kept.IsList(), read.IsList());
    EXPECT_EQ(kept.IsMap(), read.IsMap());
    EXPECT_EQ(kept.Text(), read.Text());
    EXPECT_EQ(kept.Where().line, read.Where().line);
    EXPECT_EQ(read.Where().file, FILE_NAME);
    if (!kept.IsNull()) {
        // The first visit pairs the two identities, and a later visit to the same kept node must
        // meet the same read node. For example, glass is compared in full under anchors, while
        // bulb and spare only have their pairing checked.
        const auto [known, isNew] = shared.try_emplace(kept.Identity(), read.Identity());
        EXPECT_EQ(known->second, read.Identity()) << "at line " << kept.Where().line;
        if (!isNew) return;
    }
    ASSERT_EQ(kept.Items().size(), read.Items().size());
    for (std::size_t i = 0; i < kept.Items().size(); ++i) ExpectSame(kept.Items()[i], read.Items()[i], shared);
    ASSERT_EQ(kept.Entries().size(), read.Entries().size());
    for (std::size_t i = 0; i < kept.Entries().size(); ++i) {
        EXPECT_EQ(kept.Entries()[i].key, read.Entries()[i].key);
        ExpectSame(kept.Entries()[i].value, read.Entries()[i].value, shared);
    }
}

class KeptTreesTest : public testing::Test {
protected:
    std::optional<std::vector<KeptTrees::Tree>> Read(std::uint64_t key = 1) const {
        // Only "lamp" has a file. The last check below relies on every other name getting nullopt.
        return KeptTrees{file, key}.Read(
            [](std::string_view name) { return name == "lamp" ? std::optional(FILE_NAME) : std::nullopt; });
    }

    // Must stay above file, whose initializer calls folder.Path(), because members are initialized
    // in order of declaration.
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "kept";
};

TEST_F(KeptTreesTest, ReadBackAsParsedWithAliasesStillShared) {
    Errors errors;
    const Node root = ParseYaml(R"(
anchors:
  glass: &glass {colour: blue, shades: [1, 2.5, "3"]}
Lamp:
  bulb: *glass
  spare: *glass
  merged: {<<: *glass, colour: red}
  nothing: null
  empty: {}
  words: ['quoted', plain]
)",
                                FILE_NAME, errors);
    ASSERT_EQ(errors.Faults(), 0);
    KeptTrees{file, 1}.Write(std::vector<KeptTrees::Tree>{{"lamp", root}});
    const std::optional<std::vector<KeptTrees::Tree>> read = Read();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->front().first, "lamp");
    std::map<const void*, const void*> shared;
    ExpectSame(root, read->front().second, shared);
    const Node& lamp = *read->front().second.Find("Lamp");
    // Checks the sharing inside the read tree itself, without going through the parsed one.
    EXPECT_EQ(lamp.Find("bulb")->Identity(), lamp.Find("spare")->Identity());
}

// Whatever is not exactly as it was written is refused, and the files are parsed again.
TEST_F(KeptTreesTest, ADamagedOrStaleFileIsRefused) {
    KeptTrees{file, 1}.Write(std::vector<KeptTrees::Tree>{{"lamp", Node::Map({{"on", Node::Plain("true")}})}});
    std::string good;
    {
        std::ifstream in(file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The untouched file has to be readable, or the refusals below would prove nothing.
    ASSERT_TRUE(Read());
    EXPECT_FALSE(Read(2)) << "another key";
    // Flips the lowest bit of one byte. The bytes are taken by value, so good stays intact for the
    // next damage.
    const auto flipped = [](std::size_t at) { return [at](std::string bytes) { return bytes[at] ^= 1, bytes; }; };
    const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages{
        {"a text", flipped(good.size() - 2)},
        {"the format", flipped(0)},
        {"the length", flipped(16)},
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); }},
        {"too long", [](std::string bytes) { return bytes + "x"; }},
        {"empty", [](const std::string&) { return std::string(); }},
    };
    for (const auto& [damage, damaged] : damages) {
        // The temporary stream is closed at the end of this statement, so the bytes are on file
        // before Read opens it.
        std::ofstream(file, std::ios::binary) << damaged(good);
        EXPECT_FALSE(Read()) << damage;
    }
    // This file is whole and has the right key, so only the failed name lookup can refuse it.
    KeptTrees{file, 1}.Write(std::vector<KeptTrees::Tree>{{"gone", Node::Null()}});
    EXPECT_FALSE(Read()) << "a file that is no longer there";
}

}  // namespace
