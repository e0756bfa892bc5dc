#pragma once

#include <map>

#include "engine/ui/sprite.h"

namespace engine {

// The sprites that the tags of a text can name, by number or by name: content/config/inline_sprites.yaml.
class InlineSprites : public Asset {
public:
    // Logs an error when there is no such sprite.
    static Ref<Sprite> Find(const std::string& name);

    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, sprites); }

private:
    std::map<std::string, Ref<Sprite>> sprites;
};

}  // namespace engine
