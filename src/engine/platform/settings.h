#pragma once

#include <filesystem>

#include "engine/content/fields.h"

namespace engine {

// What a player or a test may change without touching the content: hosts, keys, and how the stand-ins of outside
// services behave. A section is a record that names its key in the file:
//
//     struct TimeServerSettings {
//         static constexpr std::string_view SECTION = "timeServer";
//         std::string host;
//         void Describe(Fields& fields) { ENGINE_FIELDS(fields, host); }
//     };
//
// Asking for a section anywhere in the program is what makes it known, so all of them are checked at launch.
class Settings {
public:
    // Both lay a document over the present settings, key by key. Whatever is wrong in it is a Failure with file and
    // line.
    void Overlay(const std::string& yaml, std::string_view fileName);
    void OverlayFile(const std::filesystem::path& file);

    // Reads the section afresh: keep the result rather than asking every frame.
    template <class Section>
    Section Get() const {
        static_cast<void>(IS_KNOWN<Section>);
        Errors none;
        const Node* node = mRoot.Find(Section::SECTION);
        return node ? Read<Section>(*node, none) : Section{};
    }

private:
    using Checker = void (*)(const Node& node, Errors& errors);

    template <class Section>
    static Section Read(const Node& node, Errors& errors) {
        Section section;
        Reader(errors).Read(section, node);
        return section;
    }

    static bool MakeKnown(std::string_view section, Checker check);

    template <class Section>
    static inline const bool IS_KNOWN = MakeKnown(Section::SECTION, [](const Node& node, Errors& errors) {
        Read<Section>(node, errors);
    });

    Node mRoot;
};

}  // namespace engine
