/*
 * Shows one gear in a popup: its model, name, star frame and rows of attributes and abilities,
 * with one total percent over them. Setup drives it all: it replaces the model, then runs three
 * fillers that each write their rows and add their share to a float passed by reference, and
 * finally writes the sum. Stored allowances lower the static and special values, and the save
 * decides which abilities appear. Setup turns the hero model's camera view off and OnClose turns
 * it on again, while the home banner follows enabling and disabling instead.
 */
#include "home/item_popups/gear_detail_popup.h"

#include "core/items/gear_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/text.h"
#include "home/inventory/gear_model_show_on_gear_detail_popup.h"
#include "home/screen/main_screen_ui.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "ui/widgets/show.h"
#include "ui/widgets/touch_on_image_to_rotate_model_ui.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_GearDetailPopup);

namespace {

// Static rows past this count get a value of zero and so show as empty.
constexpr int STATIC_PARAMETERS = 3;
constexpr int SPECIAL_PARAMETERS = 4;
constexpr int GADGET_REDUCING_PARAMETER = 1;  // it takes range away, so it reads as a loss
// This and the next are indexes into the special values, for the product term that the special
// rows add to the total.
constexpr int SPECIAL_DAMAGE = 0;
constexpr int SPECIAL_FIRE_RATE = 2;

// Takes a number that is already in percent and does not scale it: 15 reads as "15.0%", while a
// fraction of 0.15 has to be multiplied by 100 first.
std::string Percent(float value) {
    return engine::NumberText(value, "0.0") + "%";
}

// An index outside the list gives a null reference, which SetIcon takes as a reason to keep the
// old icon.
template <class T>
engine::Ref<T> At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

// The same bounds rule for texts: an index outside the list gives an empty string, so a missing
// name or description clears its label.
std::string At(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : std::string();
}

// A kind without an icon in its list leaves the row's icon as it was.
void SetIcon(engine::Ref<engine::Image> image, engine::Ref<engine::Sprite> sprite) {
    if (sprite) image->SetSprite(sprite);
}

}  // namespace

void Zorvan3D_GearDetailPopup::GearStaticAttributeUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _tfmActivatedStaticAttributeUI, _attributeIcon, _textAttributeName, _textAttributeValue,
                  _layerNoStatic);
    fields.Need(_attributeIcon, _textAttributeName, _textAttributeValue);
}

void Zorvan3D_GearDetailPopup::GearAbilityUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _tfmActivatedAbilityUI, _imgAbilityIcon, _textAbilityInfo, _textBonusValue,
                  _layerNoGearAbility);
    fields.Need(_imgAbilityIcon, _textAbilityInfo, _textBonusValue);
}

void Zorvan3D_GearDetailPopup::FormatSetting::Describe(engine::Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, _gearKind, _unit, _valueFormat);
}

void Zorvan3D_GearDetailPopup::GearSpecialAttributeUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _imgAttributeIcon, _textAttributeInfo, _textAttributeValue, _listValueSettings);
    fields.Need(_imgAttributeIcon, _textAttributeInfo, _textAttributeValue);
}

// The first setting for the kind wins. A kind without one gets an empty pattern, which the message
// in Check lists as allowed.
std::string Zorvan3D_GearDetailPopup::GearSpecialAttributeUI::GetValueFormat(GearKind gearKind) const {
    const auto found = std::ranges::find(_listValueSettings, gearKind, &FormatSetting::_gearKind);
    return found == _listValueSettings.end() ? std::string() : found->_valueFormat;
}

// A kind without a setting gets no unit, so its value stands alone in the row.
std::string Zorvan3D_GearDetailPopup::GearSpecialAttributeUI::GetUnitFormat(GearKind gearKind) const {
    const auto found = std::ranges::find(_listValueSettings, gearKind, &FormatSetting::_gearKind);
    return found == _listValueSettings.end() ? std::string() : found->_unit;
}

void Zorvan3D_GearDetailPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _textGearName, _textTotalPercentOfGear, _imgBackgroundBasedOnGearStars, _tfmToShowGear,
                  _listUIOfAttributes, _listUIOfAbilities, _listUIOfSpecialAttributes,
                  _tfmContainerOfSpecialAttributeUIs, _touchOnImageToRotateModelUI);
    fields.Need(_textGearName, _textTotalPercentOfGear, _imgBackgroundBasedOnGearStars, _tfmToShowGear,
                _listUIOfAttributes, _listUIOfAbilities, _listUIOfSpecialAttributes, _tfmContainerOfSpecialAttributeUIs,
                _touchOnImageToRotateModelUI);
}

