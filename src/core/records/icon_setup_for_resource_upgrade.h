#pragma once

#include "core/game_consts.h"
#include "engine/content/fields.h"
#include "engine/ui/sprite.h"

namespace Zorvan3D {

// One row of a screen's own table of currency icons.
struct IconSetupForResourceUpgrade {
    void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _currency, _icon); }

    Currentcy _currency = Currentcy::Coin;
    engine::Ref<engine::Sprite> _icon;
};

}  // namespace Zorvan3D
