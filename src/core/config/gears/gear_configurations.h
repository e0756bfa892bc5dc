#pragma once

#include <string>

#include "core/config/combat_power_weights.h"
#include "core/config/gears/gadget_attributes.h"
#include "core/config/gears/gear_allowances.h"
#include "core/config/gears/worn_gear_attributes.h"
#include "engine/content/asset.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline Configuration {

// One gear model. Its numbers are in the attribute block of its own kind; the other three blocks are unused.
class Zorvan3D_GearConfigurations : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    int GearConfigsID() const { return _gearConfigsID; }
    Zorvan3D::GearKind GearKind() const { return _gearKind; }
    const std::string& GearName() const { return _gearName; }
    engine::Ref<engine::SceneObject> PrefabGearInGameplay() const { return _prefabGearInGameplay; }
    engine::Ref<engine::SceneObject> PrefabGear() const { return _prefabGear; }
    engine::Ref<engine::Sprite> GearIcon() const { return _gearIcon; }
    int GearStar() const { return _gearStar; }
    const HeadAttributes& GetHeadAttributes() const { return _headAttributes; }
    const BodyAttributes& GetBodyAttributes() const { return _bodyAttributes; }
    const WristAttributes& GetWristAttributes() const { return _wristAttributes; }
    const GadgetAttributes& GetGadgetAttributes() const { return _gadgetAttributes; }

    const IGearAttributes& GetGearAttributes(Zorvan3D::GearKind gearKind) const;

    // Each is 0 for an index that names no parameter.
    static float GetGearStaticAttributeValue(const IGearAttributes& gearAttributes, int index);
    static float GetGearSpecialAttributeValue(const IGearAttributes& gearAttributes, int index);
    float GetGearStaticAttributeValue(Zorvan3D::GearKind gearKind, int index) const {
        return GetGearStaticAttributeValue(GetGearAttributes(gearKind), index);
    }
    float GetGearSpecialAttributeValue(Zorvan3D::GearKind gearKind, int index) const {
        return GetGearSpecialAttributeValue(GetGearAttributes(gearKind), index);
    }

    // The largest allowances that an owned copy can roll.
    AllowanceOfGearAttributes GetAllowanceOfGearAttributes() const;
    AllowanceOfGearSpecialAttributes GetAllowanceOfGearSpecialAttributes() const;

    // All zero when no weights are linked.
    GearRatioCPFromStaticAttributes GetGearRatioCPFromStaticAttributes(Zorvan3D::GearKind gearKind) const;
    GearRatioCPFromSpecialAttributes GetGearRatioCPFromSpecialAttributes(Zorvan3D::GearKind gearKind) const;

private:
    int _gearConfigsID = 0;  // an owned gear stores it, so it never changes
    Zorvan3D::GearKind _gearKind = GearKind::Head;
    std::string _gearName;
    engine::Ref<engine::SceneObject> _prefabGearInGameplay;
    engine::Ref<engine::SceneObject> _prefabGear;  // shown on the gear screens
    engine::Ref<engine::Sprite> _gearIcon;
    int _gearStar = 0;
    engine::Ref<Zorvan3D_RatioCombatPowerConfigurations> _ratioCombatPowerConfigurations;
    HeadAttributes _headAttributes;
    BodyAttributes _bodyAttributes;
    WristAttributes _wristAttributes;
    GadgetAttributes _gadgetAttributes;
};

}  // namespace Zorvan3D::inline Configuration
