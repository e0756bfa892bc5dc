/*
 * Declares a popup that shows one gear, taken from the gear info given to Setup. Three section
 * methods fill the static attributes, the ability bonuses and the special attributes, and each
 * hands a percent back through a float reference. UpdateTextTotalPercentCPOfGear takes those three
 * percents, so it has to run after the sections. Each section has its own list of row structs,
 * which describe their own fields to the engine.
 */
#pragma once

#include <string>
#include <vector>

#include "core/config/gears/gear_info.h"
#include "core/game_consts.h"
#include "ui/popups/base_popup.h"

namespace engine {
// Forward declarations are enough here, as the members reach engine widgets through engine::Ref;
// code that calls into a widget includes its full header.
class Image;
class ModelPreview;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_MainScreenUI;
class Zorvan3D_TouchOnImageToRotateModelUI;

// One gear in full: its name, its model turning under a finger, its static attributes, its ability bonuses and, for a
// gadget, its special attributes, and the percent of combat power that they add up to.
class Zorvan3D_GearDetailPopup : public Zorvan3D_BasePopup {
public:
    struct GearStaticAttributeUI {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::SceneObject> _tfmActivatedStaticAttributeUI;
        engine::Ref<engine::Image> _attributeIcon;
        engine::Ref<engine::Text> _textAttributeName;
        engine::Ref<engine::Text> _textAttributeValue;
        engine::Ref<engine::SceneObject> _layerNoStatic;
    };

    struct GearAbilityUI {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::SceneObject> _tfmActivatedAbilityUI;
        engine::Ref<engine::Image> _imgAbilityIcon;
        engine::Ref<engine::Text> _textAbilityInfo;
        engine::Ref<engine::Text> _textBonusValue;
        engine::Ref<engine::SceneObject> _layerNoGearAbility;
    };

    // Pairs one gear kind with the unit and the number pattern that its value is shown in.
    struct FormatSetting {
        void Describe(engine::Fields& fields);

        // A setting that names no kind counts as one for gadgets.
        GearKind _gearKind = GearKind::Gadget;
        std::string _unit;
        std::string _valueFormat = "0.0";  // a number pattern: "0", "0.0", ... or empty
    };

    struct GearSpecialAttributeUI {
        void Describe(engine::Fields& fields);
        // Both lookups return a string by value, so the caller's text doesn't depend on the list
        // staying unchanged.
        std::string GetValueFormat(GearKind gearKind) const;
        std::string GetUnitFormat(GearKind gearKind) const;

        engine::Ref<engine::Image> _imgAttributeIcon;
        engine::Ref<engine::Text> _textAttributeInfo;
        engine::Ref<engine::Text> _textAttributeValue;
        // The settings belong to the row, so two rows can show the same gear kind in different
        // units.
        std::vector<FormatSetting> _listValueSettings;
    };

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    void Setup(const Zorvan3D_GearInfo& gearInfo);
    // The float reference carries the section's percent back to the caller, as the method itself
    // returns nothing.
    void SetupForStaticAttributeUI(const Zorvan3D_GearInfo& gearInfo, float& percentCPFromStaticAttribute);
    void SetupForGearAbilityBonusUI(const Zorvan3D_GearInfo& gearInfo, float& percentCPFromAB);
    void SetupForSpecialAttributeUI(const Zorvan3D_GearInfo& gearInfo, float& percentCPPFromSpecialAttribute);
    // The parameters are all floats, so the compiler can't catch swapped arguments: keep the order
    // static, ability, special.
    void UpdateTextTotalPercentCPOfGear(float percentCPPFromStaticAttribute, float percentCPPFromAB,
                                        float percentCPPFromSpecialAttribute);
    void OnClose() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Text> _textGearName;
    engine::Ref<engine::Text> _textTotalPercentOfGear;
    engine::Ref<engine::Image> _imgBackgroundBasedOnGearStars;
    engine::Ref<engine::ModelPreview> _tfmToShowGear;  // the model stands in a preview of its own
    std::vector<GearStaticAttributeUI> _listUIOfAttributes;
    std::vector<GearAbilityUI> _listUIOfAbilities;
    std::vector<GearSpecialAttributeUI> _listUIOfSpecialAttributes;
    engine::Ref<engine::SceneObject> _tfmContainerOfSpecialAttributeUIs;
    engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> _touchOnImageToRotateModelUI;

    engine::Ref<engine::SceneObject> mTfmGear;
    engine::Ref<Zorvan3D_MainScreenUI> mMainSreenUI;
};

}  // namespace Zorvan3D::inline UI
