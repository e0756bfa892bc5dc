/*
 * Holds descriptions in a map that is filled from a text asset as the object becomes the instance,
 * and is only read after that.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "engine/content/asset.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// The descriptions of weapon ability bonuses, by "G" and the bonus's id.
class Zorvan3D_AttributeManager : public engine::SingleInstance<Zorvan3D_AttributeManager, engine::Lifetime::Run> {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view CANNOT_FIND_ATTRIBUTE_VALUE = "Can't not find attribute";

    std::string GetContentAttribute(const std::string& idAttribute) const;

private:
    void OnBecomeInstance() override { LoadDescriptionExcel(); }
    void LoadDescriptionExcel();

    engine::Ref<engine::TextAsset> _importCSVFile;

    // Keys are the cells of the id column exactly as they stand, so a lookup must match them in
    // case and spacing.
    std::unordered_map<std::string, std::string> mDictionaryAttribute;
};

}  // namespace Zorvan3D::inline Manager
