/*
 * Keeps the coin and ruby labels level with the saved balances. OnEnable writes both outright,
 * while UpdateTextAmountCurrency has the label's text effect count to the new balance. Both record
 * in `mShownAmount` what the next change is measured from.
 */
#include "ui/widgets/wallet_ui.h"

#include "core/save/save_and_load_data_manager.h"
#include "core/utils/texts.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "ui/widgets/text_effect.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WalletUI);

void Zorvan3D_WalletUI::Counter::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textAmount, _tfmIcon, _animPulse);
    fields.Need(_textAmount, _tfmIcon, _animPulse);
}

void Zorvan3D_WalletUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _coins, _rubies);
}

engine::Ref<engine::SceneObject> Zorvan3D_WalletUI::BarOf(Currentcy currency) const {
    const Counter* counter = CounterOf(*this, currency);
    return counter ? counter->_tfmIcon : nullptr;
}

engine::Ref<engine::Animator> Zorvan3D_WalletUI::PulseOf(Currentcy currency) const {
    const Counter* counter = CounterOf(*this, currency);
    return counter ? counter->_animPulse : nullptr;
}

void Zorvan3D_WalletUI::OnEnable() {
    for (const Currentcy currency : {Currentcy::Coin, Currentcy::Ruby}) {
        // Needs no null check, as CounterOf has a counter for both currencies listed here.
        Counter& counter = *CounterOf(*this, currency);
        counter.mShownAmount = Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(currency);
        counter._textAmount->SetText(Zorvan3D_GameUtils::GetValueShowInUI(counter.mShownAmount));
    }
}

void Zorvan3D_WalletUI::UpdateTextAmountCurrency(Currentcy currency) {
    Counter* counter = CounterOf(*this, currency);
    if (!counter) return;
    const int balance = Zorvan3D_SaveAndLoadDataManager::Instance->GetAmountCurrencies(currency);
    const int change = balance - counter->mShownAmount;
    // Recorded before the count ends: if 100 goes to 150 and then to 170, the second change is 20,
    // even while the label is still counting.
    counter->mShownAmount = balance;
    if (change == 0) return;
    const auto count = counter->_textAmount->GetComponent<Zorvan3D_TextEffect>();
    // Size and direction go separately: a fall from 100 to 70 passes 70, 30 and false, and so
    // starts at 100.
    count->UpdateText(balance, std::abs(change), change > 0, "", "", true);
}

}  // namespace Zorvan3D::inline UI
