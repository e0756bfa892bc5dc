#pragma once

#include <memory>
#include <set>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"

namespace Zorvan3D::inline Entity {

// One stat that events raise for a while. Different conditions add up, but a condition whose bonus is running neither
// adds a second one nor extends the first.
//
//     return mSpeedBonus.Run<float>(condition, seconds, amount, {hero, [hero](float by) { hero->SpeedUp(by); }});
template <class Condition>
class TimedBonus {
public:
    // Calls `add` with the amount, and with its negative after so many seconds of game time. The routine may outlive
    // this record and the owner of `add`. Start it on the hero: one that is cut short never takes its amount back.
    // `announce` runs at every start, also at one that the running bonus of its condition turns away.
    template <class Amount>
    engine::Routine Run(Condition condition, float seconds, Amount amount, engine::Callback<Amount> add,
                        engine::Callback<> announce = nullptr) {
        return Last(mRunning, condition, seconds, amount, std::move(add), std::move(announce));
    }

private:
    using Conditions = std::set<Condition>;

    template <class Amount>
    static engine::Routine Last(std::shared_ptr<Conditions> running, Condition condition, float seconds, Amount amount,
                                engine::Callback<Amount> add, engine::Callback<> announce) {
        announce();
        if (!running->insert(condition).second) co_return;
        add(amount);
        co_await engine::Seconds(seconds);
        add(-amount);
        running->erase(condition);
    }

    std::shared_ptr<Conditions> mRunning = std::make_shared<Conditions>();
};

}  // namespace Zorvan3D::inline Entity
