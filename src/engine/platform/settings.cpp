/*
 * Lays YAML documents over one tree of settings and checks each section they touch. Section types
 * enter a shared table of checkers through MakeKnown, and Overlay looks up each name there, so a
 * section is accepted only once its type is registered. OverlayFile reads the text and hands it to
 * Overlay.
 */
#include "engine/platform/settings.h"

#include <map>

#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "engine/content/yaml.h"

namespace engine {
namespace {

// The shipped settings take 2 kB.
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

// Built on first use, so that MakeKnown can run while other statics are still being initialized,
// in whatever order that happens.
auto& KnownSections() {
    static std::map<std::string_view, void (*)(const Node&, Errors&)> sections;
    return sections;
}

}  // namespace

bool Settings::MakeKnown(std::string_view section, Checker check) {
    return KnownSections().emplace(section, check).second;
}

void Settings::Overlay(const std::string& yaml, std::string_view fileName) {
    Errors errors;
    const Node overlay = ParseYaml(yaml, fileName, errors);
    if (!overlay.IsMap() && !overlay.IsNull()) errors.Add(overlay.Where(), "expected a map of sections");

    // Merging goes into a copy, and mRoot takes it over only after FailIfAny, so a bad document
    // changes nothing.
    Node merged = mRoot;
    for (const auto& [name, section] : overlay.Entries()) {
        const auto known = KnownSections().find(name);
        if (known == KnownSections().end()) {
            errors.Add(section.Where(), Format("there is no section '{}'", name));
        } else if (!section.IsNull()) {
            merged = merged.MergedWith(Node::Map({{name, section}}));
            // The checker gets the merged section, with the keys of earlier documents, and not
            // just what this one adds.
            known->second(*merged.Find(name), errors);
        }
    }
    errors.FailIfAny();
    mRoot = merged;
}

void Settings::OverlayFile(const std::filesystem::path& file) {
    const TextFile yaml = ReadTextFile(file, MAX_FILE_BYTES);
    if (!yaml.IsRead()) Fail(Format("the settings file {} {}", file, yaml.problem));
    Overlay(yaml.text, file.string());
}

}  // namespace engine
