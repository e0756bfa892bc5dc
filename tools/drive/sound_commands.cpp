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

}  // namespace
}  // namespace Zorvan3D::inline Tools
