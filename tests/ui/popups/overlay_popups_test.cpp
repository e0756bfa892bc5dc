/*
 * Checks the popups that lie over other screens: toasts, a dialog, and the icons that fly to a
 * currency bar when something is claimed. SetUp registers them together with a coin counter for
 * the icons to aim at. Two tests set the time scale to zero first, so what they wait for has to
 * run on real time. Toasts and FlyingIcons search the scene afresh on each call, so their results
 * change as time runs.
 */
#include <algorithm>
#include <string>

#include "core/utils/reward_effects.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "support/back_key.h"
#include "support/screen_test.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/warning_popup.h"

namespace Zorvan3D {

namespace {

class OverlayPopups : public ScreenTest {
protected:
    void SetUp() override {
        StartWithHomeTutorialDone();
        Spawn("extends: managers/sound");  // what a popup plays as it opens
        mScreen = Spawn(R"(
            extends: popups/registry
            children:
              Coins: {extends: kit/counter, at: [-300, 800]}
              Dialog: {extends: popups/dialog}
              Claims: {_tfmPositionOfCoinBar: Coins, _mAnimOfCoinBar: Coins}
            _listPopups: [Toasts, Claims, Dialog])");
        RunFrames();
    }

    // Toasts are told from other texts by their wording, so a test has to raise them with "No" to
    // find them here.
    static std::vector<engine::Ref<engine::Text>> Toasts() {
        auto texts = engine::FindAll<engine::Text>();
        std::erase_if(texts, [](const auto& text) { return text->GetText() != "No"; });
        return texts;
    }

