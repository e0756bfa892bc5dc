#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "engine/base/text.h"
#include "engine/platform/installation.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

const fs::path& SourceFolder() {
    static const fs::path folder = engine::InstallationFolder() / "src";
    return folder;
}

// Paths from src/, as includes name them.
std::vector<std::string> SourceFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder())) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(SourceFolder()));
    }
    return files;
}

// What the file includes with the given opening mark: a quote for ours, an angle bracket for the rest.
std::vector<std::string> Includes(const std::string& file, char mark) {
    const std::string opening = std::string("#include ") + mark;
    std::vector<std::string> names;
    for (const std::string& line : engine::Split(ReadFile(SourceFolder() / file), '\n')) {
        if (!line.starts_with(opening)) continue;
        names.push_back(line.substr(opening.size(), line.find_first_of("\">", opening.size()) - opening.size()));
    }
    return names;
}

bool IsEngine(const std::string& file) {
    return file.starts_with("engine/");
}

bool IsStandardOrGlm(const std::string& header) {
    return header.starts_with("glm/") || header.find_first_of("./") == header.npos;
}

void Reach(const std::string& file, std::set<std::string>& reached) {
    if (!reached.insert(file).second) return;
    for (const std::string& header : Includes(file, '"')) Reach(header, reached);
}

TEST(Layering, TheEngineIncludesNothingOfTheGame) {
    for (const std::string& file : SourceFiles()) {
        if (!IsEngine(file)) continue;
        for (const std::string& header : Includes(file, '"')) {
            EXPECT_TRUE(IsEngine(header)) << file << " includes " << header;
        }
    }
}

// The linker would silently give two such classes one destructor.
TEST(Layering, NoTwoClassesOfTheEngineShareAName) {
    const std::regex definition(R"((?:class|struct) (\w+) (?:final )?[:{].*)");
    std::map<std::string, std::string> fileByClass;
    for (const std::string& file : SourceFiles()) {
        if (!IsEngine(file) || !file.ends_with(".h")) continue;
        std::string scope;
        for (const std::string& line : engine::Split(ReadFile(SourceFolder() / file), '\n')) {
            if (line.starts_with("namespace ")) scope = line;
            std::smatch match;
            if (!std::regex_match(line, match, definition)) continue;
            EXPECT_EQ(fileByClass.emplace(scope + match.str(1), file).first->second, file)
                << "both define " << match[1];
        }
    }
}

// Lower folders first; match and enemies make a level together, so each may include the other.
int Rank(const std::string& file) {
    static const std::map<std::string, int> rankByFolder{{"engine", 0},  {"core", 1},     {"match", 2},
                                                         {"enemies", 2}, {"services", 3}, {"ui", 4},
                                                         {"home", 5},    {"economy", 6},  {"app", 7}};
    const auto found = rankByFolder.find(file.substr(0, file.find('/')));
    return found == rankByFolder.end() ? -1 : found->second;
}

// An upward call belongs in a source, so that a lower header compiles without the screens above it.
TEST(Layering, AGameHeaderIncludesOnlyItsOwnOrALowerFolder) {
    for (const std::string& file : SourceFiles()) {
        if (IsEngine(file) || !file.ends_with(".h")) continue;
        ASSERT_NE(Rank(file), -1) << file << " is in no known folder";
        for (const std::string& header : Includes(file, '"')) {
            EXPECT_LE(Rank(header), Rank(file)) << file << " includes " << header;
        }
    }
}

// The sources that may include a higher folder, with what each may include, as the architecture's table of calls upward
// lists them: a row begins with the source in backquotes, and its second cell holds the headers in backquotes.
std::map<std::string, std::set<std::string>> ListedUpwardIncludes() {
    const std::regex row(R"(\| `([^`]+\.cpp)` \| ([^|]+) \|.*)");
    const std::regex header("`([^`]+)`");
    std::map<std::string, std::set<std::string>> listed;
    const fs::path docs = engine::InstallationFolder() / "docs" / "architecture.md";
    for (const std::string& line : engine::Split(ReadFile(docs), '\n')) {
        std::smatch match;
        if (!std::regex_match(line, match, row)) continue;
        const std::string headers = match.str(2);
        for (auto found = std::sregex_iterator(headers.begin(), headers.end(), header); found != std::sregex_iterator();
             ++found) {
            listed[match.str(1)].insert(found->str(1));
        }
    }
    return listed;
}

// A lower layer that has something to tell a higher one raises a hook or an event; only what the game's flow needs
// reaches up, and the list says why, so a new arrow upward fails here and a stale row does too.
TEST(Layering, ASourceIncludesAHigherFolderOnlyWhereTheArchitectureListsIt) {
    std::map<std::string, std::set<std::string>> unused = ListedUpwardIncludes();
    ASSERT_FALSE(unused.empty()) << "docs/architecture.md lists no calls upward";
    for (const std::string& file : SourceFiles()) {
        if (IsEngine(file) || !file.ends_with(".cpp")) continue;
        ASSERT_NE(Rank(file), -1) << file << " is in no known folder";
        for (const std::string& header : Includes(file, '"')) {
            if (Rank(header) <= Rank(file)) continue;
            const auto listed = unused.find(file);
            EXPECT_TRUE(listed != unused.end() && listed->second.erase(header) == 1)
                << file << " includes " << header
                << ", of a higher folder: tell it through a hook or an event, or list it in docs/architecture.md";
        }
    }
    for (const auto& [file, headers] : unused) {
        for (const std::string& header : headers) {
            ADD_FAILURE() << "docs/architecture.md lets " << file << " include " << header << ", which it does not";
        }
    }
}

TEST(Layering, TheGameSeesNoLibraryButGlm) {
    std::set<std::string> seenByGame;
    for (const std::string& file : SourceFiles()) {
        if (!IsEngine(file)) Reach(file, seenByGame);
    }
    ASSERT_TRUE(std::any_of(seenByGame.begin(), seenByGame.end(), IsEngine));
    for (const std::string& file : seenByGame) {
        for (const std::string& header : Includes(file, '<')) {
            EXPECT_TRUE(IsStandardOrGlm(header)) << file << ", which the game sees, includes " << header;
        }
    }
}

}  // namespace
