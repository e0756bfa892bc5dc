#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Warns that no weapon could be picked up in the level, and offers to make room or to play without.
class Zorvan3D_WarningInventoryFull : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(engine::Callback<> actionIfIgnoreToPlay) { mActionIfIgnoreToPlay = std::move(actionIfIgnoreToPlay); }

private:
    void OnFirstFrame() override;
    void OnSalvage();
    void OnExpand();
    void OnIgnoreToPlay();

    engine::Ref<engine::Button> _salvageButton;
    engine::Ref<engine::Button> _expandButton;
    engine::Ref<engine::Button> _ignoreButton;

    engine::Callback<> mActionIfIgnoreToPlay;
};

}  // namespace Zorvan3D::inline UI
