#pragma once

#include "core/save/save_and_load_data_manager.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline UI {

// Writes a price after the ruby's icon: in red when the player cannot pay it.
inline void ShowRubyPrice(engine::Text& label, int price, const std::string& priceText) {
    label.SetText("<sprite=1> " + priceText);
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    if (save)
        label.SetColor(save->GetAmountCurrencies(Currentcy::Ruby) < price ? engine::Color::RED : engine::Color::WHITE);
}

}  // namespace Zorvan3D::inline UI
