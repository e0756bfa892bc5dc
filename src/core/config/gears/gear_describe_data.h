/*
 * Declares the asset that holds what the gear screens display, apart from the gear models
 * themselves. Small structs pair a key with a sprite or a list of sprites, and the getters search
 * them by that key. Texts stay in linked files and are read when asked for, so the names come back
 * as copies while the icon lists come back as references into the asset.
 */
#pragma once

#include <string>
#include <vector>

#include "core/config/gears/gear_ab.h"
#include "engine/content/asset.h"

namespace engine {
// Sprites are only named inside Ref here, so the full type is included by the .cpp.
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline Configuration {

// The icons, frames, names and descriptions that the gear screens show. What is not authored reads as empty.
class Zorvan3D_GearDescribeData : public engine::Asset {
public:
    using Sprites = std::vector<engine::Ref<engine::Sprite>>;

    // An entry whose type is left unset counts as the icon for Damage.
    struct GearAbilityIcon {
        void Describe(engine::Fields& fields);

        GearAbilityType _gearAbilityType = GearAbilityType::Damage;
        engine::Ref<engine::Sprite> _iconBonusAbility;
    };

    struct GearStaticAttributeIcon {
        void Describe(engine::Fields& fields);

        GearKind _gearKind = GearKind::Head;
        // The index of an icon is the index of its static parameter, so the order matters.
        Sprites _listStaticAttributeIcons;
    };

    struct GearSpecialAttributeIcon {
        void Describe(engine::Fields& fields);

        GearKind _gearKind = GearKind::Head;
        Sprites _listSpecialAttributeIcons;
    };

    struct FrameBasedOnRatity {
        void Describe(engine::Fields& fields);

        // The frame is looked up by this number, which is a star count and not a rarity counted
        // from 0.
        int _ratity = 0;  // stars
        engine::Ref<engine::Sprite> _frameSprite;
    };

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Sprite> GetFrameSprite(int amountStars) const;
    engine::Ref<engine::Sprite> GetGearAbilityIcon(GearAbilityType gearAbilityType) const;

    // One for each parameter, in the parameters' order.
    const Sprites& GetListIconForGearStatic(GearKind gearKind) const;
    const Sprites& GetListIconForSpecialAttributesOfGear(GearKind gearKind) const;
    // Gives either three names or none, so test for empty before indexing.
    std::vector<std::string> GetNameOfGearStaticAttribute(GearKind gearKind) const;
    // Gives either four names or none.
    std::vector<std::string> GetNameOfGearSpecialAttribute(GearKind gearKind) const;

    // Indexed by the id of the ability bonus.
    std::vector<std::string> GetGetDesriptionOfGearAbilities() const;

private:
    std::vector<GearAbilityIcon> _listGearAbilityIcons;
    std::vector<GearStaticAttributeIcon> _listGearStaticIcons;
    std::vector<GearSpecialAttributeIcon> _listGearSpecialIcons;
    std::vector<FrameBasedOnRatity> _listFrameSprites;
    engine::Ref<engine::TextAsset> _importDataFileForAbilityDescription;
    engine::Ref<engine::TextAsset> _importDataFileForStaticAttributeName;
    engine::Ref<engine::TextAsset> _importDataFileForSpecialAttributeName;
};

}  // namespace Zorvan3D::inline Configuration