    // An icon that has landed is switched off but stays a child of Claims, so inactive children
    // are dropped.
    std::vector<engine::Ref<engine::SceneObject>> FlyingIcons() {
        auto icons = At("Claims").Children();
        std::erase_if(icons, [](const auto& icon) { return !icon->IsActive(); });
        return icons;
    }
};

TEST_F(OverlayPopups, ToastsComeTenAtATimeAndFadeWhilePaused) {
    engine::Time::SetScale(0.f);
    for (int i = 0; i < 11; ++i) Zorvan3D_WarningPopup::Show("No", {CENTER, 0.f});
    Zorvan3D_PopupManager::Instance->HideAllPopups();
    RunSeconds(0.4f);
    // Eleven were raised and ten remain, and HideAllPopups has not taken them away.
    ASSERT_EQ(Toasts().size(), 10u);
    EXPECT_EQ(Toasts()[0]->Alpha(), 1.f);
    EXPECT_EQ(Toasts()[0]->FontSize(), 37.f);
    EXPECT_GT(Toasts()[0]->Object().Position().y, CENTER.y);

    RunSeconds(0.7f);
    EXPECT_TRUE(Toasts().empty());
    Zorvan3D_WarningPopup::Show("No", {CENTER, 0.f});
    // A new toast has to start at full strength, even if it reuses one that has just faded out.
    EXPECT_EQ(Toasts().at(0)->Alpha(), 1.f);
}

// Raised at a button near an edge, a toast keeps a margin from that edge rather than run up to it.
TEST_F(OverlayPopups, AToastStaysOnTheScreenWithAMargin) {
    Zorvan3D_WarningPopup::Show("No", {0.f, 500.f, 0.f});
    Zorvan3D_WarningPopup::Show("No", {1075.f, 500.f, 0.f});
    Zorvan3D_WarningPopup::Show(std::string(80, 'W'), {540.f, 500.f, 0.f});
    // Measures the parent of the text, which is the plate drawn round it. Corner 0 gives the left
    // edge and corner 2 the right.
    const auto corners = [](int toast) {
        return engine::RectTransform::Of(*Toasts().at(toast)->Object().Parent()).WorldCorners();
    };
    EXPECT_NEAR(corners(0)[0].x, 24.f, 0.01f);
    EXPECT_NEAR(corners(1)[2].x, 1080.f - 24.f, 0.01f);

    // Toasts would pass over this one, as its text is not "No", so it is found by its length. Its
    // plate is held at both margins, from 24 to 1056.
    const auto wide = engine::FindAll<engine::Text>();
    const auto longest = std::ranges::find_if(wide, [](const auto& text) { return text->GetText().size() == 80; });
    ASSERT_NE(longest, wide.end());
    const auto plate = engine::RectTransform::Of(*(*longest)->Object().Parent()).WorldCorners();
    EXPECT_NEAR(plate[0].x, 24.f, 0.01f);
    EXPECT_NEAR(plate[2].x, 1080.f - 24.f, 0.01f);
}

TEST_F(OverlayPopups, ADialogPopsInAndClosesWhilePaused) {
    engine::Time::SetScale(0.f);
    At("Dialog").SetActive(true);
    RunSeconds(0.4f);
    EXPECT_EQ(At("Dialog/Panel").LocalScale().x, 1.f);
    Press(At("Dialog/Panel/Close").Position());
    RunSeconds(0.2f);
    EXPECT_LT(At("Dialog/Panel/Close").LocalScale().x, 1.f);
    Release();
    // No frame runs after the release, so both the closing and the button's return to full size
    // have to happen at once.
    EXPECT_FALSE(At("Dialog").IsActive());
    EXPECT_EQ(At("Dialog/Panel/Close").LocalScale().x, 1.f);
}

TEST_F(OverlayPopups, ClaimedIconsLandOnTheirBarAndPulseIt) {
    const auto claims =
        Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ClaimCurrenciesEffectPopup>();
    const engine::Vector3 bar = claims->GetPositionOfCurrencyBar(Currentcy::Coin);
    EXPECT_EQ(bar, At("Coins").Position());
    // Ruby has no bar of its own here, so the position falls back to the corner at 1080, 1920.
    EXPECT_EQ(claims->GetPositionOfCurrencyBar(Currentcy::Ruby), engine::Vector3(1080.f, 1920.f, 0.f));
    claims->ShowClaimCurrencyEffect(Currentcy::None, {}, bar, 1.f);
    EXPECT_TRUE(FlyingIcons().empty());

    claims->ShowClaimCurrencyEffect(Currentcy::Coin, {CENTER, 0.f}, bar, 1.f);
    // Kept so that an icon can still be examined after it has landed and FlyingIcons no longer
    // lists it.
    const auto icons = FlyingIcons();
    ASSERT_EQ(icons.size(), 15u);
    RunSeconds(0.66f);
    EXPECT_FALSE(Get<engine::Animator>("Coins").IsEnabled());
    // A second claim with another target starts before the bar has pulsed; it must not draw the
    // first claim's icons away from the bar, as the distance check below confirms.
    claims->ShowClaimCurrencyEffect(Currentcy::Coin, {}, {}, 5.f);
    RunSeconds(0.3f);
    EXPECT_TRUE(Get<engine::Animator>("Coins").IsEnabled());

    RunSeconds(0.6f);
    EXPECT_TRUE(FlyingIcons().empty());
    EXPECT_LT(glm::distance(icons[0]->Position(), bar), 0.01f);
    EXPECT_EQ(icons[0]->LocalScale().x, 1.f);
    // The pulse is over too: the animator is off at 0.66 s, on at 0.96 s and off again at 1.56 s.
    EXPECT_FALSE(Get<engine::Animator>("Coins").IsEnabled());
}

TEST_F(OverlayPopups, ClaimsReachTheirIconsThroughTheRegistry) {
    const auto registry = Zorvan3D_PopupManager::Instance;
    registry->StartRoutine(Zorvan3D_GameUtils::ShowEffectForClaimedCurrencies(Currentcy::SMGToken, {}, 1.f));
    registry->StartRoutine(Zorvan3D_GameUtils::ShowEffectForClaimedEnergyResource({}));
    // Two claims of 15 icons each, counted before any frame runs, so each routine has to put its
    // icons out as soon as it starts.
    EXPECT_EQ(FlyingIcons().size(), 30u);
    RunSeconds(2.3f);
    EXPECT_TRUE(FlyingIcons().empty());
}

}  // namespace

}  // namespace Zorvan3D
