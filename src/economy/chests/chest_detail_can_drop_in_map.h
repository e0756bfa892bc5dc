#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_events.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Image;
class Animator;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_ChestConfiguration;
}

namespace Zorvan3D::inline UI {

// The chests that levels of the player's arena can pay, with the least that each holds: row i shows chest i of the
// list that it is given.
class Zorvan3D_ChestDetailCanDropInMap : public Zorvan3D_BasePopup {
public:
    struct ChestReward {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::Text> _nameChest;
        engine::Ref<engine::Image> _chestIcon;
        engine::Ref<engine::Text> _amountGemText;
        engine::Ref<engine::Text> _amountCoinText;
        engine::Ref<engine::Text> _amountWeaponTokenText;
        engine::Ref<engine::Text> _amountGuarantedWeaponText;
        engine::Ref<engine::Image> _guarantedWeaponIcon;
        engine::Ref<engine::Text> _amountGuarantedChestText;
    };

    void Describe(engine::Fields& fields) override;

    void Setup(const std::vector<engine::Ref<Zorvan3D_ChestConfiguration>>& listChestConfigurations, int arenaIndex);
    void OnClose() override;

private:
    void ShowRow(const ChestReward& row, const Zorvan3D_ChestConfiguration& chest, int arenaIndex) const;

    std::vector<ChestReward> _chestRewards;
    std::vector<engine::Ref<engine::Sprite>> _frameWeaponIconSprites;
    engine::Ref<engine::Text> _arenaText;
};

// Lets a chest model of the shop idle, and show off once every few seconds.
class Zorvan3D_CommonChestAnimationInShop : public engine::Component, public engine::ClipEventHandler {
public:
    static constexpr int SHOWOFF_CHEST_IDLE = 0;
    static constexpr int SHOWOFF_CHEST_SPECIAL = 1;

    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override;
    // A chest that never moves would be a still picture on its shelf: the animator beside it is asked for.
    void Check(const engine::Report& report) const override;

    void LastFrameOfSpecialShowOffAnimationForChest_AnimationEvent();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    engine::Routine WaitToSwitchToSpecialShowOffForChest();
    void SetState(int state);

    float _durationsToSwitchToSpecialShowOffForChest = 8.f;
    engine::Ref<engine::Animator> mChestAnimator;
};

}  // namespace Zorvan3D::inline UI
