/*
 * Registers the component, whose pointer handlers are all in its header.
 */
#include "ui/widgets/touch_on_image_to_rotate_model_ui.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_TouchOnImageToRotateModelUI);

}  // namespace Zorvan3D::inline UI
