#include "core/config/animation_ui_configuration.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_AnimationUIConfiguration);

void Zorvan3D_AnimationUIConfiguration::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _animationDurations, _isUseScaleAnimation, _scaleRatio, _isUseFadeAnimation, _fadeRatio,
                  _isUseMovementAnimation, _targetAnchorPosition);
}

}  // namespace Zorvan3D::inline Configuration
