#pragma once

#include <deque>
#include <vector>

#include "core/game_consts.h"
#include "core/records/currency_info.h"
#include "core/sound/audio_clip_data.h"
#include "core/utils/object_pooling.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Animator;
class Button;
class GridLayout;
class ParticleSystem;
class ScrollView;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
class Zorvan3D_GearConfigurations;
class Zorvan3D_WeaponConfigurations;
class Zorvan3D_WeaponFrameConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D {
class Zorva3D_DisableGameobject;
class Zorvan3D_CameraForRenderingTexture;
}  // namespace Zorvan3D

namespace Zorvan3D::inline Manager {
class Zorvan3D_SoundManager;
}  // namespace Zorvan3D::inline Manager

namespace Zorvan3D::inline UI {

class Zorvan3D_TemplateRewardUI;
class Zorvan3d_TemplateCurrencyRewardUI;
class Zorvan3D_TemplateWeaponRewardUI;
class Zorvan3D_TemplateGearRewardUI;

// Shows what its caller has already granted: as a grid at once, or out of a chest that opens one reward a tap, the
// first by itself, and turns into the grid after the last. It never grants, and closing it changes nothing.
class Zorvan3D_ShowingRewardsFromChest : public Zorvan3D_BasePopup {
public:
    using Weapons = std::vector<engine::Ref<Zorvan3D_WeaponConfigurations>>;
    using Gears = std::vector<engine::Ref<Zorvan3D_GearConfigurations>>;

    struct ChestModel {
        void Describe(engine::Fields& fields);

        ChestKind _chestKind = ChestKind::Small_Chest;
        engine::Ref<engine::SceneObject> _chestModel;
    };

    static constexpr const char* OPEN_CHEST_STATE = "OpenChest";

    void Describe(engine::Fields& fields) override;

    // Any of the three may be null: nothing of that kind.
    void SetupRewards(const CurrencyBag* collectionOfCurrencyRewards, const Weapons* listWeaponConfigurations,
                      const Gears* listGearConfigurations);
    void SetupRewards(ChestKind chestKind, const CurrencyBag* collectionOfCurrencyRewards,
                      const Weapons* listWeaponConfigurations, const Gears* listGearConfigurations,
                      bool isOpenChestOfTutorial);
    // Each shows the reveal through the popup registry and sets it up so; nothing while it is showing already, since
    // the registry keeps one.
    static void Reveal(const CurrencyBag* currencies, const Weapons* weapons, const Gears* gears);
    static void Reveal(ChestKind chestKind, const CurrencyBag* currencies, const Weapons* weapons, const Gears* gears,
                       bool isOpenChestOfTutorial);
    // As a tap on the chest does. False when the tap came too soon after the last reward and was not taken.
    bool DoAnimationForShowingReward() { return RevealNextReward(); }
    void OnClose() override;

private:
    using Part = engine::Ref<engine::SceneObject>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void ShowChestModel(ChestKind chestKind);
    void DestroyChestModel();
    void TrackEventOpenShopChest(ChestKind chestKind) const;

    // The reveal out of a chest.
    void OnDoAnimationForShowingReward() { RevealNextReward(); }
    bool RevealNextReward();
    void FlyNextReward();
    void OnSkipToOpenChest();
    void StopFlightsInTheAir();
    engine::Routine WaitToShowFirstReward();
    engine::Routine WaitForNextTap();

    // The tiles.
    void FillTiles(const CurrencyBag* currencies, const Weapons* weapons, const Gears* gears, bool isChestMode);
    void ShowCurrencyRewardUI(Currentcy kind, int amount, bool isChestMode);
    void ShowWeaponRewardUI(const engine::Ref<Zorvan3D_WeaponConfigurations>& weapon, bool isChestMode);
    void ShowGearRewardUI(const engine::Ref<Zorvan3D_GearConfigurations>& gear, bool isChestMode);
    void SetupGridLayoutGroupOfScrollViewContent(int rewards);
    void TurnOnOrTurnOffListRewardUIs(bool isTurnOn, bool isOpenChestOfTutorial);
    void WaitForScalingAnimation(Part container, int index);
    void DisableAllRewardUIs();
    void DisableElementsForQueueOfListRewardUINeedToDoAnim();
    void DisableElementOfListRewardUIHasCompletedAnimation();
    void DisableListOpenChestEffects();
    void ResetContentLocalPositionForScrollViewOfListRewardUIs();

    Part _templateCurrencyRewardUI_UseAsElementOfScrollView;
    Part _templateCurrencyRewardUI_UseForAnim;
    Part _templateWeaponRewardUI_UseAsElementOfScrollView;
    Part _templateWeaponRewardUI_UseForAnim;
    Part _templateGearRewardUI_UseAsElementOfScrollView;
    Part _templateGearRewardUI_UseForAnim;
    Part _templateOpenChestEffect;
    std::vector<ChestModel> _listChestModels;
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    engine::Ref<Zorvan3D_WeaponFrameConfigurations> _weaponFrameConfigurations;
    engine::Ref<engine::Button> _buttonSkip;
    engine::Ref<engine::Button> _buttontapToOpenChest;
    float _waitDurationsForShowingFirstReward = 0.2f;
    float _delayDurationsForScaleNextUI = 0.1f;
    float _durationsForScalingEachUI_Start = 0.1f;
    float _durationsForScalingEachUI_End = 0.1f;
    float _delayDurationsForNextTap = 0.f;
    engine::Vector3 _endScaleRatioForRewardUIUseForAnim{0.9f};
    engine::Vector3 _endScaleRatioForRewardUIUseAsElementOfScrollView{1.f};
    engine::Ref<engine::ScrollView> _scrollViewOfListRewardUIs;
    engine::Ref<engine::GridLayout> _gridLayoutGroupOfScrollViewContent;
    Part _tfmContainingListOpenChestAnims;
    Part _tfmPositionOfChestModel;
    Part _tfmShowingAnimationOfRewardUI_StartPos;
    Part _tfmShowingAnimationOfRewardUI_EndPos;
    engine::Ref<engine::ParticleSystem> _psSparkEffectWhenOpenedChest;
    engine::Ref<Zorvan3D_CameraForRenderingTexture> _cameraIsUsedToRender3DModel;
    Zorvan3D_AudioClipData _audioClipForOpeningChest;

    engine::Ref<engine::Animator> mChestAnimator;
    Part mChestModel;
    engine::Ref<Zorvan3D_SoundManager> mSoundManager;
    bool mIsAllowToTap = true;
    Pool<Zorvan3d_TemplateCurrencyRewardUI> mListCurrencyRewardUIs_UseAsElementOfScrollView;
    Pool<Zorvan3D_TemplateWeaponRewardUI> mListWeaponRewardUIs_UseAsElementOfScrollView;
    Pool<Zorvan3D_TemplateGearRewardUI> mListGearRewardUIs_UseAsElementOfScrollView;
    Pool<Zorvan3d_TemplateCurrencyRewardUI> mListCurrencyRewardUIs_UseForAnim;
    Pool<Zorvan3D_TemplateWeaponRewardUI> mListWeaponRewardUIs_UseForAnim;
    Pool<Zorvan3D_TemplateGearRewardUI> mListGearRewardUIs_UseForAnim;
    Pool<Zorva3D_DisableGameobject> mListOpenChestEffects;
    std::deque<Part> mQueueOfListRewardUINeedToDoAnim;
    std::vector<Part> mListRewardUIHasCompletedForDoingAnimation;
};

}  // namespace Zorvan3D::inline UI
