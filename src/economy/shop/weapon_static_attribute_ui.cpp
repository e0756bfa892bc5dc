/*
 * Matches a stat against the weapon kinds listed in its fields, and shows its value as text that
 * the caller has already formatted.
 */
#include "economy/shop/weapon_static_attribute_ui.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WeaponStaticAttributeUI);

bool Zorvan3D_WeaponStaticAttributeUI::IsWeaponKindFitForThisAttribute(WeaponKind kind) const {
    // An empty list fits no kind.
    return std::ranges::find(_listFitWeaponKinds, kind) != _listFitWeaponKinds.end();
}

void Zorvan3D_WeaponStaticAttributeUI::Setup(const std::string& text) {
    _textValueOfAttribute->SetText(text);
}

}  // namespace Zorvan3D::inline UI
