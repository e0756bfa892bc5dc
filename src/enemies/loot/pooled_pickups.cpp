#include "enemies/loot/pooled_pickups.h"

#include "core/config/economy/currency_configuration.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/payment.h"
#include "enemies/loot/stored_loot_item_manager.h"
#include "engine/base/text.h"
#include "engine/ui/text.h"
#include "match/effects/effect_manager.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_CashLootItem);
ENGINE_REGISTER(Zorvan3D_TokenLootItem);
ENGINE_REGISTER(Zorvan3D_HPLootItem);

namespace {

// The currencies are named in the plural, as a balance is; a single token is one.
std::string_view NameOf(std::string_view plural, int amount) {
    return amount == 1 && plural.ends_with('s') ? plural.substr(0, plural.size() - 1) : plural;
}

}  // namespace

void Zorvan3D_CashLootItem::Describe(engine::Fields& fields) {
    Zorvan3D_BaseLootItem::Describe(fields);
    ENGINE_FIELDS(fields, _kindOfCurrency, _amountValue);
}

void Zorvan3D_CashLootItem::SetCurrency(Currentcy kind, int amount) {
    _kindOfCurrency = kind;
    _amountValue = amount;
}

void Zorvan3D_CashLootItem::GetItem() {
    Zorvan3D_GameUtils::Credit(_kindOfCurrency, _amountValue);
    Zorvan3D_GameplayManager::Instance->UpdateCurrencyOnGamePlay();
    Zorvan3D_StoredLootItemManager::Instance->AddCurrency(_kindOfCurrency, _amountValue);
}

void Zorvan3D_TokenLootItem::Describe(engine::Fields& fields) {
    Zorvan3D_CashLootItem::Describe(fields);
    ENGINE_FIELDS(fields, _tokenText, _currencyConfiguration);
    fields.Need(_tokenText, _currencyConfiguration);
}

// One placed by hand says what it holds, as one thrown out does.
void Zorvan3D_TokenLootItem::OnFirstFrame() {
    Zorvan3D_CashLootItem::OnFirstFrame();
    if (IsSetupInMap()) SetCurrency(Kind(), Amount());
}

// The label says the currency as the player reads it, "+4 SMG Tokens", where the enumeration's own words, "SMGToken
// (4)", would read as code.
void Zorvan3D_TokenLootItem::SetCurrency(Currentcy kind, int amount) {
    Zorvan3D_CashLootItem::SetCurrency(kind, amount);
    _tokenText->SetText(
        engine::Format("+{0} {1}", amount, NameOf(_currencyConfiguration->GetCurrencyName(kind), amount)));
    // The label is as large as its text, so that it is that which keeps clear of the other labels.
    _tokenText->Rectangle().SetSize(_tokenText->PreferredSize());
}

void Zorvan3D_HPLootItem::Describe(engine::Fields& fields) {
    Zorvan3D_BaseLootItem::Describe(fields);
    ENGINE_FIELDS(fields, _followDurationsForEffect);
}

bool Zorvan3D_HPLootItem::IsWanted() const {
    return !mHero->IsFullHealth();
}

void Zorvan3D_HPLootItem::GetItem() {
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnEffectForIncreaseHealth(&mHero->Object(), engine::ZERO, _followDurationsForEffect);
    mHero->IncreaseHealth(HEALTH + mHero->BonusHPForHPLootItem());
}

}  // namespace Zorvan3D::inline Entity
