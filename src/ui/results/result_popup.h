#pragma once

#include "core/game_consts.h"
#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Ends a level, won or lost.
// TODO(ui): all of it.
class Zorvan3D_ResultPopup : public Zorvan3D_BasePopup {
public:
    void Setup(MatchResult, GameMode, bool /*isTutorialScene*/) {}
};

}  // namespace Zorvan3D::inline UI
