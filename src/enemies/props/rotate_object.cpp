#include "enemies/props/rotate_object.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_RotateObject);

void Zorvan3D_RotateObject::OnFrame() {
    constexpr float STANDARD_FRAME_RATE = 60.f;
    Object().Rotate(_ratationSpeed * STANDARD_FRAME_RATE * engine::Time::SmoothDelta());
}

}  // namespace Zorvan3D::inline Entity
