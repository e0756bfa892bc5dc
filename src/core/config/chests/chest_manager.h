#pragma once

#include <vector>

#include "core/config/chests/chest_configuration.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// Finds the configuration of a kind of chest.
class Zorvan3D_ChestManager : public engine::SingleInstance<Zorvan3D_ChestManager, engine::Lifetime::Run> {
public:
    struct ChestInfo {
        void Describe(engine::Fields& fields);

        engine::Ref<Zorvan3D_ChestConfiguration> _chestConfiguration;
        ChestKind _chestKind = ChestKind::IAP_Silver_Chest;
    };

    void Describe(engine::Fields& fields) override;

    // Empty for a kind that is not listed.
    engine::Ref<Zorvan3D_ChestConfiguration> GetChestConfiguration(ChestKind chestKind) const;

private:
    std::vector<ChestInfo> _listChests;
};

}  // namespace Zorvan3D::inline Manager
