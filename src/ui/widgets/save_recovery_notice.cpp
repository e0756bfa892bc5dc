#include "ui/widgets/save_recovery_notice.h"

#include "core/config/economy/currency_configuration.h"
#include "core/flow/load_scene_manager.h"
#include "core/save/protected_int.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline UI {

namespace {

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
    if (items.size() < 2) return items.empty() ? "" : items[0];
    const std::vector<std::string> allButLast(items.begin(), items.end() - 1);
    return engine::Format("{} and {}", engine::Join(allButLast, ", "), items.back());
}

std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
    return engine::Format("{} {}", count, count == 1 ? one : many);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_SaveRecoveryNotice);

// The boot screen gives way within seconds, and the notice waits for the screen that the player stays on, whose back
// key then closes it.
void Zorvan3D_SaveRecoveryNotice::OnFrame() {
    if (engine::ActiveSceneName() == Zorvan3D_LoadSceneManager::BOOT_SCENE) return;
    SetEnabled(false);
    const engine::PreferenceStore::DamagedValues& damaged = engine::CurrentStore().DamagedValuesFound();
    if (damaged.IsEmpty()) return;
    _message->SetText(DamagedValuesNotice(damaged));
    _popup->SetActive(true);
}

std::string Zorvan3D_SaveRecoveryNotice::DamagedValuesNotice(
    const engine::PreferenceStore::DamagedValues& damaged) const {
    std::vector<std::string> recovered;
    for (const Currentcy currency : engine::ValuesOf<Currentcy>()) {
        const std::string key = Zorvan3D_SaveAndLoadDataManager::GetKeyForCurrency(currency);
        const auto value = damaged.restored.find(key);
        if (key.empty() || value == damaged.restored.end()) continue;
        const int balance = Zorvan3D_GameUtils::Int_DecodeBase64(key, std::get<std::string>(value->second)).value_or(0);
        recovered.push_back(engine::Format("{} {}", balance, _currencyConfiguration->GetCurrencyName(currency)));
    }
    if (const std::size_t others = damaged.restored.size() - recovered.size(); others > 0) {
        recovered.push_back(Counted(others, recovered.empty() ? "value" : "other value",
                                    recovered.empty() ? "values" : "other values"));
    }

    std::vector<std::string> sentences{"Part of your save was damaged."};
    if (!recovered.empty()) sentences.push_back(engine::Format("Taken back from its backup: {}.", Listed(recovered)));
    if (!damaged.lost.empty()) {
        sentences.push_back(engine::Format("{} in no backup, and now read{} 0.",
                                           Counted(damaged.lost.size(), "value was", "values were"),
                                           damaged.lost.size() == 1 ? "s" : ""));
    }
    sentences.push_back(
        engine::Format("The save as it was found is kept in {}, beside it.", damaged.copy.filename().string()));
    return engine::Join(sentences, " ");
}

}  // namespace Zorvan3D::inline UI
