/*
 * Names the fields of a Look that content can set; the texture is not among them.
 */
#include "engine/render/look.h"

#include "engine/content/fields.h"

namespace engine {

void Look::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, shading, blend, depthTest, color, emission, flash, textureScale, outlineWidth, order);
}

}  // namespace engine
