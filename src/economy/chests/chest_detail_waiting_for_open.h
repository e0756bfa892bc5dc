#pragma once

#include <string>
#include <vector>

#include "core/game_consts.h"
#include "core/records/icon_setup_for_resource_upgrade.h"
#include "core/sound/audio_clip_data.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_ChestConfiguration;
}

namespace Zorvan3D::inline UI {

class Zorvan3D_ResourceUI;

// What a chest holds in its arena, and one of four ways on: start its unlock, open it now while it unlocks, open it
// now while another unlocks, or buy it in the shop. Opening now costs a ruby for each started quarter of an hour
// left, or an advert for the small chest. The caller fills it while it is hidden, then shows it.
class Zorvan3D_ChestDetailWaitingForOpen : public Zorvan3D_BasePopup {
public:
    static constexpr float WIDTH_OPEN_NOW_1 = 165.83f;  // beside the advert button
    static constexpr float WIDTH_OPEN_NOW_2 = 254.63f;

    using Chest = engine::Ref<Zorvan3D_ChestConfiguration>;

    void Describe(engine::Fields& fields) override;

    // `timeOpenChest` in hours, already halved for a premium player.
    void ShowChestDetailWaitingForOpen(int indexChestOwning, Chest chestConfiguration, int timeOpenChest,
                                       const std::string& arenaChestName);
    void SetupForOpenNewChest(bool isTutorial);
    void SetupForOpenChestInCountDown(float countDown);
    void SetupForOpenNewChestNotInCountDown(float countDown);
    void SetupForOpenChestInShop(Chest chestConfiguration, Currentcy currency, int amountCurrencyForOpen,
                                 engine::Callback<> callBack);
    void HideFooter();

    void OpenChest();
    void OpenNewChestImmediate();
    void OpenCurrentChestImmediate();
    void OnWatchAdsToOpenChestImmediately();
    void OnWatchAdsOpenCurrentChestImmediate();
    void OpenChestFromTutorial() { OpenChest(); }
    void OpenChestToShowRewardFromTutorial() { OpenNewChestImmediate(); }
    void OnClose() override;

private:
    using Button = engine::Ref<engine::Button>;
    using Part = engine::Ref<engine::SceneObject>;
    using Text = engine::Ref<engine::Text>;

    void OnCreate() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;

    void FillTiles(int arena);
    void ShowGuaranteedLine(int rarity, int count);
    int PriceNow() const;
    void ShowPrices();
    void OpenSlotChest(bool isOpenCurrentChest);
    void PlayOpeningSounds() const;
    void RefuseForRubies(const Button& button, float leftward);
    void OfferAdvert(const Button& button, bool isOpenCurrentChest);

    engine::Ref<engine::Image> _chestIcon;
    Text _nameChestText;
    Text _nameArenaText;
    std::vector<engine::Ref<Zorvan3D_ResourceUI>> _resourcesUI;
    Currentcy _coinToken = Currentcy::Coin;
    Currentcy _gemToken = Currentcy::Ruby;
    std::vector<IconSetupForResourceUpgrade> _listIconSetupForResourceUpgrade;
    engine::Ref<engine::Sprite> _weaponIconSprite;
    std::vector<engine::Ref<engine::Sprite>> _frameWeaponIconSprites;
    engine::Ref<engine::Image> _imageIconCorrespondingWeaponStar;
    Text _textAmoutWeaponHighStarWillBeClaimed;
    engine::Ref<engine::RectTransform> _guaranteedLine;  // the caption, frame and amount together
    Part _premiumNote;                                   // says why a slot's chest waits half its time

    Part _newChestFooterTfm;
    Button _openNewChestButton;
    Text _timeTextForOpenNewChest;
    Part _chestInCountDownFooterTfm;
    Button _openNewChestImmediatelyButton;
    Text _resourceNeedForOpenNewChestImmediateText;
    Button _watchAdsToOpenNewChestImmediatelyButton;
    Part _newChestNotInCountDownFooterTfm;
    Button _openCurrentChestImmediatelyButton;
    Text _resourceNeedForOpenCurrentChestImmediateText;
    Button _watchAdsToOpenCurrentChestImmediatelyButton;
    Part _chestInShopFooterTfm;
    Button _openShopChestButton;
    Text _resourceNeedForOpenShopChestImmediateText;
    Text _timeTextForUnlockCurrentChest;
    Zorvan3D_AudioClipData _audioClipWhenOpenChest;

    Chest mChestConfiguration;
    int mArenaIndex = 0;
    int mIndexChestOwning = 0;
    bool mIsInCoolDown = false;
    float mCountDown = 0.f;
    bool mIsTutorial = false;
};

}  // namespace Zorvan3D::inline UI