void Zorvan3D_GearDetailPopup::Check(const engine::Report& report) const {
    // Matches the four special parameters that the filler walks through; with fewer rows the last
    // parameters would have nowhere to show.
    report.Require(_listUIOfSpecialAttributes.size() >= SPECIAL_PARAMETERS, "a gear's detail needs four special rows");
    for (const GearSpecialAttributeUI& row : _listUIOfSpecialAttributes) {
        for (const FormatSetting& setting : row._listValueSettings) {
            report.Require(engine::IsNumberPattern(setting._valueFormat),
                           engine::Format("'{}' is not a number pattern: write \"0\", \"0.0\" and so on, or nothing",
                                          setting._valueFormat));
        }
    }
}

void Zorvan3D_GearDetailPopup::Setup(const Zorvan3D_GearInfo& gearInfo) {
    // An invalid gear returns before anything is touched, so the popup keeps what it showed and
    // the camera view keeps its state.
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo)) return;
    if (!mMainSreenUI) mMainSreenUI = engine::Find<Zorvan3D_MainScreenUI>();
    mMainSreenUI->TurnOnOrTurnOffCameraViewHeroModelUI(false);
    // Setup can run again without a close between, and the earlier model would then stay beside
    // the new one. The reference is cleared because a gear without a prefab puts nothing in its
    // place.
    if (mTfmGear) mTfmGear->Destroy();
    mTfmGear = nullptr;
    const auto& configuration = *gearInfo.GearConfigurations();
    _textGearName->SetText(configuration.GearName());
    if (configuration.PrefabGear()) {
        mTfmGear = _tfmToShowGear->Show(configuration.PrefabGear());
        // The component is optional: a model without it is still shown, but is not connected to
        // the image that takes the rotating touches.
        if (const auto model = mTfmGear->GetComponent<Zorvan3D_GearModelShowOnGearDetailPopup>()) {
            model->SetTouchOnImageToRotateModelUI(_touchOnImageToRotateModelUI);
        }
    }
    _imgBackgroundBasedOnGearStars->SetSprite(
        Zorvan3D_GearManager::Instance->GetFrameSpriteOfGearBasedOnAmountStars(configuration.GearStar()));
    // The fillers only add to these, so they must start at zero; a group that shows nothing leaves
    // its share there.
    float statics = 0.f;
    float abilities = 0.f;
    float specials = 0.f;
    SetupForStaticAttributeUI(gearInfo, statics);
    SetupForGearAbilityBonusUI(gearInfo, abilities);
    SetupForSpecialAttributeUI(gearInfo, specials);
    UpdateTextTotalPercentCPOfGear(statics, abilities, specials);
}

void Zorvan3D_GearDetailPopup::SetupForStaticAttributeUI(const Zorvan3D_GearInfo& gearInfo,
                                                         float& percentCPFromStaticAttribute) {
    const auto gears = Zorvan3D_GearManager::Instance;
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo)) return;
    const auto& configuration = *gearInfo.GearConfigurations();
    const GearKind kind = configuration.GearKind();
    // A gear without stored allowances uses a default-constructed set, so the arithmetic below
    // needs no separate case.
    const auto allowance = Zorvan3D_SaveAndLoadDataManager::Instance->GetAllowanceOfGearAttributes(gearInfo.GearID())
                               .value_or(AllowanceOfGearAttributes{});
    const IGearAttributes& attributes = configuration.GetGearAttributes(kind);
    const auto names = gears->GetNameOfGearStaticAttribute(kind);
    const auto& icons = gears->GetListIconForGearStatic(kind);
    const auto ratios = configuration.GetGearRatioCPFromStaticAttributes(kind);
    // Both states of each row are hidden first, since the rows still show the previous gear. The
    // loops below then turn on one state for each row.
    for (const GearStaticAttributeUI& row : _listUIOfAttributes) {
        SetShown(row._tfmActivatedStaticAttributeUI, false);
        SetShown(row._layerNoStatic, false);
    }
    // Counts filled rows while p walks the parameters, so a zero value leaves no gap: with 0.2, 0
    // and 0.1 the first two rows are filled and the third shows its empty layer. It never runs
    // ahead of p, which keeps the index inside the list.
    std::size_t row = 0;
    for (int p = 0; p < static_cast<int>(_listUIOfAttributes.size()); ++p) {
        const float value =
            p < STATIC_PARAMETERS ? Zorvan3D_GearConfigurations::GetGearStaticAttributeValue(attributes, p) : 0.f;
        // Tests the configured value before the allowance is taken off, so a value that an
        // allowance brings down to zero still gets its row.
        if (value == 0.f) continue;
        const GearStaticAttributeUI& ui = _listUIOfAttributes[row++];
        SetShown(ui._tfmActivatedStaticAttributeUI, true);
        SetIcon(ui._attributeIcon, At(icons, p));
        // Without a name for this parameter the label keeps its earlier text.
        if (p < static_cast<int>(names.size())) ui._textAttributeName->SetText(names[static_cast<std::size_t>(p)]);
        // The allowance is a fraction of the value itself: 0.2 with an allowance of 0.25 loses
        // 0.05 and shows as 15.0%. With a ratio of 0.5 it then adds 7.5 to the total.
        const float shown = (value - value * allowance.GetAllowance(p)) * 100.f;
        percentCPFromStaticAttribute += shown * ratios.GetRatioCP(p);
        // The minus sign is only in the text. The total takes this parameter by its ratio like the
        // others.
        const bool isLoss = kind == GearKind::Gadget && p == GADGET_REDUCING_PARAMETER;
        ui._textAttributeValue->SetText((isLoss ? "-" : "+") + Percent(shown));
    }
    // Continues from the first row left unfilled, so the empty layers come after the filled rows.
    for (; row < _listUIOfAttributes.size(); ++row) SetShown(_listUIOfAttributes[row]._layerNoStatic, true);
}

