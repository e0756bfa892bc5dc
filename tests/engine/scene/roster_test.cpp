#include "engine/scene/roster.h"

#include "support/world_test.h"

using namespace engine;
using testing::ElementsAreArray;

namespace {

// Notes each of its updates in a shared journal.
class Ticker : public Component {
public:
    static inline std::vector<std::string> journal;

    void Tick() { journal.push_back(label); }

    std::string label;

private:
    void OnEnable() override { Roster<Ticker, Phase::Particles>::Join(*this); }
    void OnDisable() override { Roster<Ticker, Phase::Particles>::Leave(*this); }
};

}  // namespace

ENGINE_REGISTER(Ticker);

namespace {

class RosterTest : public WorldTest {};

// Pooled effects come and go by the dozen: each that is on is updated once a frame, in the order in which it last
// came, whatever came and went before it, and each that is off not at all.
TEST_F(RosterTest, MembersThatComeAndGoInCrowdsAreUpdatedOnceAFrameInTheirOrder) {
    constexpr int MEMBERS = 16;
    std::vector<Ref<SceneObject>> members;
    for (int i = 0; i < MEMBERS; ++i) {
        members.push_back(Spawn("Ticker: {}"));
        members.back()->GetComponent<Ticker>()->label = "T" + std::to_string(i);
    }
    std::vector<std::string> order;
    for (int i = 0; i < MEMBERS; ++i) order.push_back("T" + std::to_string(i));
    RunFrames(1);

    for (int round = 0; round < 4; ++round) {
        std::vector<std::string> back;
        for (int i = 0; i < MEMBERS; ++i) {
            const std::string name = "T" + std::to_string(i);
            const bool isOff = (i % 4 == 1) || (i % 4 == 2 && round < 3);
            if (i % 4 == 0 || (i % 4 == 2 && round == 3)) {  // off and on again, or back: now last in line
                members[i]->SetActive(false);
                members[i]->SetActive(true);
                std::erase(order, name);
                back.push_back(name);
            } else if (isOff) {
                members[i]->SetActive(false);
                std::erase(order, name);
            }
        }
        order.insert(order.end(), back.begin(), back.end());
        Ticker::journal.clear();
        RunFrames(1);
        EXPECT_THAT(Ticker::journal, ElementsAreArray(order)) << "round " << round;
    }
}

}  // namespace
