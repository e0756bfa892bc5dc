/*
 * Indexes the content folders once, when constructed, and gives out parsed trees by name. Parse
 * works on demand and remembers its result, broken files included, while ParseAll fills in the
 * trees ahead of time, from kept ones or on several threads. Errors go to the shared list, except
 * on the worker threads, which use lists of their own and leave a broken file for Parse to report.
 */
#include "engine/content/content_files.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/base/encoding.h"
#include "engine/base/failure.h"
#include "engine/content/yaml.h"

namespace engine {
namespace {

// Touches nothing but its arguments, which lets ParseAll run it on several threads, each with its
// own errors.
Node ParseFile(const ContentFiles::File& file, Errors& errors) {
    return ParseYaml(ReadContentFile(file, errors), file.origin.file, errors);
}

}  // namespace

std::string ReadContentFile(const ContentFiles::File& file, Errors& errors) {
    TextFile text = ReadTextFile(file.path, ContentFiles::MAX_FILE_BYTES);
    if (!text.IsRead()) errors.Add(file.origin, "the file " + text.problem);
    return std::move(text.text);
}

ContentFiles::ContentFiles(const std::vector<std::filesystem::path>& folders, Errors& errors) : mErrors(errors) {
    for (const std::filesystem::path& folder : folders) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(folder, ignored)) Fail("there is no content folder at " + folder.string());
        // The canonical path has a real last part, which Index puts in front of every origin; a
        // path such as `game/` has an empty one.
        Index(std::filesystem::canonical(folder));
    }
}

void ContentFiles::Index(const std::filesystem::path& folder) {
    // Holds the names of this folder only, so hiding a file of an earlier folder is no error,
    // while `knife.yaml` beside `knife.txt` is.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        std::filesystem::path relative = entry.path().lexically_relative(folder);
        // Taken before replace_extension, which changes `relative` itself. In the folder `game`,
        // `templates/knife.yaml` has the origin `game/templates/knife.yaml` and the name
        // `templates/knife`.
        const Origin origin = Origin::Of((folder.filename() / relative).generic_string());
        const std::string name = relative.replace_extension().generic_string();
        if (!names.insert(name).second) mErrors.Add(origin, "another file differs from this one only by its extension");
        mFiles[name] = {entry.path(), origin};
    }
}

// The pointer stays valid as long as this object, since entries are added only during construction
// and a std::map does not move them.
ContentFiles::File* ContentFiles::Find(std::string_view name) {
    const auto found = mFiles.find(name);
    return found == mFiles.end() ? nullptr : &found->second;
}

std::vector<std::string> ContentFiles::NamesIn(std::string_view folder) const {
    // The names are sorted, so those with one prefix stand together. The slash keeps `scenes2/a`
    // out of `scenes`.
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> names;
    for (auto file = mFiles.lower_bound(prefix); file != mFiles.end() && file->first.starts_with(prefix); ++file) {
        names.push_back(file->first.substr(prefix.size()));
    }
    return names;
}

std::optional<Node> ContentFiles::Parse(File& file) {
    if (!file.parsed) {
        const int faults = mErrors.Faults();
        file.parsed = ParseFile(file, mErrors);
        // A broken file keeps its tree as well, so `parsed` alone does not show that a file is
        // sound.
        file.isBroken = mErrors.Faults() != faults;
    }
    if (!file.isBroken) return file.parsed;
    mErrors.AddKnown();
    return std::nullopt;
}

std::optional<std::uint64_t> ContentFiles::Fingerprint() const {
    Digest digest;
    for (const auto& [name, file] : mFiles) {
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(file.path, error);
        const auto changed = std::filesystem::last_write_time(file.path, error);
        if (error) return std::nullopt;
        digest.Add(name).Add(file.path.native()).Add(static_cast<std::uint64_t>(bytes));
        digest.Add(static_cast<std::uint64_t>(changed.time_since_epoch().count()));
    }
    return digest.Value();
}

void ContentFiles::ParseAll(const std::optional<KeptTrees>& kept) {
    if (kept && ReadKept(*kept)) return;
    std::vector<File*> files;
    for (auto& [name, file] : mFiles) {
        if (file.IsYaml() && !file.parsed) files.push_back(&file);
    }
    // Hands each index to one worker only, so no two of them write to the same file and no lock is
    // needed.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            // A broken file stays unparsed, and is reported in its turn by Parse.
            Errors errors;
            Node node = ParseFile(*files[i], errors);
            if (errors.Faults() == 0) files[i]->parsed = std::move(node);
        }
    };
    {
        // The threads are joined where this block ends, before Keep reads the trees.
        // hardware_concurrency may give 0, which becomes 1 worker; 16 cores get 8.
        std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
        for (std::jthread& worker : workers) worker = std::jthread(work);
    }
    if (kept) Keep(*kept);
}

bool ContentFiles::ReadKept(const KeptTrees& kept) {
    const auto origin = [this](std::string_view name) -> std::optional<std::string_view> {
        const File* file = Find(name);
        return file && file->IsYaml() ? std::optional(file->origin.file) : std::nullopt;
    };
    std::optional<std::vector<KeptTrees::Tree>> trees = kept.Read(origin);
    if (!trees) return false;
    for (auto& [name, root] : *trees) {
        // Find is not tested here: this relies on the trees having only names that the lookup
        // above accepted.
        File& file = *Find(name);
        // A file parsed earlier, such as the theme that Content reads when constructed, keeps the
        // tree it has.
        if (!file.parsed) file.parsed = std::move(root);
    }
    return true;
}

// A broken file is left out, to be parsed and reported in its turn.
void ContentFiles::Keep(const KeptTrees& kept) const {
    std::vector<KeptTrees::Tree> trees;
    for (const auto& [name, file] : mFiles) {
        // Both are tested because a worker leaves a broken file without a tree, while Parse stores
        // the tree and sets the flag.
        if (file.parsed && !file.isBroken) trees.emplace_back(name, *file.parsed);
    }
    kept.Write(trees);
}

}  // namespace engine
