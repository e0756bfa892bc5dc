/*
 * Keeps running totals of what the selected weapons pay back and shows them as rows of the salvage
 * panel. Selecting or unselecting a weapon sends its bag to the container's Setup, which changes
 * the totals and redraws the rows through UpdateSalvageUI. Salvage credits the totals to the
 * player and then zeroes them. Each of these paths begins with StartTotals, so none depends on
 * OnCreate having run first.
 */
#include "home/salvage/salvage_resource_container_ui.h"

#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_SalvageResourceUI);
ENGINE_REGISTER(Zorvan3D_SalvageResourceContainerUI);

void Zorvan3D_SalvageResourceUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _iconImage, _amountSalvageResourceText);
    fields.Need(_iconImage, _amountSalvageResourceText);
}

void Zorvan3D_SalvageResourceUI::Setup(engine::Ref<engine::Sprite> iconSprite, int amount,
                                       Zorvan3D::Currentcy currentcySalvage) {
    // A total that falls back to zero hides its row: select a weapon worth 300 coins, unselect it,
    // and 300 - 300 leaves 0. The old icon and text stay behind, but the next positive amount
    // overwrites them before the row shows again.
    if (amount <= 0) {
        Object().SetActive(false);
        mSalvageCurrency = Zorvan3D::Currentcy::None;
        return;
    }
    _iconImage->SetSprite(iconSprite);
    _amountSalvageResourceText->SetText(std::to_string(amount));
    Object().SetActive(true);
    mSalvageCurrency = currentcySalvage;
}

void Zorvan3D_SalvageResourceContainerUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listSalvageResourceUI, _currencyIconSprites);
    fields.Need(_listSalvageResourceUI);
}

void Zorvan3D_SalvageResourceContainerUI::StartTotals() {
    if (!mStoredSalvageResource.IsEmpty()) return;
    std::size_t row = 0;
    for (const Zorvan3D::Currentcy currency : SALVAGED_CURRENCIES) {
        mStoredSalvageResource[currency] = 0;
        // Rows are handed out in the order of SALVAGED_CURRENCIES. With fewer rows than currencies
        // the last ones get no row, yet their totals are still kept and paid.
        if (row < _listSalvageResourceUI.size()) mSalvageResourceUI[currency] = _listSalvageResourceUI[row++];
    }
}

void Zorvan3D_SalvageResourceContainerUI::Setup(const CurrencyBag& storeSalvageResource, bool isIncrease) {
    StartTotals();
    for (const auto& [currency, amount] : storeSalvageResource) {
        int* total = mStoredSalvageResource.Find(currency);
        // Only seeded currencies have a total, so a bag entry outside SALVAGED_CURRENCIES is
        // dropped here instead of starting a new total.
        if (!total || currency == Zorvan3D::Currentcy::RealMonney || currency == Zorvan3D::Currentcy::None) continue;
        *total = isIncrease ? engine::SaturatingAdd(*total, amount) : *total - amount;
    }
    UpdateSalvageUI();
}

void Zorvan3D_SalvageResourceContainerUI::UpdateSalvageUI() {
    StartTotals();
    for (const Zorvan3D::Currentcy currency : SALVAGED_CURRENCIES) {
        const auto number = static_cast<std::size_t>(currency);
        const auto row = mSalvageResourceUI.Get(currency);
        if (number >= _currencyIconSprites.size() || !row) continue;
        row->Setup(_currencyIconSprites[number], mStoredSalvageResource.Get(currency), currency);
    }
}

void Zorvan3D_SalvageResourceContainerUI::Salvage() {
    StartTotals();
    for (const Zorvan3D::Currentcy currency : SALVAGED_CURRENCIES)
        Zorvan3D_GameUtils::Credit(currency, mStoredSalvageResource.Get(currency));
    // Has to follow the credits, which read these same totals.
    ClearSalvageResource();
}

void Zorvan3D_SalvageResourceContainerUI::ClearSalvageResource() {
    StartTotals();
    for (auto& [currency, total] : mStoredSalvageResource) total = 0;
    UpdateSalvageUI();
}

}  // namespace Zorvan3D::inline UI
