#pragma once

#include <string>

#include "core/game_consts.h"
#include "engine/content/fields.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// What every content row of a package tile has: the amount it shows and the icon that a claim flies from.
struct CommonResourceUI {
    void Describe(engine::Fields& fields);

    engine::Ref<engine::Text> _textAmountResourcesWillBeClaimed;
    engine::Ref<engine::SceneObject> _tfmIcon;
};

struct CurrencyResourceUI : CommonResourceUI {
    void Describe(engine::Fields& fields);
    Currentcy CurrencyKind() const { return _currencyKind; }

    Currentcy _currencyKind = Currentcy::Coin;
};

struct ChestResourceUI : CommonResourceUI {
    void Describe(engine::Fields& fields);
    Zorvan3D::ChestKind ChestKind() const { return _chestKind; }
    void UpdateTextLevelOfArena(const std::string& text);

    Zorvan3D::ChestKind _chestKind = ChestKind::IAP_Silver_Chest;
    engine::Ref<engine::Text> _textLevelOfArena;
};

struct HeroResourceUI : CommonResourceUI {};
struct WeaponResourceUI : CommonResourceUI {};
struct GearResourceUI : CommonResourceUI {};

}  // namespace Zorvan3D::inline UI
