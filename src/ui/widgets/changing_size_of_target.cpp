#include "ui/widgets/changing_size_of_target.h"

#include "engine/ui/rect_transform.h"

namespace Zorvan3D::inline Utils {

namespace {

constexpr float HEIGHT_RATIO = 1.5f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_ChangingSizeOfTarget);

void Zorvan3D_ChangingSizeOfTarget::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _rtfmTarget);
    fields.Need(_rtfmTarget);
}

void Zorvan3D_ChangingSizeOfTarget::OnCreate() {
    engine::RectTransform::Of(Object()).Resized().Add(this, &Zorvan3D_ChangingSizeOfTarget::ResizeTarget);
    ResizeTarget();  // a rectangle that never changes size still sets its target once
}

void Zorvan3D_ChangingSizeOfTarget::ResizeTarget() {
    _rtfmTarget->SetLength(1, HEIGHT_RATIO * engine::RectTransform::Of(Object()).Size().y);
}

}  // namespace Zorvan3D::inline Utils
