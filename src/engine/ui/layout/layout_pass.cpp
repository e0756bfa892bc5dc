#include "engine/ui/layout/layout_pass.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

int Depth(const SceneObject& object) {
    return object.Parent() ? 1 + Depth(*object.Parent()) : 0;
}

}  // namespace

// A resize is an event, whose listeners may enable or disable anything: hence the index and the copy.
void LayoutPass::Update() {
    Atlas::Shared().EmptyIfOverflowing();
    for (std::size_t i = 0; i < mCanvases.size(); ++i) mCanvases[i]->CoverScreen();

    std::vector<std::pair<int, Layout*>> layouts;
    for (Layout* layout : mLayouts) layouts.emplace_back(Depth(layout->Object()), layout);
    std::ranges::stable_sort(layouts, std::greater(), [](const auto& entry) { return entry.first; });
    for (const auto& [depth, layout] : layouts) layout->Arrange();
}

}  // namespace engine
