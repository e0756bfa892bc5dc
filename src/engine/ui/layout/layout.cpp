#include "engine/ui/layout/layout.h"

#include "engine/scene/world.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/text.h"

namespace engine {

ENGINE_REGISTER(FitText);

void Layout::RebuildNow(SceneObject& object) {
    const std::vector<Ref<Layout>> layouts = object.GetComponentsInChildren<Layout>();
    for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) {
        if ((*layout)->IsEnabled()) (*layout)->Arrange();
    }
}

void Layout::OnEnable() {
    World::Get<LayoutPass>().Add(*this);
}

void Layout::OnDisable() {
    World::Get<LayoutPass>().Remove(*this);
}

void FitText::Check(const Report& report) const {
    report.Require(static_cast<bool>(GetComponent<Text>()), "FitText needs a Text on its object");
}

void FitText::Arrange() {
    const Text& text = *GetComponent<Text>();
    const Vector2 preferred = text.PreferredSize();
    if (!text.Wraps()) Rectangle().SetLength(0, preferred.x);
    Rectangle().SetLength(1, preferred.y);
}

}  // namespace engine
