/*
 * Gives the player three ways on from a full inventory: salvage, get more slots, or play without
 * weapon drops. The first two hand over to the inventory's own methods and then close the warning.
 * The third runs the action given through Setup, which must therefore come before that button is
 * pressed.
 */
#include "ui/popups/warning_inventory_full.h"

#include "core/save/save_and_load_data_manager.h"
#include "engine/scene/scene.h"
#include "home/inventory/inventory_ui.h"
#include "home/screen/main_screen_ui.h"
#include "ui/widgets/on_click.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WarningInventoryFull);

void Zorvan3D_WarningInventoryFull::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _salvageButton, _expandButton, _ignoreButton);
    fields.Need(_salvageButton, _expandButton, _ignoreButton);
}

void Zorvan3D_WarningInventoryFull::OnFirstFrame() {
    OnClick(_salvageButton, this, &Zorvan3D_WarningInventoryFull::OnSalvage);
    OnClick(_expandButton, this, &Zorvan3D_WarningInventoryFull::OnExpand);
    OnClick(_ignoreButton, this, &Zorvan3D_WarningInventoryFull::OnIgnoreToPlay);
}

void Zorvan3D_WarningInventoryFull::OnSalvage() {
    engine::Find<Zorvan3D_InventoryUI>()->OnSalvage();
    engine::Find<Zorvan3D_MainScreenUI>()->SwitchScreenUIsOfHomeScreen(ScreenUIKind::InventoryUI);
    OnClose();
}

// The warning is about weapons, so the slots sold are weapon slots, whichever tab the inventory showed last.
void Zorvan3D_WarningInventoryFull::OnExpand() {
    const auto inventory = engine::Find<Zorvan3D_InventoryUI>();
    inventory->OnShowInventoryUI(Zorvan3D_InventoryUI::InventoryUIKind::Weapon);
    inventory->OnGetMoreSlots();
    OnClose();
}

void Zorvan3D_WarningInventoryFull::OnIgnoreToPlay() {
    // Switched off before the action runs, so that whatever the action starts already finds the
    // new setting. Unlike the other two buttons, this one does not call OnClose itself.
    Zorvan3D_SaveAndLoadDataManager::Instance->SetDropWeaponInGamePlay(false);
    mActionIfIgnoreToPlay();
}

}  // namespace Zorvan3D::inline UI
