#include "economy/daily_gift/daily_gift_popup.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_DailyGiftPopup);

}  // namespace Zorvan3D::inline UI
