#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/content/errors.h"
#include "engine/content/kept_trees.h"

namespace engine {

// The files of the content folders, by their path without the extension ("templates/enemies/knife"). A file in a later
// folder hides the one of the same name in an earlier folder, which is how tests lay fixtures over the game.
class ContentFiles {
public:
    struct File {
        std::filesystem::path path;
        Origin origin;
        std::optional<Node> parsed;
        bool isBroken = false;

        bool IsYaml() const { return path.extension() == ".yaml"; }
    };

    // The largest shipped file takes 13 kB.
    static constexpr std::size_t MAX_FILE_BYTES = 4 << 20;

    ContentFiles(const std::vector<std::filesystem::path>& folders, Errors& errors);

    File* Find(std::string_view name);
    // The names of all files below a top folder, relative to it, in order.
    std::vector<std::string> NamesIn(std::string_view folder) const;

    // Parsed once; nothing, and an error, when the file does not parse.
    std::optional<Node> Parse(File& file);
    // Parses every YAML file now, on all cores, or reads the trees kept by an earlier run with the same key, and keeps
    // them for the next.
    void ParseAll(const std::optional<KeptTrees>& kept = {});
    // Of every file's name, place, size and time of change: the same while no file is added, removed or written.
    // Nothing when a file cannot be looked at.
    std::optional<std::uint64_t> Fingerprint() const;

private:
    void Index(const std::filesystem::path& folder);
    bool ReadKept(const KeptTrees& kept);
    void Keep(const KeptTrees& kept) const;

    Errors& mErrors;
    std::map<std::string, File, std::less<>> mFiles;
};

// The text of a file, or an empty one and an error when it cannot be read or is too large.
std::string ReadContentFile(const ContentFiles::File& file, Errors& errors);

}  // namespace engine
