/*
 * Looks a sprite up by the key from a text's tag, in a table loaded as an asset; a missing table
 * gives the same error and null as an unlisted key.
 */
#include "engine/ui/lettering/inline_sprites.h"

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_REGISTER(InlineSprites);

Ref<Sprite> InlineSprites::Find(const std::string& name) {
    const Ref<InlineSprites> table = CurrentContent().LoadAsset<InlineSprites>("inline_sprites");
    if (table && table->sprites.contains(name)) return table->sprites.at(name);
    LogError("a text shows the sprite '{}', which config/inline_sprites.yaml does not list", name);
    return nullptr;
}

}  // namespace engine
