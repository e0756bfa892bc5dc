#include "engine/ui/rect_transform.h"
#include "support/profile_test.h"

namespace Zorvan3D {
namespace {

class SmallWeaponCardTest : public ProfileTest {};

// The top and the bottom of a part of the card, on the screen.
std::pair<float, float> Span(engine::SceneObject& card, std::string_view part) {
    float top = -engine::INFINITE;
    float bottom = engine::INFINITE;
    for (const engine::Vector3& corner : card.FindChild(part)->GetComponent<engine::RectTransform>()->WorldCorners()) {
        top = std::max(top, corner.y);
        bottom = std::min(bottom, corner.y);
    }
    return {top, bottom};
}

// The card of the power breakdown and of the comparison: its level bar hangs from the frame, whatever the ranks
// below it show; with the ranks between them it floated a gap below the card.
TEST_F(SmallWeaponCardTest, TheLevelBarHangsFromTheFrame) {
    const auto canvas = Spawn("{extends: kit/canvas, children: {Card: home/inventory/small_weapon_card}}");
    RunFrames();
    engine::SceneObject& card = *canvas->FindChild("Card");
    const auto [cardTop, cardBottom] = Span(card, ".");
    const auto [frameTop, frameBottom] = Span(card, "Frame");
    const auto [barTop, barBottom] = Span(card, "Bar");
    const auto [ranksTop, ranksBottom] = Span(card, "Ranks");
    const float height = cardTop - cardBottom;
    EXPECT_LT(frameBottom - barTop, 0.02f * height) << "the bar floats below the frame";
    EXPECT_GE(frameBottom - barTop, 0.f) << "the bar covers the frame";
    EXPECT_LE(ranksTop, barBottom) << "the ranks cover the bar";
    EXPECT_GE(ranksBottom, cardBottom);
}

}  // namespace
}  // namespace Zorvan3D
