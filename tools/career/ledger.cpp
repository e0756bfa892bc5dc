/*
 * Totals what each currency gained and paid by comparing the save's balances whenever it reports a
 * change. Open zeroes the totals and leaves the rest to Reopen, which takes the starting balances
 * and listens; Count then runs at each change until Close. All the vectors share one index, the
 * currency's enum value, by which Line picks its amounts.
 */
#include "career/ledger.h"

#include "core/save/save_and_load_data_manager.h"
#include "engine/base/text.h"

namespace Zorvan3D::inline Tools {
namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

constexpr Currentcy GEAR_TOKENS[] = {Currentcy::HeadGearToken, Currentcy::BodyGearToken, Currentcy::WristGearToken,
                                     Currentcy::GadgetGearToken};

std::vector<int> Balances() {
    std::vector<int> balances;
    for (const auto currency : engine::ValuesOf<Currentcy>()) {
        // These two still get a 0, since IndexOf takes the enum value as the place in this list;
        // leaving them out could shift the others.
        const bool hasBalance = currency != Currentcy::RealMonney && currency != Currentcy::None;
        balances.push_back(hasBalance ? Save::Instance->GetAmountCurrencies(currency) : 0);
    }
    return balances;
}

std::size_t IndexOf(Currentcy currency) {
    return static_cast<std::size_t>(currency);
}

}  // namespace

void Ledger::Open() {
    mEarned.assign(Balances().size(), 0);
    mSpent.assign(mEarned.size(), 0);
    Reopen();
}

void Ledger::Reopen() {
    // Read before listening, so that a difference between two launches' balances is not counted as
    // a change.
    mBalances = Balances();
    mListener = Save::Instance->OnChangeCurrency.Add(Save::Instance, [this](bool) { Count(); });
}

void Ledger::Close() {
    if (Save::Instance) Save::Instance->OnChangeCurrency.Remove(mListener);
    mListener = {};
}

// A balance is raised once a change, so the difference from the last count is that change alone.
void Ledger::Count() {
    const std::vector<int> balances = Balances();
    for (std::size_t i = 0; i < balances.size(); ++i) {
        // Coins going from 100 to 70 give -30, which adds 30 to mSpent; an unchanged balance adds
        // 0 there.
        const int change = balances[i] - mBalances[i];
        (change > 0 ? mEarned[i] : mSpent[i]) += std::abs(change);
    }
    mBalances = balances;
}

std::string Ledger::Line() const {
    const auto ofGearTokens = [](const std::vector<long>& amounts) {
        long sum = 0;
        for (const Currentcy kind : GEAR_TOKENS) sum += amounts[IndexOf(kind)];
        return sum;
    };
    const auto coin = IndexOf(Currentcy::Coin);
    const auto ruby = IndexOf(Currentcy::Ruby);
    return engine::Format(
        "economy: chests_waited={} chests_rubies={} chests_let_go={} shop_buys={} coins_earned={} coins_spent={} "
        "rubies_earned={} rubies_spent={} gear_tokens_earned={} gear_tokens_spent={}",
        chestsWaited, chestsForRubies, chestsLetGo, shopBuys, mEarned[coin], mSpent[coin], mEarned[ruby], mSpent[ruby],
        ofGearTokens(mEarned), ofGearTokens(mSpent));
}

}  // namespace Zorvan3D::inline Tools
