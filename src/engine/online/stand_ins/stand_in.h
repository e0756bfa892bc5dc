#pragma once

#include <functional>

#include "engine/platform/settings.h"
#include "engine/scene/world.h"

// What the local stand-ins of the outside services share.
namespace engine {

// Runs `answer` early in the next frame, after those that were asked for before it.
void AnswerLater(std::function<void()> answer);

template <class Section>
Section CurrentSettings() {
    return World::Current().Outside().settings.Get<Section>();
}

}  // namespace engine
