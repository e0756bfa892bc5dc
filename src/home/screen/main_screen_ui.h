#pragma once

#include <string>
#include <vector>

#include "core/game_consts.h"
#include "core/records/screen_ui_kind.h"
#include "core/records/shop_kind.h"
#include "core/sound/audio_clip_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_ElitePassSO;
}

namespace Zorvan3D::inline UI {

// The hub of the home scene: the header, the four pages with their tabs, and on the main page the player's place in
// the campaign and the button that plays it. The other screens call it to refresh the header and to change page.
class Zorvan3D_MainScreenUI : public engine::Component {
public:
    struct LevelInfo {
        void Describe(engine::Fields& fields);

        int _levelIndex = 0;
        int _maxArea = 1;  // how many areas it has
    };

    // One map of the campaign.
    struct MiniMapUI {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::SceneObject> _templateMiniMap;
        int _indexOfMap = 0;
        std::vector<LevelInfo> _listLevelInfos;
        std::string _mapName;  // for analytics
        engine::Ref<engine::Sprite> _spriteBG;
    };

    // Also raised for the page that shows already, and after a refusal, so that the pager snaps back to it.
    engine::Event<ScreenUIKind> OnSwitchScreenUIsOfHomeScreen;

    void Describe(engine::Fields& fields) override;

    // Pages. A switch to one that is locked is refused with a toast.
    void SwitchScreenUIsOfHomeScreen(ScreenUIKind kind);
    // The same, under the name that a control is bound to.
    void OnShowUIAndDoAnimations(ScreenUIKind kind) { SwitchScreenUIsOfHomeScreen(kind); }
    ScreenUIKind ShownScreenUIKind() const { return mPreviousScreenUIKind; }
    void ReparentHorizontalLayoutToMainScreen();
    void EnableAndDesableBottomUI(bool isShown);
    void TurnOnOrTurnOffCameraViewModelUI(bool isOn);
    void TurnOnOrTurnOffCameraViewHeroModelUI(bool isOn);
    void TurnOnOrTurnOffCameraOverrideMovel(bool isOn);

    // The header.
    void UpdateTextAmountCurrency(Currentcy currency);
    void UpdateTextAmountEnergy();
    void UpdateElitePassButton();
    void OnShowSettingButtonsOnHeader(bool isShown);

    // Shortcuts. The first three do nothing during the home tutorial.
    void OnGoShop(ShopKind section);
    void OnGoSettingsPopup();
    void OnGoSpecialOfferBundleIAPPopup();
    void OnShowElitePassUI();
    void OnShowDailyGift();
    bool IsShowingTutorial() const;

    // The campaign.
    const std::vector<MiniMapUI>& ListMiniMapUI() const { return _listMiniMapUI; }
    void OnPlay();
    // Asks only for a weapon in the backpack, and not for room in the inventory.
    void PlayGame();

private:
    ENGINE_NESTED_ENUM(Camera3DKind, ViewModelUI, ViewHeroModelUI, OverrideModels);

    using Part = engine::Ref<engine::SceneObject>;
    using Button = engine::Ref<engine::Button>;
    using Image = engine::Ref<engine::Image>;
    using Sprite = engine::Ref<engine::Sprite>;
    using Text = engine::Ref<engine::Text>;

    // A page and its tab.
    struct ScreenUI {
        void Describe(engine::Fields& fields);

        ScreenUIKind _screenUIKind = ScreenUIKind::MainScreenUI;
        Button _btnShowUI;
        Part _screenUI;
        Part _iconOfSelectingUI;
        Part _tfmIconForSelectingThisUI;  // the tab's highlight
        Part _tfmElementOfScrollViewToFollow;
        engine::Ref<engine::RectTransform> _icon;
        engine::Ref<engine::RectTransform> _lockIcon;
        Part _psUnlockingUIEffect;
        Zorvan3D_AudioClipData _pressAudioClipData;
    };

    struct Camera3DView {
        void Describe(engine::Fields& fields);

