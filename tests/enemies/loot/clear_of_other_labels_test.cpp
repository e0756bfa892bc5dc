#include "enemies/loot/clear_of_other_labels.h"

#include "engine/base/text.h"
#include "engine/ui/rect_transform.h"
#include "support/world_test.h"

using namespace engine;

namespace {

constexpr Vector2 LABEL{200.f, 40.f};  // canvas units
constexpr float GAP = 6.f;             // the labels' own gap between lines

// Labels of pickups that landed on one spot, in front of a camera that looks straight at them.
class ClearOfOtherLabelsTest : public WorldTest {
protected:
    void SetUp() override { Spawn("{position: [0, 0, -100], Camera: {main: true}}"); }

    Ref<RectTransform> Drop(Vector3 at) {
        const auto sign =
            Spawn(Format("{{extends: kit/world_canvas, position: [{}, {}, {}], children: {{Label: {{RectTransform: "
                         "{{size: [{}, {}]}}, "
                         "ClearOfOtherLabels: {{}}}}}}}}",
                         at.x, at.y, at.z, LABEL.x, LABEL.y));
        return sign->FindChild("Label")->GetComponent<RectTransform>();
    }
};

// Each takes the nearest free place, a line up or down or half its width aside, so that it stays by its token instead
// of climbing a column over the crowd: five on one spot stand within two lines of it, where a column rose four.
TEST_F(ClearOfOtherLabelsTest, LabelsOnOneSpotTakeTheNearestFreePlacesAndCoverNoneOfTheOthers) {
    std::vector<Ref<RectTransform>> labels;
    for (int i = 0; i < 5; ++i) labels.push_back(Drop({0.f, 0.f, 0.f}));
    RunFrames(3);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Vector2 moved = labels[i]->AnchoredPosition();
        EXPECT_LE(std::abs(moved.y), 2.f * (LABEL.y + GAP) + 0.01f) << i;
        EXPECT_LE(std::abs(moved.x), LABEL.x / 2.f + 0.01f) << i;
        for (std::size_t j = 0; j < i; ++j) {
            const Vector2 apart = glm::abs(moved - labels[j]->AnchoredPosition());
            EXPECT_TRUE(apart.x >= LABEL.x || apart.y >= LABEL.y) << i << " over " << j;
        }
    }
}

// Tokens a little apart: the later label steps half its width aside, level with its token, rather than a line up.
TEST_F(ClearOfOtherLabelsTest, ALabelBesideAnotherStepsAsideBeforeItClimbs) {
    const auto first = Drop({0.f, 0.f, 0.f});
    RunFrames(2);
    const auto second = Drop({-12.f, 0.f, 0.f});
    RunFrames(2);
    EXPECT_EQ(second->AnchoredPosition().y, 0.f);
    EXPECT_LT(second->AnchoredPosition().x, 0.f);
    EXPECT_EQ(first->AnchoredPosition(), Vector2(0.f, 0.f));
}

}  // namespace
