/*
 * Turns one tile into a currency, a weapon or a gear. Each set-up calls Become first, which
 * records the kind, replays the burst and hides parts, and then shows the parts it needs. That
 * order matters, since Become hides the weapon and gear frames whatever the new kind is. The kind
 * and the amount are kept in fields for copying and counting; sprites and colours are read back
 * from the images.
 */
#include "ui/widgets/resource_ui.h"

#include <cstdlib>

#include "core/utils/particles.h"
#include "core/utils/texts.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_effect.h"

namespace Zorvan3D::inline UI {

namespace {

using engine::Ref;

void ShowSprite(Ref<engine::Image> image, Ref<engine::Sprite> sprite) {
    SetShown(image, true);
    image->SetSprite(sprite);
}

// The colour is set even when the outline is hidden, because a copy reads it from the image and
// shows it with the glow on.
void ShowOutline(Ref<engine::Image> outline, engine::Color color, bool isShown) {
    SetShown(outline, isShown);
    outline->SetColor(color);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_ResourceUI);

void Zorvan3D_ResourceUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _resourceImage, _glowResourceImage, _amountText, _amountCounter, _weaponFrameImage,
                  _weaponIconImage, _outlineFrameWeapon, _gearFrameImage, _gearIconImage, _outlineFrameGear, _psEfect);
    fields.Need(_resourceImage, _glowResourceImage, _amountText, _amountCounter, _weaponFrameImage, _weaponIconImage,
                _outlineFrameWeapon, _gearFrameImage, _gearIconImage, _outlineFrameGear, _psEfect);
}

void Zorvan3D_ResourceUI::SetupResourceItem(Sprite resourceSprite, int amount) {
    Become(Kind::Currency);
    mAmountToken = amount;
    ShowSprite(_resourceImage, resourceSprite);
    _amountText->SetText(Zorvan3D_GameUtils::GetValueShowInUI(amount));
}

void Zorvan3D_ResourceUI::CountResourceItemTo(int amount) {
    // The counter takes the size and the direction of the change apart: from 100 to 250 it gets
    // 150 and true, from 100 to 40 it gets 60 and false.
    const int change = amount - mAmountToken;
    // The new amount is stored at once, so a call made during a count measures its change from the
    // last target, not from the number on screen.
    mAmountToken = amount;
    _amountCounter->UpdateText(amount, std::abs(change), change >= 0, "", "", true);
}

void Zorvan3D_ResourceUI::SetupResourceItem(Sprite resourceSprite, int amount, const std::string& amountText) {
    SetupResourceItem(resourceSprite, amount);
    // Replaces the number that the shorter form has just written. The number itself stays in
    // mAmountToken, where a copy or a later count finds it.
    _amountText->SetText(amountText);
}

void Zorvan3D_ResourceUI::SetupColorGlowResource(engine::Color colorGlow, Sprite glowResourceSprite) {
    if (!glowResourceSprite) return;
    ShowSprite(_glowResourceImage, glowResourceSprite);
    _glowResourceImage->SetColor(colorGlow);
}

void Zorvan3D_ResourceUI::SetupWeaponItem(Sprite frameWeapon, Sprite iconWeapon, engine::Color colorFrameBehind,
                                          bool isUseGlow) {
    Become(Kind::Weapon);
    ShowSprite(_weaponFrameImage, frameWeapon);
    ShowSprite(_weaponIconImage, iconWeapon);
    ShowOutline(_outlineFrameWeapon, colorFrameBehind, isUseGlow);
}

void Zorvan3D_ResourceUI::SetupGearItem(Sprite frameGear, Sprite iconGear, engine::Color colorFrameBehind,
                                        bool isUseGlow) {
    Become(Kind::Gear);
    ShowSprite(_gearFrameImage, frameGear);
    ShowSprite(_gearIconImage, iconGear);
    ShowOutline(_outlineFrameGear, colorFrameBehind, isUseGlow);
}

// Goes through the other tile's own set-ups, so its burst plays as well. mKind starts as Gear, so
// a tile that was never set up is copied as a gear.
void Zorvan3D_ResourceUI::CopyThisResourceToOtherResourceUI(Zorvan3D_ResourceUI& copiedResource) const {
    if (mKind == Kind::Currency) {
        copiedResource.SetupResourceItem(_resourceImage->GetSprite(), mAmountToken);
        copiedResource.SetupColorGlowResource(_glowResourceImage->GetColor(), _glowResourceImage->GetSprite());
    } else if (mKind == Kind::Weapon) {
        copiedResource.SetupWeaponItem(_weaponFrameImage->GetSprite(), _weaponIconImage->GetSprite(),
                                       _outlineFrameWeapon->GetColor(), true);
    } else {
        copiedResource.SetupGearItem(_gearFrameImage->GetSprite(), _gearIconImage->GetSprite(),
                                     _outlineFrameGear->GetColor(), true);
    }
}

void Zorvan3D_ResourceUI::PlayEffect() {
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_psEfect);
}

// A gear leaves the amount label alone. The outlines hide with their frames, so that a weapon's glow does not stay
// behind a currency or a gear shown on the same tile.
void Zorvan3D_ResourceUI::Become(Kind kind) {
    mKind = kind;
    PlayEffect();
    SetShown(_resourceImage, kind == Kind::Currency);
    if (kind != Kind::Gear) SetShown(_amountText, kind == Kind::Currency);
    // A currency leaves the glow as it was; SetupColorGlowResource is what shows it.
    if (kind != Kind::Currency) SetShown(_glowResourceImage, false);
    for (const Image& part : {_weaponFrameImage, _outlineFrameWeapon, _gearFrameImage, _outlineFrameGear})
        SetShown(part, false);
}

}  // namespace Zorvan3D::inline UI
