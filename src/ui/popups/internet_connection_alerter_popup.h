#pragma once

#include "ui/popups/base_popup.h"

namespace Zorvan3D::inline UI {

// Says that the connection is lost. A retry that finds it back starts the game again from the boot screen.
class Zorvan3D_InternetConnectionAlerterPopup : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnTryAgain();
    void PerformAnimationIfFailedToTryAgain();

    engine::Ref<engine::Button> _btnTryAgain;
    engine::Ref<engine::SceneObject> _tfmAnimationIfFailedToTryAgain;
    float _startScale = 0.7f;
    float _midScale = 1.1f;
    engine::Vector3 _originalScale{1.f};
};

}  // namespace Zorvan3D::inline UI
