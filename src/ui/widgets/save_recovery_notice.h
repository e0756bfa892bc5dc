#pragma once

#include "engine/platform/preference_store.h"
#include "engine/scene/single_instance.h"

namespace engine {
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

// Tells the player once, over the first screen after the boot screen, which values of the save failed their check and
// what came back from a backup, by name where they are balances. A later launch finds the save mended, and says
// nothing. A save file found damaged or missing as a whole is told of before the window opens, in a box of the system.
class Zorvan3D_SaveRecoveryNotice : public engine::SingleInstance<Zorvan3D_SaveRecoveryNotice, engine::Lifetime::Run> {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _popup, _message, _currencyConfiguration); }

private:
    void OnFrame() override;
    std::string DamagedValuesNotice(const engine::PreferenceStore::DamagedValues& damaged) const;

    engine::Ref<engine::SceneObject> _popup;
    engine::Ref<engine::Text> _message;
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
};

}  // namespace Zorvan3D::inline UI
