#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/inventory/gear_model_show_on_gear_detail_popup.h"
#include "home/inventory/weapon_detail_ui.h"
#include "support/profile_test.h"

namespace Zorvan3D {
namespace {

using UI::Zorvan3D_GearDetailUI;
using UI::Zorvan3D_GearModelShowOnGearDetailPopup;
using TouchState = Zorvan3D_GearModelShowOnGearDetailPopup::TouchState;

// A press sounds, through the run-long sound manager.
class GearTileTest : public ProfileTest {};

// Both kinds of tile shrink and dim under a finger, and come back when it lifts.
TEST_F(GearTileTest, ATileShrinksAndDimsWhilePressed) {
    for (const char* tile : {"home/inventory/gear_tile", "home/workshop/gear_tile"}) {
        SCOPED_TRACE(tile);
        const auto object = Spawn(std::string("extends: ") + tile);
        auto& gear = *object->GetComponent<Zorvan3D_GearDetailUI>();
        const auto container = gear.GetContainer();
        const auto dimmed = container->GetComponent<engine::Image>();
        ASSERT_TRUE(dimmed);
        const auto& image = *dimmed;
        gear.OnRunAnimation_PointerDown();
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(container->LocalScale().x, 0.9f);
        EXPECT_FLOAT_EQ(image.Alpha(), 0.83f);
        gear.OnRunAnimation_PointerUp();
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(container->LocalScale().x, 1.f);
        EXPECT_FLOAT_EQ(image.Alpha(), 1.f);
    }
}

// Every shipped gear glides now and then, and the glide's last frame brings it back to rest.
TEST_F(GearTileTest, AGearOnShowGlidesAndSettles) {
    const auto gear = Spawn("extends: gears/wrist_2");
    ASSERT_TRUE(gear->GetComponent<engine::Animator>());
    const auto& animator = *gear->GetComponent<engine::Animator>();
    const auto model = gear->FindChild("Model");
    float highest = 0.f;
    bool hasSettled = false;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        highest = std::max(highest, model->LocalPosition().y);
        hasSettled = hasSettled || (highest > 1.f && animator.StateName() == "rest");
    }
    EXPECT_GT(highest, 2.f);
    EXPECT_TRUE(hasSettled);
}

// The finger's release starts the spring back, and the idle clip goes on at once rather than after it.
TEST_F(GearTileTest, ReleasingAGearWakesItsAnimatorAtOnce) {
    const auto gear = Spawn("extends: gears/head_1");
    auto& model = *gear->GetComponent<Zorvan3D_GearModelShowOnGearDetailPopup>();
    ASSERT_TRUE(gear->GetComponent<engine::Animator>());
    const auto& animator = *gear->GetComponent<engine::Animator>();
    RunFrames();
    model.OnTouchOnWeaponModel(TouchState::Down);
    EXPECT_FALSE(animator.IsEnabled());
    model.OnTouchOnWeaponModel(TouchState::Drag);
    model.OnTouchOnWeaponModel(TouchState::Up);
    RunFrames();
    EXPECT_TRUE(animator.IsEnabled());
}

// A card tells its size from its rectangle, and one without a rectangle counts as a hundred units square.
TEST_F(GearTileTest, ACardWithoutARectangleMeasuresAHundredSquare) {
    const auto gear = Spawn("extends: home/inventory/gear_tile");
    const auto weapon = Spawn("extends: home/inventory/weapon_card");
    const auto& gearTile = *gear->GetComponent<Zorvan3D_GearDetailUI>();
    const auto& weaponCard = *weapon->GetComponent<UI::Zorvan3D_WeaponDetailUI>();
    gear->GetComponent<engine::RectTransform>()->SetSize({228.f, 260.f});
    EXPECT_EQ(gearTile.GetSizeDeltaOfRectTransform(), engine::Vector2(228.f, 260.f));
    for (const auto& object : {gear, weapon}) object->GetComponent<engine::RectTransform>()->DestroyComponent();
    RunFrames();
    EXPECT_EQ(gearTile.GetSizeDeltaOfRectTransform(), engine::Vector2(100.f));
    EXPECT_EQ(weaponCard.GetSizeDeltaOfRectTransform(), engine::Vector2(100.f));
}

}  // namespace
}  // namespace Zorvan3D
