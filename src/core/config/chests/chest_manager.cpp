#include "core/config/chests/chest_manager.h"

#include "core/utils/lookup.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_ChestManager);

void Zorvan3D_ChestManager::ChestInfo::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _chestConfiguration, _chestKind);
    fields.Need(_chestConfiguration);
}

void Zorvan3D_ChestManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listChests);
    fields.Need(_listChests);
}

engine::Ref<Zorvan3D_ChestConfiguration> Zorvan3D_ChestManager::GetChestConfiguration(ChestKind chestKind) const {
    return OrZero(FindBy(_listChests, &ChestInfo::_chestKind, chestKind))._chestConfiguration;
}

}  // namespace Zorvan3D::inline Manager