// A slot without a stored bonus shows as empty, and a bonus without its stored rarity shows no value: neither ever
// shows what the gear shown before had there.
void Zorvan3D_GearDetailPopup::SetupForGearAbilityBonusUI(const Zorvan3D_GearInfo& gearInfo, float& percentCPFromAB) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto gears = Zorvan3D_GearManager::Instance;
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo)) return;
    const auto descriptions = gears->GetGetDesriptionOfGearAbilities();
    // Integer division opens a further slot at each even star: one star gives 1 slot, two or three
    // give 2, four or five give 3.
    const int slots = gearInfo.GearConfigurations()->GearStar() / 2 + 1;
    const std::string& id = gearInfo.GearID();
    for (int k = 0; k < static_cast<int>(_listUIOfAbilities.size()); ++k) {
        const GearAbilityUI& row = _listUIOfAbilities[static_cast<std::size_t>(k)];
        // Rows past the gear's slots are not looked up in the save at all and show as empty.
        const auto bonusID = k < slots ? save->TryToGetAbilityBonusIDOfGear(k, id) : std::nullopt;
        SetShown(row._tfmActivatedAbilityUI, bonusID.has_value());
        SetShown(row._layerNoGearAbility, !bonusID);
        if (!bonusID) continue;
        const GearAB& bonus = gears->GetAbilityBonusForGear(*bonusID);
        SetIcon(row._imgAbilityIcon, gears->GetSpriteBonusAbilityIcon(bonus.GearAbilityType()));
        // Both stay zero when no rarity is stored, and the description below is then filled with
        // zeros.
        float x = 0.f;
        float a = 0.f;
        if (const auto rarity = save->TryToGetRarityOfGearAbilityBonus(*bonusID, id); rarity && row._textBonusValue) {
            const auto& value = bonus.GetGearAbilityValue(*rarity);
            // The base value is a fraction and becomes percent, so 0.12 adds 12 to the total
            // without any ratio. The affect value is left unscaled, goes only into the description
            // and does not count.
            x = value.BaseValue() * 100.f;
            a = value.AffectValue();
            percentCPFromAB += x;
            row._textBonusValue->SetText("+" + Percent(x));
        } else {
            row._textBonusValue->SetText("");
        }
        // The bonus ID doubles as the index of its description. In that text "<bl>" stands for a
        // comma, "&1" for the base value in percent and "&2" for the affect value.
        std::string info = *bonusID >= 0 ? At(descriptions, *bonusID) : std::string();
        info = engine::Replace(engine::Replace(engine::Replace(info, "<bl>", ","), "&1", engine::FloatText(x)), "&2",
                               engine::FloatText(a));
        row._textAbilityInfo->SetText(info);
    }
}

