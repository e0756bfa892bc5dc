/*
 * Waits for the boot scene to end, looks once at the damaged values that the store reports, and
 * opens a popup if there are any. DamagedValuesNotice sorts them into recovered and lost, names
 * the balances and counts the rest, and the helpers above it put those lists into words.
 */
#include "ui/widgets/save_recovery_notice.h"

#include <algorithm>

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
    // Without this early return an empty list would reach end() - 1 and back(), which are
    // undefined on an empty vector.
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
    // Switched off before the check, so the store is looked at once whether or not it reports
    // damage.
    SetEnabled(false);
    const engine::PreferenceStore::DamagedValues& damaged = engine::CurrentStore().DamagedValuesFound();
    if (damaged.IsEmpty()) return;
    _message->SetText(DamagedValuesNotice(damaged));
    _popup->SetActive(true);
}

std::string Zorvan3D_SaveRecoveryNotice::DamagedValuesNotice(
    const engine::PreferenceStore::DamagedValues& damaged) const {
    std::vector<std::string> recovered;
    std::vector<std::string> lost;
    for (const Currentcy currency : engine::ValuesOf<Currentcy>()) {
        const std::string key = Zorvan3D_SaveAndLoadDataManager::GetKeyForCurrency(currency);
        if (key.empty()) continue;
        const std::string& name = _currencyConfiguration->GetCurrencyName(currency);
        if (const auto value = damaged.restored.find(key); value != damaged.restored.end()) {
            // A restored balance is expected as encoded text; std::get throws if the variant holds
            // another type. One that does not decode is shown as 0.
            const auto balance = Zorvan3D_GameUtils::Int_DecodeBase64(key, std::get<std::string>(value->second));
            recovered.push_back(engine::Format("{} {}", balance.value_or(0), name));
        }
        if (std::ranges::find(damaged.lost, key) != damaged.lost.end()) lost.push_back(name);
    }
    // The other values, levels and marks of ownership, have no name that a player would know.
    const auto addOthers = [](std::vector<std::string>& named, std::size_t all) {
        // This has to run after the loop, when the list holds just the balances. With 5 values
        // restored, 2 of them balances, it adds "3 other values"; with no balance among them, "5
        // values". The subtraction is unsigned, so it counts on each named balance having its own
        // entry in the total.
        const std::size_t others = all - named.size();
        if (others == 0) return;
        named.push_back(
            Counted(others, named.empty() ? "value" : "other value", named.empty() ? "values" : "other values"));
    };
    addOthers(recovered, damaged.restored.size());
    addOthers(lost, damaged.lost.size());

    std::vector<std::string> sentences{"Part of your save was damaged."};
    // An empty list drops its sentence, so the notice has two to four.
    if (!recovered.empty()) sentences.push_back(engine::Format("Taken back from its backup: {}.", Listed(recovered)));
    if (!lost.empty()) sentences.push_back(engine::Format("In no backup, and now at 0: {}.", Listed(lost)));
    sentences.push_back(
        engine::Format("The save as it was found is kept in {}, beside it.", damaged.copy.filename().string()));
    return engine::Join(sentences, " ");
}

}  // namespace Zorvan3D::inline UI
