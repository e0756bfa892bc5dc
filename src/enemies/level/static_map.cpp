#include "enemies/level/static_map.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_StaticMap);

}  // namespace Zorvan3D::inline Entity
