#pragma once

#include "engine/base/ref.h"
#include "engine/content/class_info.h"
#include "engine/content/fields.h"

namespace engine {

// Authored data that is loaded once, shared by every Ref to it, and lives for the whole run. A field names an asset
// by its path below its class's FOLDER, without the extension, or spells it out in place as a map.
class Asset : public Tracked {
public:
    static constexpr std::string_view FOLDER = "config";

    // Its path below its folder; empty for one spelt out in place.
    const std::string& AssetName() const { return mAssetName; }
    Origin Where() const { return mOrigin; }
    std::string Whereabouts() const override { return mOrigin.Text(); }

    virtual void Describe(Fields&) {}
    // Takes a file that is not YAML, in place of fields.
    virtual void ReadText(std::string text, const Report& report);
    // The fields were read without error. The assets among them are loaded, but templates are not bound yet.
    virtual void OnLoaded(const Report&) {}
    // Everything that this refers to is loaded: the place for authoring rules.
    virtual void Check(const Report&) const {}

private:
    friend class Content;

    std::string mAssetName;
    Origin mOrigin;
};

// A file of content/tables, as it stands.
class TextAsset : public Asset {
public:
    static constexpr std::string_view FOLDER = "tables";

    const std::string& Text() const { return mText; }
    void ReadText(std::string text, const Report&) override { mText = std::move(text); }

private:
    std::string mText;
};

}  // namespace engine
