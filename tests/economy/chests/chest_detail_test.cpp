#include "economy/chests/chest_detail_waiting_for_open.h"

#include "core/config/chests/chest_configuration.h"
#include "engine/ui/rect_transform.h"
#include "support/profile_test.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace Zorvan3D;

class ChestDetail : public ProfileTest {
protected:
    // The shipped popup, shown as the home screen shows a chest that waits in a slot while no other unlocks.
    engine::SceneObject& Show(const std::string& chest) {
        if (!Zorvan3D_PopupManager::Instance) {
            // While the home tutorial runs, every chest shows a guaranteed item.
            Saved().SetTutorialStateToCompleted(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
            Spawn(R"({extends: popups/registry, _listPopups: [Toasts, Claims, ChestDetail],
                     children: {ChestDetail: popups/chest_detail}})");
        }
        const auto popup =
            Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ChestDetailWaitingForOpen>(false, true);
        popup->ShowChestDetailWaitingForOpen(0, mContent->LoadAsset<Zorvan3D_ChestConfiguration>("chests/" + chest), 4,
                                             "Arena 1");
        popup->SetupForOpenNewChest(false);
        popup->Object().SetActive(true);
        RunSeconds(1.f);
        return popup->Object();
    }

    // From the bottom edge of one part of the popup down to the top edge of the next, in world units.
    static float Between(engine::SceneObject& popup, const std::string& upper, const std::string& lower) {
        return Edges(popup, upper).x - Edges(popup, lower).y;
    }
    // Bottom and top.
    static engine::Vector2 Edges(engine::SceneObject& popup, const std::string& path) {
        const auto corners = popup.FindChild(path)->GetComponent<engine::RectTransform>()->WorldCorners();
        return {corners[0].y, corners[1].y};
    }
    static float Height(engine::SceneObject& popup, const std::string& path) {
        const engine::Vector2 edges = Edges(popup, path);
        return edges.y - edges.x;
    }
    // Where the home tutorial's finger points, from the middle of the start button.
    static float FingerOffStart(engine::SceneObject& popup) {
        const engine::Vector2 button = Edges(popup, "Panel/Body/Footers/Start/Button");
        return popup.FindChild("Panel/TutorialStart")->Position().y - (button.x + button.y) / 2.f;
    }
};

// A chest that guarantees nothing has no guaranteed line, and the popup closes up over it: the time comes under the
// tiles as the line comes under them in a chest that guarantees an item, and the panel is shorter by just that room.
TEST_F(ChestDetail, AHiddenGuaranteedLineLeavesNoEmptyBand) {
    const std::string tiles = "Panel/Body/Lines/Tiles";
    const std::string line = "Panel/Body/Lines/Guaranteed";
    const std::string time = "Panel/Body/Footers/Start/Time";

    engine::SceneObject& crate = Show("medium");
    ASSERT_TRUE(crate.FindChild(line)->IsActiveInHierarchy());
    const float spacing = Between(crate, tiles, line);
    const float lineRoom = spacing + Height(crate, line);
    const float panel = Height(crate, "Panel");
    EXPECT_GT(spacing, 0.f);
    EXPECT_NEAR(Between(crate, line, time), spacing, 0.5f);
    EXPECT_NEAR(FingerOffStart(crate), 0.f, 0.5f);

    engine::SceneObject& box = Show("small");
    EXPECT_FALSE(box.FindChild(line)->IsActiveInHierarchy());
    EXPECT_NEAR(Between(box, tiles, time), spacing, 0.5f);
    EXPECT_NEAR(Height(box, "Panel"), panel - lineRoom, 0.5f);
    EXPECT_NEAR(FingerOffStart(box), 0.f, 0.5f);
}

}  // namespace
