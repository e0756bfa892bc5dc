/*
 * Opens the weapon detail popup on real and authored weapon configurations and reads what its
 * sheet shows: stats, stars, ability slots, and either an icon or a turning model. The fixture
 * spawns the popup registry, opens the popup through the popup manager and counts how often its
 * closing action runs. The tests then look up parts of the sheet by path under the spawned
 * registry, so the popup's layout and these paths have to change together. The last test leaves
 * the popup out and measures the weapon models themselves.
 */
#include "economy/shop/showing_detail_of_weapon_for_buying_popup.h"

#include "core/config/weapons/weapon_configurations.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/text.h"
#include "support/profile_test.h"
#include "ui/popups/popup_manager.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

class WeaponPreview : public ProfileTest {
protected:
    void SetUp() override {
        // The overrides are values whose formatted text is easy to predict. The explosion radius
        // is set on a sniper rifle on purpose: its blast row must stay hidden because of the
        // weapon's kind, not because the value is zero.
        Author("config/weapons/test_scope.yaml", R"(extends: weapons/sniper_3
_weaponBaseInfo: {_critChange: 0.5, _attackRange: 3.5, _explosionRadius: 2})");
        StartManagers();
        mPopups = Spawn(R"({extends: popups/registry, _listPopups: [Toasts, Claims, WeaponPreview],
                           children: {WeaponPreview: popups/weapon_preview}})");
        RunFrames();
    }

    // May be called again while the popup is up, which sets it up anew for another weapon. With
    // ownModel the frame holds a model, otherwise the weapon's icon.
    Zorvan3D_ShowingDetailOfWeaponForBuyingPopup& Open(const std::string& weapon, bool ownModel = false) {
        const auto popup =
            Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ShowingDetailOfWeaponForBuyingPopup>(
                true, true);
        popup->Setup(CurrentContent().LoadAsset<Zorvan3D_WeaponConfigurations>(weapon), "UI",
                     {popup.Get(), [this] { ++mClosings; }}, ownModel);
        RunFrames();
        return *popup;
    }
    // The path starts below the popup's root. It must name an existing part, since the result is
    // dereferenced unchecked.
    SceneObject& Part(std::string_view path) { return *mPopups->FindChild("WeaponPreview/" + std::string(path)); }
    std::string Value(std::string_view stat) {
        return Part("Sheet/Stats/" + std::string(stat) + "/Value").GetComponent<Text>()->GetText();
    }
    bool Shown(std::string_view path) { return Part(path).IsActive(); }

    Ref<SceneObject> mPopups;
    int mClosings = 0;
};

// The base values of the configuration, each in its unit, and only the stats that the weapon's kind has.
TEST_F(WeaponPreview, ShowsTheBaseStatsOfItsKindStarsAndAbilitySlots) {
    Open("weapons/test_scope");
    EXPECT_EQ(Part("Sheet/Ribbon/Title").GetComponent<Text>()->GetText(),
              CurrentContent().LoadAsset<Zorvan3D_WeaponConfigurations>("weapons/sniper_3")->DisplayName());
    // The configuration holds a fraction, so 0.5 reads as 50%.
    EXPECT_EQ(Value("CritChance"), "50%");
    EXPECT_EQ(Value("Range"), "3.5 m");
    // The aim time is not overridden above, so this value is inherited from sniper_3.
    EXPECT_EQ(Value("Aim"), "1 s");
    EXPECT_THAT(Value("CritDamage"), testing::StartsWith("x"));
    EXPECT_TRUE(Shown("Sheet/Stats/Aim"));
    EXPECT_FALSE(Shown("Sheet/Stats/Blast")) << "a sniper rifle has no blast";
    EXPECT_FALSE(Shown("Sheet/Stats/Pellets"));
    // The last mark that should show and the first that should not pin the count at three.
    for (const char* mark : {"Stars/S3", "Slots/A3"}) EXPECT_TRUE(Shown(std::string("Sheet/") + mark)) << mark;
    for (const char* mark : {"Stars/S4", "Slots/A4"}) EXPECT_FALSE(Shown(std::string("Sheet/") + mark)) << mark;
    EXPECT_EQ(Part("Sheet/Frame").GetComponent<Image>()->GetSprite(),
              CurrentContent().LoadAsset<Sprite>("kit/frame_3"));
    ASSERT_TRUE(Shown("Sheet/Frame/Icon")) << "with no model of its own, the frame shows which weapon is for sale";
    EXPECT_EQ(Part("Sheet/Frame/Icon").GetComponent<Image>()->GetSprite(),
              CurrentContent().LoadAsset<Zorvan3D_WeaponConfigurations>("weapons/sniper_3")->SpriteForWeaponIcon());

    // The second set-up has to undo the first: the blast row hidden for the sniper comes back, and
    // the aim row goes.
    Open("weapons/explosive_5");
    EXPECT_TRUE(Shown("Sheet/Stats/Blast"));
    EXPECT_FALSE(Shown("Sheet/Stats/Aim"));
    EXPECT_TRUE(Shown("Sheet/Stars/S5"));
}

