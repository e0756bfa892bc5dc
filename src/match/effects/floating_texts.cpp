#include "match/effects/floating_texts.h"

#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_HealthBeLossEffect);
ENGINE_REGISTER(Zorvan3D_NotificationEffect);

void FloatingText::Show(engine::Ref<engine::Text> label, const std::string& text, engine::Color color, float seconds) {
    // Parallel to the screen: turned towards the camera's position, it would slant near the edges.
    if (const auto camera = engine::Camera::Main()) Object().SetRotation(camera->Object().Rotation());
    if (label) {
        label->SetText(text);
        label->SetColor(color);
        label->SetDepthTest(engine::DepthTest::Always);
    }
    CallAfter(seconds, [this] { Object().SetActive(false); });
}

void Zorvan3D_HealthBeLossEffect::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textAmountHealthBeLoss, _tfmParentOfTextAmountHealthBeLoss, _localScaleWhenCritDamage,
                  _existDurations);
}

void Zorvan3D_HealthBeLossEffect::Setup(int amountHealthBeLoss, bool isCritDamage) {
    if (_tfmParentOfTextAmountHealthBeLoss) {
        _tfmParentOfTextAmountHealthBeLoss->SetLocalScale(isCritDamage ? _localScaleWhenCritDamage : engine::ONE);
    }
    const engine::Color color = isCritDamage ? engine::Color::RED : engine::Color::WHITE;
    Show(_textAmountHealthBeLoss, std::to_string(amountHealthBeLoss), color, _existDurations);
}

void Zorvan3D_NotificationEffect::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textNotification, _existDurations);
}

}  // namespace Zorvan3D
