/*
 * Takes a picture through the world's Offscreen and saves it under the given path.
 */
#include "drive/command.h"
#include "engine/render/offscreen.h"

namespace Zorvan3D::inline Tools {
namespace {

const Command SHOT("shot FILE.png", [](Driver&, const Words& words) {
    engine::World::Get<engine::Offscreen>().Shoot().SavePng(words.Text(0));
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
