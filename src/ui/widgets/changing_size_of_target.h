#pragma once

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Zorvan3D::inline Utils {

// Keeps another rectangle half as high again as its own.
class Zorvan3D_ChangingSizeOfTarget : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void ResizeTarget();

    engine::Ref<engine::RectTransform> _rtfmTarget;
};

}  // namespace Zorvan3D::inline Utils
