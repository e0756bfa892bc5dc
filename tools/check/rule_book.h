#pragma once

#include <filesystem>
#include <set>
#include <string_view>

#include "engine/base/text.h"
#include "engine/content/content.h"

// What the authoring rules share.
namespace Zorvan3D::inline Tools {

inline engine::Report ReportOn(engine::Content& content, const engine::Asset& asset) {
    return {content.Problems(), asset.Where()};
}

// For something that is missing, and so has no line of its own.
inline engine::Report ReportOnFolder(engine::Content& content, std::string_view folder) {
    return {content.Problems(), engine::Origin::Of(engine::Format("content/{}", folder))};
}

// For what a file lacks, such as "templates/home/campaign.yaml"; the file need not exist.
inline engine::Report ReportOnFile(engine::Content& content, std::string_view file) {
    const std::filesystem::path name = std::filesystem::path(file).replace_extension();
    if (const auto* found = content.Files().Find(name.generic_string())) return {content.Problems(), found->origin};
    return ReportOnFolder(content, file);
}

// For what a scene lacks: its file, or the scenes folder when there is no such scene.
inline engine::Report ReportOnScene(engine::Content& content, std::string_view scene) {
    for (const std::string& name : content.Files().NamesIn("scenes")) {
        if (name == scene || name.ends_with(engine::Format("/{}", scene)))
            return ReportOnFile(content, "scenes/" + name);
    }
    return ReportOnFolder(content, "scenes");
}

// Notices an id that comes a second time. Saves hold ids, so a repeated one turns a player's item into another.
template <class Id>
class UniqueIds {
public:
    void Claim(const Id& id, const engine::Report& report) {
        report.Require(mIds.insert(id).second, engine::Format("the id {} is used twice", id));
    }

private:
    std::set<Id> mIds;
};

}  // namespace Zorvan3D::inline Tools
