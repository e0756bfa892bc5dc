#pragma once

#include "engine/render/mesh.h"

namespace engine {

// A square picture of a mesh, turned by `turn`, seen along z and fitted inside a dark outline like those of the
// hand-drawn icons. It needs no GPU. A `zoom` above 1 keeps the top of the mesh in the picture: a portrait.
Pixels DrawIcon(const Mesh& mesh, const Quaternion& turn, float zoom, int size);
// Of everything that DrawIcon reads: the same for the same picture on every run.
std::uint64_t IconKey(const Mesh& mesh, const Quaternion& turn, float zoom, int size);
// The picture with a dark rim, `radius` pixels wide (up to 250), round whatever is not clear in it.
Pixels Outlined(const Pixels& picture, int radius);

}  // namespace engine
