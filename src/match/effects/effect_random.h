#pragma once

#include "engine/base/random.h"

namespace Zorvan3D {

// For what is only seen, so that adding or changing an effect never changes the luck of a fight.
inline engine::RandomStream& EffectRandom() {
    static engine::RandomStream stream;
    return stream;
}

}  // namespace Zorvan3D
