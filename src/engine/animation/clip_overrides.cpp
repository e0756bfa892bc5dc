/*
 * Registers `ClipOverrides` as an asset type with its own folder.
 */
#include "engine/animation/clip_overrides.h"

namespace engine {

ENGINE_REGISTER_FOLDER(ClipOverrides);

}  // namespace engine