        Camera3DKind _camera3DKind = Camera3DKind::ViewModelUI;
        engine::Ref<engine::Camera> _camera;
    };

    void Check(const engine::Report& report) const override;
    void OnCreate() override;
    void OnFirstFrame() override;
    // After the tweens and the scroll view have moved, so that the pages never trail the pager by a frame.
    void OnAfterFrame() override { AlignPages(); }

    void AlignPages();
    const ScreenUI& Page(ScreenUIKind kind) const;
    engine::Ref<engine::Camera> CameraOf(Camera3DKind kind) const;
    void AnimateTabs(ScreenUIKind kind);
    bool IsLockedScreenUI(UIName feature, ScreenUIKind kind);
    // Tells whether the page is open, and so has had its celebration.
    bool SetupLockOfTab(UIName feature, ScreenUIKind kind, bool wasCelebrated);
    engine::Routine CelebrateUnlocking(ScreenUI page);

    void SetupUserLevel();
    void SetupElitePassButton();
    void ShowClaimEffects();

    void SetupForMainScreen();
    void ShowMap(const MiniMapUI& map);
    void ShowLevelSymbols(int levels, int level);
    bool HasReachedToMaximumMap() const;
    std::string GetMapName(int map) const;

    Text _textCurrentUserLevel;
    Text _textCurrentExpState;
    Text _textAmountCoins;
    Text _textAmountRubies;
    Text _textAmountEnergy;
    // The energy's counter, label and icon: it shows only while the player holds some. Nothing in the game spends
    // energy and no shipped gift pays it, so a counter held at 0 would stand in the header for good.
    Part _counterEnergy;
    Image _imgUserEXPStateBar;

    Text _textCurrentMapLevel;
    Image _templateMapLevelSymbol;
    Sprite _spriteForUnlockedCurrentMapLevelSymbol;
    Sprite _spriteForLockedCurrentMapLevelSymbol;
    Sprite _spriteForPlayingtMapLevelSymbol;
    Part _tfmContainsCurrentMapLevelSymbols;
    Part _tfmSymbolForMapLevelHasBos;
    Image _imgMainScreenUI_Top;
    Image _imgMainScreenUI_Bottom;
    Sprite _spriteForNormalLevel;
    Sprite _spriteForLevelHasBoss;

    Button _btnPlay;
    Button _btnSettings;
    Button _btnGoSpecialOfferBundleIAPPopup;
    Button _btnGoShopToBuyRuby;
    Button _btnGoShopToBuyCoin;
    Button _btnShowDailyGift;

    // Without its button, none of these is needed.
    engine::Ref<Zorvan3D_ElitePassSO> _elitePassSO;
    Button _btnShowElitePassUI;
    Part _tfmLayerClaim;
    Part _tfmLayerElitePass;
    Image _imgProgressOfMedal;
    Text _textCurrentTierLevel;
    Text _textMedalProgressOfCurrentTier;
    Sprite _spriteHasRewardToClaim;
    Sprite _spriteHasNotRewardToClaim;

    std::vector<ScreenUI> _listSreenUI;
    std::vector<MiniMapUI> _listMiniMapUI;
    // Empty in the shipped screen: each 3D preview is a picture that its own camera draws into the canvas, so a popup
    // covers it as it covers any widget, and there is no preview camera to switch off under a popup. The switches
    // stay, and act on any camera that content lists.
    std::vector<Camera3DView> _listCameras;
    Part _tfmContainsMiniMap;
    Part _homeScreenTutorial;  // the home tutorial's overlay

    float _durationBeganScaleButton = 0.05f;
    float _durationsEndScaleButton = 0.05f;
    float _beganScaleRatio = 1.1f;
    float _endScaleRatio = 1.f;

    engine::Ref<engine::RectTransform> _chestHorizontalLayoutTfm;
    engine::Ref<engine::Canvas> _canvasBottomUI;

    ScreenUIKind mPreviousScreenUIKind = ScreenUIKind::MainScreenUI;  // the page that shows
};

}  // namespace Zorvan3D::inline UI
