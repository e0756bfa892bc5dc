#include "engine/ui/event_trigger.h"

namespace engine {

ENGINE_REGISTER(EventTrigger);

}  // namespace engine