TEST_F(WeaponPreview, AModelOfItsOwnTurnsWhileTheMatchIsFrozenAndClosingRunsTheOpenersAction) {
    Zorvan3D_ShowingDetailOfWeaponForBuyingPopup& popup = Open("weapons/rifle_5", true);
    const Ref<SceneObject> anchor = Part("Sheet/Frame/Model").GetComponent<ModelPreview>()->Anchor();
    // Asserted, because the child is taken by index next.
    ASSERT_EQ(anchor->ChildCount(), 1);
    EXPECT_FALSE(Shown("Sheet/Frame/Icon")) << "its own model takes the frame";
    const Ref<SceneObject> model = anchor->Child(0);
    // At scale 0 scaled time stands still, so the model can only turn on unscaled time.
    Time::SetScale(0.f);
    const Quaternion before = model->Rotation();
    RunFrames(5);
    EXPECT_NE(model->Rotation(), before);
    // The scale is static state that outlives this popup, so it is set back before the test goes
    // on.
    Time::SetScale(1.f);

    // A null weapon must leave the closing action alone as well as the model: the empty action
    // passed here does not replace the opener's, which still runs once on closing.
    popup.Setup(nullptr, "", {}, false);
    EXPECT_TRUE(model) << "set up without a weapon, it keeps what it showed";
    popup.OnClose();
    RunFrames();
    EXPECT_EQ(mClosings, 1);
    EXPECT_FALSE(popup.IsShowing());

    Open("weapons/rifle_5", false);
    RunFrames();
    // The reference turns false once its object is destroyed, so it tells whether the old model is
    // gone.
    EXPECT_FALSE(model) << "the next set-up replaces the model";
}

// Weapons are modelled pointing forward, the way a preview's camera looks: a preview shows each at rest in profile,
// wider across the picture than it is deep, or the weapon on sale stands end-on, a thin line.
TEST_F(WeaponPreview, EveryWeaponRestsInProfile) {
    // Width may fall to nine tenths of depth: a weapon 1 deep passes if it is more than 0.9 wide,
    // while one 0.2 wide fails.
    constexpr float ROUND = 0.9f;
    for (const char* kind : {"pistol", "shotgun", "smg", "rifle", "sniper", "explosive"}) {
        for (int stars = 1; stars <= 5; ++stars) {
            const std::string weapon = "weapons/" + std::string(kind) + "_" + std::to_string(stars);
            const auto configuration = CurrentContent().LoadAsset<Zorvan3D_WeaponConfigurations>(weapon);
            const Ref<SceneObject> model = Instantiate(configuration->PrefabOfThisWeaponIsUsedForWeaponDetailPopup());
            Bounds box;
            // A weapon may be built of several rendered parts, so the box grows over all of them
            // before it is measured.
            for (const auto& part : model->GetComponentsInChildren<ModelRenderer>()) box.Include(part->WorldBounds());
            // A round grenade may be a little deeper than wide; a gun end-on is several times deeper.
            EXPECT_GT(box.max.x - box.min.x, ROUND * (box.max.z - box.min.z)) << weapon;
            model->Destroy();
        }
    }
}

}  // namespace
