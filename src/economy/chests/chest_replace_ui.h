#pragma once

#include <string>
#include <vector>

#include "ui/popups/base_popup.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_ChestConfiguration;
}

namespace Zorvan3D::inline UI {

class Zorvan3D_HeaderUI;

// Offers a way out for a chest won while all four slots are full: open it at once, put it in place of a waiting
// chest (which is lost with its timer), or let it go. The pending chest stays stored until one of the three.
class Zorvan3D_ChestReplaceUI : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    void SetupGotChestOrReplaceOwnedChest(engine::Ref<Zorvan3D_ChestConfiguration> chestConfiguration, int chestIndex,
                                          int arenaIndex);
    void ActiveReplaceButton(bool isReplace);

    void ShowReplaceChest();
    void OpenNowChest();
    void WatchAdsToOpenNowChest();
    void SkipReplaceChest();
    void ReplaceChest();
    void OnClose() override;

    int ChestIndex() const { return mChestIndex; }
    int ArenaIndex() const { return mArenaIndex; }

private:
    void OnCreate() override;
    // No entry on the back key's stack: only the offer's own buttons answer it, so that no press lets the chest go.
    void OnEnable() override { PlayEnableUISound(); }

    int OpenNowPrice() const;
    void GrantAndClose();
    void ShowChestPicture(bool isShown);

    engine::Ref<engine::SceneObject> _chestReplaceUITfm;
    engine::Ref<engine::SceneObject> _chestReplaceOrSkipTfm;
    engine::Ref<engine::Button> _showReplaceBtn;
    engine::Ref<engine::Button> _openNowBtn;
    engine::Ref<engine::Text> _amountGemOpenNowText;
    engine::Ref<engine::Button> _openNowByWatchAdsBtn;
    engine::Ref<engine::Button> _skipBtn;
    engine::Ref<engine::Button> _replaceBtn;
    engine::Ref<engine::SceneObject> _replaceDisableTfm;
    std::vector<engine::Ref<engine::SceneObject>> _chestsTfm;
    engine::Ref<engine::RectTransform> _chestReplaceRenderer;
    engine::Ref<engine::RectTransform> _rftmPosToShowChestRenderer_0;
    engine::Ref<engine::RectTransform> _rftmPosToShowChestRenderer_1;
    std::string _gotNewChestSoundName;

    engine::Ref<Zorvan3D_ChestConfiguration> mChestConfigurationForOpen;
    int mChestIndex = 0;
    int mArenaIndex = 0;
};

}  // namespace Zorvan3D::inline UI
