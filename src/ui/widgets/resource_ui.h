#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_TextEffect;

// A reward tile: an amount of a currency, a weapon or a gear, whichever it was last set up as. Each set-up replays its
// burst.
class Zorvan3D_ResourceUI : public engine::Component {
public:
    using Sprite = engine::Ref<engine::Sprite>;

    void Describe(engine::Fields& fields) override;

    void SetupResourceItem(Sprite resourceSprite, int amount);
    // Counts a currency tile's amount on to a new one, in game time, as the balances count.
    void CountResourceItemTo(int amount);
    // A currency tile whose amount is written out, as a range is.
    void SetupResourceItem(Sprite resourceSprite, int amount, const std::string& amountText);
    // The glow behind a currency. Without a sprite nothing changes.
    void SetupColorGlowResource(engine::Color colorGlow, Sprite glowResourceSprite);
    void SetupWeaponItem(Sprite frameWeapon, Sprite iconWeapon, engine::Color colorFrameBehind, bool isUseGlow);
    void SetupGearItem(Sprite frameGear, Sprite iconGear, engine::Color colorFrameBehind, bool isUseGlow);

    // A weapon or a gear always glows in the copy.
    void CopyThisResourceToOtherResourceUI(Zorvan3D_ResourceUI& copiedResource) const;
    void PlayEffect();

private:
    using Image = engine::Ref<engine::Image>;
    enum class Kind { Currency, Weapon, Gear };

    void Become(Kind kind);

    Image _resourceImage;
    Image _glowResourceImage;
    engine::Ref<engine::Text> _amountText;
    engine::Ref<Zorvan3D_TextEffect> _amountCounter;  // on the amount's label
    Image _weaponFrameImage;
    Image _weaponIconImage;
    Image _outlineFrameWeapon;
    Image _gearFrameImage;
    Image _gearIconImage;
    Image _outlineFrameGear;
    engine::Ref<engine::ParticleSystem> _psEfect;

    Kind mKind = Kind::Gear;
    int mAmountToken = 0;
};

}  // namespace Zorvan3D::inline UI
