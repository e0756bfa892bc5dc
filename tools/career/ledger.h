#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"

namespace Zorvan3D::inline Tools {

// What a career got and used over its whole run: how its chests were opened or let go, what it bought in the shop,
// and each currency's gains and payments as the save records them, levels and home screen alike.
class Ledger {
public:
    Ledger() = default;
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;
    ~Ledger() { Close(); }

    // Counts every change of a balance from now on; needs the save.
    void Open();
    // Counts on in the save of a new launch of the game, what the last one counted kept.
    void Reopen();
    void Close();
    // "economy: chests_waited=N ... gear_tokens_spent=N"
    std::string Line() const;

    int chestsWaited = 0;  // opened once their timers ran out
    int chestsForRubies = 0;
    int chestsLetGo = 0;  // won when the slots were full
    int shopBuys = 0;

private:
    void Count();

    std::vector<int> mBalances;  // by currency, when last counted
    std::vector<long> mEarned;
    std::vector<long> mSpent;
    engine::ListenerToken mListener;
};

}  // namespace Zorvan3D::inline Tools
