#pragma once

#include <string>
#include <vector>

#include "core/game_consts.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// One stat of a weapon for sale, shown only for the kinds of weapon that it says something about: a sniper rifle has
// an aim time, a launcher a blast.
class Zorvan3D_WeaponStaticAttributeUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _textValueOfAttribute, _listFitWeaponKinds);
        fields.Need(_textValueOfAttribute);
    }

    bool IsWeaponKindFitForThisAttribute(WeaponKind kind) const;
    void Setup(const std::string& text);

private:
    engine::Ref<engine::Text> _textValueOfAttribute;
    std::vector<WeaponKind> _listFitWeaponKinds;
};

}  // namespace Zorvan3D::inline UI
