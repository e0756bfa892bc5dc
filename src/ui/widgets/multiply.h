/*
 * Two lists of widgets that are set together, by passing one value to each entry in turn; an empty
 * list does nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline Utils {

// Labels that all show the same text.
struct Zorvan3D_MultiplyTextMeshUGUI {
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, _texts);
        fields.Need(_texts);
    }

    // Entries are used without a null check, so each one in the list has to be set.
    void SetText(const std::string& value) const {
        for (const auto& text : _texts) {
            text->SetText(value);
        }
    }

    std::vector<engine::Ref<engine::Text>> _texts;
};

// Images that are all filled alike.
struct Zorvan3D_MultiplyImageFill {
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, _images);
        fields.Need(_images);
    }

    // The value is passed on as given, with no clamping here.
    void Fill(float value) const {
        for (const auto& image : _images) {
            image->SetFillAmount(value);
        }
    }

    std::vector<engine::Ref<engine::Image>> _images;
};

}  // namespace Zorvan3D::inline Utils
