#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_GearConfigurations;
class Zorvan3D_WeaponConfigurations;
class Zorvan3D_WeaponFrameConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

// What the reveal's tiles share: the part that pops in, and the name under it, since an icon alone does not say
// which token, weapon or gear it is.
class Zorvan3D_TemplateRewardUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    engine::Ref<engine::SceneObject> GetContainer() const { return _container; }
    void SetName(const std::string& name);
    void ShowName(bool shown);

protected:
    engine::Ref<engine::SceneObject> _container;
    engine::Ref<engine::Text> _textName;
};

// An amount of a currency in the reveal.
class Zorvan3d_TemplateCurrencyRewardUI : public Zorvan3D_TemplateRewardUI {
public:
    void Describe(engine::Fields& fields) override;
    void Setup(engine::Ref<engine::Sprite> icon, engine::Ref<engine::Sprite> frame, int amountCurrencies);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _frame;
    engine::Ref<engine::Text> _textAmount;
};

// A new weapon in the reveal, with its stars.
class Zorvan3D_TemplateWeaponRewardUI : public Zorvan3D_TemplateRewardUI {
public:
    void Describe(engine::Fields& fields) override;
    void Setup(engine::Ref<Zorvan3D_WeaponConfigurations> weapon,
               engine::Ref<Zorvan3D_WeaponFrameConfigurations> frames);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _frame;
    std::vector<engine::Ref<engine::SceneObject>> _listStarSymbols;
};

// A new gear in the reveal.
class Zorvan3D_TemplateGearRewardUI : public Zorvan3D_TemplateRewardUI {
public:
    void Describe(engine::Fields& fields) override;
    void Setup(engine::Ref<Zorvan3D_GearConfigurations> gear, engine::Ref<engine::Sprite> frame);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _frame;
};

}  // namespace Zorvan3D::inline UI
