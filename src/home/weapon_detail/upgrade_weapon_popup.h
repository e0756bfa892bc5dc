#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip_events.h"
#include "engine/base/callback.h"
#include "home/weapon_detail/upgrade_button_ui.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_AttributeBonusWeaponDetailUI;
class Zorvan3D_WeaponRankingUI;

// Asks before a rank-up or a limit break, with its costs on the confirm button and a preview of what it adds to each
// ability bonus. Once paid it plays its success animation, whose clip raises `PlayAnimation` (and, for a limit break,
// `HideRankUp` first), and it closes by itself a little later. It opens silently over the detail popup, whose back
// key and close close it too.
class Zorvan3D_UpgradeWeaponPopup : public Zorvan3D_BasePopup, public engine::ClipEventHandler {
public:
    static constexpr auto UPGRADE_WEAPON_ANIMATION = "UpgradeWeapon";
    static constexpr auto NON_UPGRADE_WEAPON_ANIMATION = "NonUpgradeWeapon";
    static constexpr float DEFAULT_SIZE_UPGRADE_WEAPON_POPUP = 606.45f;
    static constexpr float DEFAULT_SIZE_ATTRIBUTE = 30.f;
    static constexpr float PADDING_ATTRIBUTE = 105.5f;  // for each ability row
    static constexpr float CLOSING_DELAY = 2.5f;        // seconds of game time after the main event

    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override {
        ENGINE_CLIP_EVENT(events, PlayAnimation);
        ENGINE_CLIP_EVENT(events, HideRankUp);
    }

    void SetupUpgradeUI(const std::vector<std::string>& symbols, const std::vector<std::string>& amounts,
                        const std::vector<bool>& isEnough, int amount, engine::Ref<engine::Sprite> frame,
                        engine::Ref<engine::Sprite> icon);
    void SetupRankUpAndLimitBreak(int maximumRankUp, int currentRankUp, int maximumLimitBreak, int currentLimitBreak);
    void SetupAttributeUI(int amountOfAttribute, const std::string& weaponID, bool isNextRankUp, bool isNextLimitBreak);
    // Plays once for each opening; a later call leaves the animation running.
    void ShowAnimationWhenUpgradeCompleted();

    // The confirm button plays the success animation when the detail popup finds the costs covered, then runs the
    // action. After a paid step it does nothing until the popup opens again.
    template <class Owner, class Method>
    void RegisterListenerUpgradeButton(Owner* owner, Method method) {
        RegisterConfirmAction(engine::Callback<>(owner, method));
    }
    template <class Owner>
    void RemoveListenerUpgradeButton(Owner* owner, auto /*method*/) {
        if (mConfirmAction.Owner() == owner) RemoveConfirmAction();
    }

    bool IsUpgradeCompleted() const { return mIsUpgradeCompleted; }

    void PlayAnimation();
    void HideRankUp();
    void OnClose() override;

private:
    void OnEnable() override;
    void RegisterConfirmAction(engine::Callback<> action);
    void RemoveConfirmAction();
    void OnConfirm();
    engine::Routine CloseAfterSuccess();

    bool _isRankUp = false;
    engine::Ref<Zorvan3D_UpgradeButtonUI> _upgradeButtonUI;
    engine::Ref<engine::Image> _frameGun;
    engine::Ref<engine::Image> _iconGun;
    engine::Ref<Zorvan3D_AttributeBonusWeaponDetailUI> _attributeWeaponDetailUI;
    engine::Ref<engine::RectTransform> _tfmAttribute;
    engine::Ref<engine::RectTransform> _tfmPopup;
    engine::Ref<Zorvan3D_WeaponRankingUI> _rankingWeaponUI;
    engine::Ref<Zorvan3D_WeaponRankingUI> _starWeaponUI;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _processUpgradeBar;
    engine::Ref<engine::ParticleSystem> _upgradePS;

    int mMaximumRankUp = 0;
    int mCurrentRankUp = 0;
    int mMaximumLimitBreak = 0;
    int mCurrentLimiBreak = 0;
    std::string mIdGun;
    bool mIsNextRankUp = false;
    bool mIsNextLimitBreak = false;
    int mAmountOfAttribute = 0;
    bool mIsUpgradeCompleted = false;
    engine::Callback<> mConfirmAction;
    std::optional<engine::ListenerToken> mConfirmWrapper;
};

}  // namespace Zorvan3D::inline UI
