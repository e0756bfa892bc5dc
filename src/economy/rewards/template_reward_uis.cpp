/*
 * Fills the tiles that show one reward each, be it a currency, a weapon or a gear. The base class
 * holds the container that pops in and the name, which can be hidden until that pop; each derived
 * tile adds its pictures in its own Setup. Tiles come from pools, so Setup and SetName have to run
 * again for each reward, and whatever they do not set stays from before.
 */
#include "economy/rewards/template_reward_uis.h"

#include "core/config/gears/gear_configurations.h"
#include "core/config/weapons/weapon_configurations.h"
#include "core/config/weapons/weapon_frame_configurations.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3d_TemplateCurrencyRewardUI);
ENGINE_REGISTER(Zorvan3D_TemplateWeaponRewardUI);
ENGINE_REGISTER(Zorvan3D_TemplateGearRewardUI);

void Zorvan3D_TemplateRewardUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _container, _textName);
    fields.Need(_container, _textName);
}

void Zorvan3D_TemplateRewardUI::SetName(const std::string& name) {
    _textName->SetText(name);
}

void Zorvan3D_TemplateRewardUI::ShowName(bool shown) {
    _textName->Object().SetActive(shown);
}

void Zorvan3d_TemplateCurrencyRewardUI::Describe(engine::Fields& fields) {
    // The base goes first, so that the container and the name are described along with the tile's
    // own fields.
    Zorvan3D_TemplateRewardUI::Describe(fields);
    ENGINE_FIELDS(fields, _icon, _frame, _textAmount);
    fields.Need(_icon, _frame, _textAmount);
}

void Zorvan3d_TemplateCurrencyRewardUI::Setup(engine::Ref<engine::Sprite> icon, engine::Ref<engine::Sprite> frame,
                                              int amountCurrencies) {
    _icon->SetSprite(icon);
    _textAmount->SetText(std::to_string(amountCurrencies));
    // With no frame given, the picture already on the tile stays.
    if (frame) _frame->SetSprite(frame);
}

void Zorvan3D_TemplateWeaponRewardUI::Describe(engine::Fields& fields) {
    Zorvan3D_TemplateRewardUI::Describe(fields);
    ENGINE_FIELDS(fields, _icon, _frame, _listStarSymbols);
    fields.Need(_icon, _frame, _listStarSymbols);
}

void Zorvan3D_TemplateWeaponRewardUI::Setup(engine::Ref<Zorvan3D_WeaponConfigurations> weapon,
                                            engine::Ref<Zorvan3D_WeaponFrameConfigurations> frames) {
    _icon->SetSprite(weapon->SpriteForWeaponIcon());
    // Sets every symbol, not just the lit ones, since a reused tile may carry more stars from
    // before: with 5 symbols and 3 stars, 0 to 2 are shown, 3 and 4 hidden. Stars beyond the
    // number of symbols are not drawn.
    for (int star = 0; star < static_cast<int>(_listStarSymbols.size()); ++star)
        SetShown(_listStarSymbols[star], star < weapon->AmountStars());
    _frame->SetSprite(frames->GetFrameWeapon(weapon->AmountStars()));
}

void Zorvan3D_TemplateGearRewardUI::Describe(engine::Fields& fields) {
    Zorvan3D_TemplateRewardUI::Describe(fields);
    ENGINE_FIELDS(fields, _icon, _frame);
    fields.Need(_icon, _frame);
}

void Zorvan3D_TemplateGearRewardUI::Setup(engine::Ref<Zorvan3D_GearConfigurations> gear,
                                          engine::Ref<engine::Sprite> frame) {
    // A null gear or frame leaves the matching picture as it was.
    if (gear) _icon->SetSprite(gear->GearIcon());
    if (frame) _frame->SetSprite(frame);
}

}  // namespace Zorvan3D::inline UI
