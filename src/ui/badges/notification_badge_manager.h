#pragma once

#include "engine/scene/single_instance.h"

namespace engine {
class Sprite;
}

namespace Zorvan3D::inline UI {
class Zorvan3D_NotificationBadgeIcon;
}

namespace Zorvan3D::inline Manager {

// Counts what waits for the player, and lights the home screen's badges: red for what is new or ready, and green for
// weapons that could be upgraded. None shows until the home tutorial is over. It follows the balances by itself; the
// screens tell it of new items and of chests.
class Zorvan3D_NotificationBadgeManager : public engine::SingleInstance<Zorvan3D_NotificationBadgeManager> {
public:
    void Describe(engine::Fields& fields) override;

    void SetupAmountWeaponsCanUpgrading();
    void SetupAmountHerosCanUpgrading();
    void SetupCurrentAmountNewWeapons();
    void SetupCurrentAmountNewGears();
    void SetupChestCanOpen(bool hasChestReadyToClaimReward);
    // The player has looked at one.
    void ReduceAmountNewWeapons();
    void ReduceAmountNewGears();

private:
    using Badge = engine::Ref<Zorvan3D_NotificationBadgeIcon>;
    using Sprite = engine::Ref<engine::Sprite>;

    enum class Tone { Red, Green };

    void OnFirstFrame() override;
    void OnSecondCopy() override {}

    void UpdateNotificationRelativeWeapon();
    void UpdateNotificationRelativeGear() { Show(_nofRelativeGear, mAmountNewGears); }
    // Hides the badge when there is nothing to count.
    void Show(Badge badge, int amount, Tone tone = Tone::Red) const;

    Sprite _greenSpriteRectangle;
    Sprite _redSpriteRectangle;
    Sprite _greenSpriteCircle;
    Sprite _redSpriteCirlce;
    Badge _nofCanOpenChest;
    Badge _nofRelativeWeapon;
    Badge _nofRelativeGear;
    Badge _nofEnoughResouceToUpgradeHero_1;
    Badge _nofEnoughResouceToUpgradeHero_2;
    Badge _nofEnoughResouceToUpgradeHero_3;

    int mAmountWeaponsCanUpgrading = 0;
    int mAmountNewWeapons = 0;
    int mAmountNewGears = 0;
};

}  // namespace Zorvan3D::inline Manager
