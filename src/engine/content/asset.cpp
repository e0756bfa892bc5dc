/*
 * Makes plain text an error for assets that don't override ReadText.
 */
#include "engine/content/asset.h"

namespace engine {

ENGINE_REGISTER_FOLDER(TextAsset);

void Asset::ReadText(std::string, const Report& report) {
    report.Error(NameOfType(typeid(*this)) + " is written in YAML");
}

}  // namespace engine
