#pragma once

#include "economy/events/base_event_ui.h"

namespace Zorvan3D::inline UI {

// The Classic event: ordinary levels of an event map.
class Zorvan3D_ClassicEventUI : public Zorvan3D_BaseEventUI {
public:
    void Setup() override { SetupEvent(Records()); }

protected:
    void StartBattle() override { StartBattleOf(Records()); }
    void ClaimReward(int xBonus) override { ClaimRewardOf(Records(), xBonus); }

private:
    static const EventRecords& Records();
};

// The bomb-defusal event: a bomb to defuse in each level.
class Zorvan3D_DefusalBombEventUI : public Zorvan3D_BaseEventUI {
public:
    void Setup() override { SetupEvent(Records()); }

protected:
    void StartBattle() override { StartBattleOf(Records()); }
    void ClaimReward(int xBonus) override { ClaimRewardOf(Records(), xBonus); }

private:
    static const EventRecords& Records();
};

}  // namespace Zorvan3D::inline UI
