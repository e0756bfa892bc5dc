#pragma once

#include "engine/render/mesh.h"

namespace engine {

// A square picture of a mesh, turned by `turn`, seen along z and fitted inside a dark outline like those of the
// hand-drawn icons. It needs no GPU. A `zoom` above 1 keeps the top of the mesh in the picture: a portrait.
Pixels DrawIcon(const Mesh& mesh, const Quaternion& turn, float zoom, int size);

}  // namespace engine
