/*
 * Registers the class that owns the player's saved data.
 */
#include "core/save/save_and_load_data_manager.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_SaveAndLoadDataManager);

}  // namespace Zorvan3D::inline Manager
