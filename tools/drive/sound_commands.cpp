#include <algorithm>

#include "drive/command.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace Zorvan3D::inline Tools {
namespace {

const Query SOUNDS("sounds", [](Driver&, const Words&) -> Answer {
    std::vector<std::string> names;
    for (const auto& clip : engine::World::Get<engine::Mixer>().PlayingClips()) names.push_back(clip->AssetName());
    return names;
});

// A sound that should not be heard needs a yes or no.
const Query PLAYING("playing CLIP", [](Driver&, const Words& words) -> Answer {
    const std::string& name = words.Text(0);
    return std::ranges::any_of(engine::World::Get<engine::Mixer>().PlayingClips(),
                               [&](const auto& clip) { return clip->AssetName() == name; })
               ? "true"
               : "false";
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
