#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace Zorvan3D::inline UI {

// Lets the graphics of a canvas in the world, such as a health bar, show through whatever stands in front of them.
class Zorvan3D_WorldSpaceCanvasOverlayUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _desiredUIComparison, _uiElementsToApplyTo);
    }

private:
    void OnFirstFrame() override;

    engine::DepthTest _desiredUIComparison = engine::DepthTest::Always;
    std::vector<engine::Ref<engine::Graphic>> _uiElementsToApplyTo;  // when empty, all the active ones from here down
};

}  // namespace Zorvan3D::inline UI
