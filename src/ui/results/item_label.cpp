#include "ui/results/item_label.h"

#include "engine/ui/text.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(ItemLabel);

void ItemLabel::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _name, _stars);
    fields.Need(_name, _stars);
}

void ItemLabel::Setup(const std::string& name, int stars) {
    _name->SetText(name);
    for (std::size_t star = 0; star < _stars.size(); ++star) SetShown(_stars[star], static_cast<int>(star) < stars);
}

}  // namespace Zorvan3D::inline UI
