#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/chests/chest_rewards.h"
#include "engine/content/asset.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline Configuration {

// One kind of chest. What it holds depends on its arena: the map in which it was won, or the player's current map
// for a chest from the shop or the elite pass. Content is text, so the arena list has no editing calls: an author
// edits the file.
class Zorvan3D_ChestConfiguration : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    Zorvan3D::ChestKind ChestKind() const { return _chestKind; }
    const std::string& ChestName() const { return _chestName; }
    int TimeWaitingOpenChest() const { return _timeWaitingOpenChest; }
    engine::Ref<engine::Sprite> IconChest() const { return _iconChest; }
    const std::vector<Zorvan3D_ArenaChestReward>& ArenaChestRewards() const { return _arenaChestRewards; }

    // The three rolls of one opening, and the least currencies that it gives. Nothing for an arena outside the list.
    std::optional<CurrencyBag> GetRewardChestAtAreana(int arenaIndex) const;
    std::optional<AmountsByStars> GetWeaponReward(int arenaIndex) const;
    std::optional<AmountsByStars> GetGearReward(int arenaIndex) const;
    std::optional<CurrencyBag> GetMinRewardChestAtAreanaShowOnUI(int arenaIndex) const;

    // Each is 0 for an arena outside the list.
    int GetMinTokenReward(int arenaIndex) const;
    int GetAmountWeapon(int arenaIndex) const { return RandomRewardsAt(arenaIndex)._gunAmount; }
    int GetAmountGuarantedWeapon(int arenaIndex) const { return RandomRewardsAt(arenaIndex)._guaranteedGunAmount; }
    int GetRarityGuarantedWeapon(int arenaIndex) const { return RandomRewardsAt(arenaIndex)._guaranteedGunRarity; }
    int GetAmountGear(int arenaIndex) const { return RandomRewardsAt(arenaIndex)._gearAmount; }
    int GetAmountGuarantedGear(int arenaIndex) const { return RandomRewardsAt(arenaIndex)._guaranteedGearAmount; }
    int GetRarityGuarantedGear(int arenaIndex) const { return RandomRewardsAt(arenaIndex)._guaranteedGearRarity; }

private:
    const Zorvan3D_RandomChestReward& RandomRewardsAt(int arenaIndex) const;

    Zorvan3D::ChestKind _chestKind = ChestKind::IAP_Silver_Chest;
    std::string _chestName;
    int _timeWaitingOpenChest = 0;  // whole hours, halved for a premium player
    engine::Ref<engine::Sprite> _iconChest;
    std::vector<Zorvan3D_ArenaChestReward> _arenaChestRewards;
};

}  // namespace Zorvan3D::inline Configuration
