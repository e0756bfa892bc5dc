#include "ui/results/item_label.h"

#include <algorithm>

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(ItemLabel);

void ItemLabel::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _name, _stars, _reach);
    fields.Need(_name, _stars);
}

void ItemLabel::Setup(const std::string& name, int stars) {
    _name->SetText(name);
    // The name stretches across its tile, whatever size the grid gives the tile, and out over the gap each side.
    const auto grid = Object().GetComponentInParent<engine::GridLayout>(engine::Inactive::Include);
    engine::RectTransform& box = engine::RectTransform::Of(_name->Object());
    box.SetSizeDelta({2.f * std::min(_reach, grid->Spacing().x / 2.f), box.SizeDelta().y});
    for (std::size_t star = 0; star < _stars.size(); ++star) SetShown(_stars[star], static_cast<int>(star) < stars);
}

}  // namespace Zorvan3D::inline UI
