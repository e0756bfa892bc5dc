#include "match/effects/floating_texts.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace Zorvan3D {
namespace {

// World units from where the number is asked for, a little above a head: clear of the bar and of the hero's figure.
constexpr engine::Vector3 ABOVE_THE_BAR{0.f, 15.f, 0.f};
constexpr std::array<engine::Vector3, 6> FAN{
    {{0.f, 0.f, 0.f}, {-14.f, 4.f, 0.f}, {14.f, 4.f, 0.f}, {-7.f, 10.f, 0.f}, {7.f, 10.f, 0.f}, {0.f, 15.f, 0.f}}};

}  // namespace

ENGINE_REGISTER(Zorvan3D_HealthBeLossEffect);
ENGINE_REGISTER(Zorvan3D_NotificationEffect);

// Parallel to the screen: turned towards the camera's position, it would slant near the edges.
void FloatingText::OnAfterFrame() {
    if (const auto camera = engine::Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

void FloatingText::Show(engine::Ref<engine::Text> label, const std::string& text, engine::Color color, float seconds) {
    OnAfterFrame();
    label->SetText(text);
    label->SetColor(color);
    label->SetDepthTest(engine::DepthTest::Always);
    CallAfter(seconds, [this] { Object().SetActive(false); });
}

void Zorvan3D_HealthBeLossEffect::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textAmountHealthBeLoss, _tfmParentOfTextAmountHealthBeLoss, _localScaleWhenCritDamage,
                  _existDurations);
    fields.Need(_textAmountHealthBeLoss, _tfmParentOfTextAmountHealthBeLoss);
}

void Zorvan3D_HealthBeLossEffect::Setup(int amountHealthBeLoss, bool isCritDamage) {
    _tfmParentOfTextAmountHealthBeLoss->SetLocalScale(isCritDamage ? _localScaleWhenCritDamage : engine::ONE);
    const engine::Color color = isCritDamage ? engine::Color::RED : engine::Color::WHITE;
    Show(_textAmountHealthBeLoss, std::to_string(amountHealthBeLoss), color, _existDurations);
}

void Zorvan3D_HealthBeLossEffect::FanOut(int place) {
    mPlace = place;
    _tfmParentOfTextAmountHealthBeLoss->SetLocalPosition(ABOVE_THE_BAR +
                                                         FAN[static_cast<std::size_t>(place) % FAN.size()]);
}

void Zorvan3D_NotificationEffect::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textNotification, _existDurations);
    fields.Need(_textNotification);
}

}  // namespace Zorvan3D