void Zorvan3D_GearDetailPopup::SetupForSpecialAttributeUI(const Zorvan3D_GearInfo& gearInfo,
                                                          float& percentCPPFromSpecialAttribute) {
    const auto gears = Zorvan3D_GearManager::Instance;
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo)) return;
    const auto& configuration = *gearInfo.GearConfigurations();
    const GearKind kind = configuration.GearKind();
    const bool isGadget = kind == GearKind::Gadget;
    // Only a gadget has these rows. For another kind the whole container is hidden, which also
    // covers rows left from a gadget shown before, and the share stays at zero.
    SetShown(_tfmContainerOfSpecialAttributeUIs, isGadget);
    if (!isGadget) return;
    const auto allowance =
        Zorvan3D_SaveAndLoadDataManager::Instance->GetAllowanceOfGearSpecialAttributes(gearInfo.GearID())
            .value_or(AllowanceOfGearSpecialAttributes{});
    const IGearAttributes& attributes = configuration.GetGearAttributes(kind);
    const auto names = gears->GetNameOfGearSpecialAttributes(kind);
    const auto& icons = gears->GetListIconForGearSpecialAttribute(kind);
    const auto ratios = configuration.GetGearRatioCPFromSpecialAttributes(kind);
    // Takes the allowance off as a fraction of the value, so 40 with an allowance of 0.1 gives 36.
    // The rows and the product term both use it, which keeps the damage in the total equal to the
    // damage shown.
    const auto reduced = [&](int i) {
        const float value = Zorvan3D_GearConfigurations::GetGearSpecialAttributeValue(attributes, i);
        return value - value * allowance.GetAllowance(i);
    };
    // Bounded by the rows as well as the parameters, so extra rows are left alone and a short list
    // is not overrun.
    for (int i = 0; i < SPECIAL_PARAMETERS && i < static_cast<int>(_listUIOfSpecialAttributes.size()); ++i) {
        const GearSpecialAttributeUI& row = _listUIOfSpecialAttributes[static_cast<std::size_t>(i)];
        SetIcon(row._imgAttributeIcon, At(icons, i));
        row._textAttributeInfo->SetText(At(names, i));
        const float y = reduced(i);
        // These values are not fractions shown as percent, so the factor of 100 goes into the
        // total only: 36 with a ratio of 0.01 adds 36, while the row shows the plain 36 with its
        // unit.
        percentCPPFromSpecialAttribute += y * ratios.GetRatioCP(i) * 100.f;
        row._textAttributeValue->SetText(engine::NumberText(y, row.GetValueFormat(kind)) + row.GetUnitFormat(kind));
    }
    // Added once, after the rows, for damage and fire rate working together. The damage is the
    // reduced one and the fire rate is the configured one: 36 times 2 with a ratio of 0.001 adds
    // 7.2.
    percentCPPFromSpecialAttribute +=
        reduced(SPECIAL_DAMAGE) *
        Zorvan3D_GearConfigurations::GetGearSpecialAttributeValue(attributes, SPECIAL_FIRE_RATE) *
        ratios.RatioCPForMultiParams() * 100.f;
}

void Zorvan3D_GearDetailPopup::UpdateTextTotalPercentCPOfGear(float percentCPPFromStaticAttribute,
                                                              float percentCPPFromAB,
                                                              float percentCPPFromSpecialAttribute) {
    // The three shares are already in percent, so they are summed without further scaling.
    _textTotalPercentOfGear->SetText(
        Percent(percentCPPFromStaticAttribute + percentCPPFromAB + percentCPPFromSpecialAttribute));
}

// The banner is tied to enabling and disabling, not to Setup and OnClose, so it comes back even
// when the popup is hidden without being closed.
void Zorvan3D_GearDetailPopup::OnEnable() {
    Zorvan3D_BasePopup::OnEnable();
    Zorvan3D_AdsManager::Instance->HideBannerAds(EndPoint::HOME_BANNER);
}

void Zorvan3D_GearDetailPopup::OnDisable() {
    Zorvan3D_BasePopup::OnDisable();
    // A reconnection's fresh start takes the adverts before the screens.
    if (const auto ads = Zorvan3D_AdsManager::Instance) ads->ShowBannerAds(EndPoint::HOME_BANNER);
}

void Zorvan3D_GearDetailPopup::OnClose() {
    Zorvan3D_BasePopup::OnClose();
    // Looked up here too, since the popup can be closed without a valid gear ever having been set
    // up.
    if (!mMainSreenUI) mMainSreenUI = engine::Find<Zorvan3D_MainScreenUI>();
    mMainSreenUI->TurnOnOrTurnOffCameraViewHeroModelUI(true);
    // The model belongs to this popup and goes with it. Clearing the reference keeps the next
    // Setup from destroying it a second time.
    if (mTfmGear) mTfmGear->Destroy();
    mTfmGear = nullptr;
}

}  // namespace Zorvan3D::inline UI
