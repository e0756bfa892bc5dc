#pragma once

#include "core/sound/audio_clip_data.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_ChestConfiguration;
}

namespace Zorvan3D::inline UI {

class Zorvan3D_ChestUI;

// One chest slot: empty, holding a chest, unlocking it by the calendar, or ready to open. The slot row fills it from
// the store; the slot only counts down what it was given, and asks the row to act when it is tapped.
class Zorvan3D_ChestDetailUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Empty for no chest, else holding it.
    void SetupChest(engine::Ref<Zorvan3D_ChestConfiguration> chestConfiguration, int indexOwningChest,
                    bool isGotNewChest);
    void SetupCountDownTime(float countTime);
    void SetupTutorialChest(engine::Ref<Zorvan3D_ChestConfiguration> chestConfiguration);
    void PlayAnimationWhenOpenNewChest();
    void PlayAnimationWhenStartUnlocking();
    void CheckIsFinishChest();

    void SelectChest();
    void SelectChestForTutorial() { SelectChest(); }

    bool CheckSlotChestIsOpening() const;
    // No other slot has an end time that is still to come.
    bool CheckCountTimeInAllSlotIsEmpty() const;
    bool HasChestReadyToClaimReward() const;

    void SetStateReplaceChest(bool isReplace);
    void ShowIconSelectChest(bool isShown);
    bool IsSelectForReplacing() const { return mIsSelectForReplacing; }
    void SetAllowScrolling(bool isAllowed);
    bool IsEmpty() const { return !mChestConfiguration; }

    int indexOwningChest = 0;

private:
    using Part = engine::Ref<engine::SceneObject>;
    using Text = engine::Ref<engine::Text>;

    void OnCreate() override;
    void OnFrame() override;

    void ShowEmpty();
    void ShowHolding(bool isGotNewChest);
    void ShowPrice(float seconds);
    void SetFrame(engine::Ref<engine::Sprite> sprite);
    void ShowParts(bool isCounting, bool isArenaShown, bool isTimeShown);
    Zorvan3D_ChestUI& Row() const;

    engine::Ref<engine::Button> _selecteChestButton;
    engine::Ref<engine::Image> _chestFrame;
    engine::Ref<engine::Sprite> _hasChestFrameSprite;
    engine::Ref<engine::Sprite> _readyForOpenChestFrameSprite;
    engine::Ref<engine::Sprite> _emptyChestFrameSprite;
    engine::Ref<engine::Image> _chestIcon;
    Text _nameChestOrOpenText;
    Text _timeText;
    Part _countTimeTfm;
    Text _countTimeText;
    Part _openNowTfm;
    Text _amountGemNeedForOpenImmediateText;
    Part _emptyChestTfm;
    Part _openTextOnFinish;
    Part _selectChestTfm;
    Zorvan3D_AudioClipData _audioClipGetNewChest;
    Zorvan3D_AudioClipData _audioClipForSelectChest;

    engine::Ref<Zorvan3D_ChestConfiguration> mChestConfiguration;
    int mArenaChest = 0;
    int mCountTimeChestForOpen = 0;  // hours, after the premium halving
    bool mIsCountDown = false;
    float mCountTime = 0.f;  // seconds: the whole unlock while holding, what is left while unlocking
    bool mIsReplace = false;
    bool mIsSelectForReplacing = false;
    bool mIsTutorialChest = false;
};

}  // namespace Zorvan3D::inline UI
