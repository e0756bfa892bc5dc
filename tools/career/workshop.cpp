// The gear workshop: three gears of one kind and rarity crafted into one of the next.

#include <map>
#include <set>

#include "career/home_chores.h"
#include "drive/targets.h"
#include "engine/ui/text.h"
#include "home/inventory/gear_detail_ui.h"

namespace Zorvan3D::inline Tools::HomeChores {
namespace {

using Tile = engine::Ref<Zorvan3D_GearDetailUI>;

constexpr const char* LIST = "Workshop/Panel/Body/Gears/Content";
constexpr const char* COST = "Workshop/Panel/Body/CraftUI/Cost";
constexpr int MOST_CRAFTS = 12;       // in a visit
constexpr float SHOW_SECONDS = 6.5f;  // of a craft, until the list is built anew
constexpr float ROW_PIXELS = 110.f;   // of the list, at the screen's size
constexpr int MOST_SCROLLS = 12;
constexpr float TO_THE_TOP_PIXELS = 4000.f;

// The list's tiles that a craft may take: shown and not locked, as a gear in a backpack or of the top rarity is.
std::vector<Tile> FreeTiles() {
    const Objects lists = FindTargets(Words(LIST));
    if (lists.empty()) return {};
    std::vector<Tile> tiles;
    for (const auto& tile : lists.front()->GetComponentsInChildren<Zorvan3D_GearDetailUI>()) {
        if (!tile->IsLocking() && tile->GetUsingGearInfo().GearConfigurations()) tiles.push_back(tile);
    }
    return tiles;
}

using Group = std::pair<GearKind, int>;

// The first three of one kind and rarity, leaving out the groups that it cannot pay for, or none.
std::vector<Tile> ThreeOfAKind(const std::set<Group>& unpaid) {
    std::map<Group, std::vector<Tile>> alike;
    for (const Tile& tile : FreeTiles()) {
        const auto configuration = tile->GetUsingGearInfo().GearConfigurations();
        const Group group{configuration->GearKind(), configuration->GearStar()};
        if (unpaid.contains(group)) continue;
        auto& tiles = alike[group];
        tiles.push_back(tile);
        if (tiles.size() == 3) return tiles;
    }
    return {};
}

// Whether the price of the chosen gears' craft shows a cost in red, one that the wallet does not cover.
bool IsCraftShort() {
    const Objects costs = FindTargets(Words(COST));
    if (costs.empty()) return false;
    const auto text = costs.front()->GetComponentInChildren<engine::Text>();
    return text && text->GetText().find("color=red") != std::string::npos;
}

// The list scrolls under the finger until the tile can be tapped, from the top down.
bool TapTile(Hand& hand, Zorvan3D_GearDetailUI& tile) {
    const Objects lists = FindTargets(Words(LIST));
    const auto from = lists.empty() ? std::nullopt : ShownPoint(*lists.front()->Parent());
    if (from && !TouchPoint(tile.Object())) hand.Scroll(-TO_THE_TOP_PIXELS, *from);
    for (int step = 0; step < MOST_SCROLLS && from && !TouchPoint(tile.Object()); ++step) {
        hand.Scroll(ROW_PIXELS, *from);
    }
    return hand.Tap(tile.Object(), 0.3f);
}

}  // namespace

bool CraftGears(Hand& hand) {
    if (!hand.ScrollIntoReach("Tools/Workshop") || !hand.Tap("Tools/Workshop", 1.f)) return false;
    hand.Tap("Workshop/Panel/Body/Tabs/Craft", 0.6f);
    int crafted = 0;
    std::set<Group> unpaid;
    for (int craft = 0; craft < MOST_CRAFTS; ++craft) {
        const std::vector<Tile> three = ThreeOfAKind(unpaid);
        if (three.empty()) break;
        const auto configuration = three.front()->GetUsingGearInfo().GearConfigurations();
        const Group group{configuration->GearKind(), configuration->GearStar()};
        bool isChosen = true;
        for (const Tile& tile : three) isChosen = TapTile(hand, *tile) && isChosen;
        if (!isChosen) break;
        // A price in red is left for another three, as a player would: the other tab and back clears the choice.
        if (IsCraftShort()) {
            unpaid.insert(group);
            if (!hand.Tap("Workshop/Panel/Body/Tabs/Sell", 0.6f) || !hand.Tap("Workshop/Panel/Body/Tabs/Craft", 0.6f)) {
                break;
            }
            continue;
        }
        if (!hand.Tap("CraftUI/Craft", 0.5f) || AnswerQuickBuy(hand)) break;
        ++crafted;
        hand.Wait(SHOW_SECONDS);
    }
    hand.Tap("Workshop/Panel/Close", 1.f);
    hand.ScrollToTop();
    return crafted > 0;
}

}  // namespace Zorvan3D::inline Tools::HomeChores
