#pragma once

#include <map>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/shaders.h"
#include "engine/render/gpu/uploads.h"
#include "engine/render/lighting.h"

namespace engine {

// Turns finished draw lists into OpenGL calls.
class GpuPainter {
public:
    // `handOverTriangles`, when set, is how many triangles are sent before the driver is told to start on them: a
    // software rasteriser otherwise waits for the whole picture before any of its threads draws a pixel.
    GpuPainter(Uploads& uploads, std::optional<int> handOverTriangles)
        : mUploads(uploads), mHandOverTriangles(handOverTriangles) {}

    // Depth is always cleared; colour only when there is a background.
    void Clear(const Framebuffer& target, const std::optional<Color>& background) const;
    // Draws into the framebuffer that was cleared last, and answers the number of triangles.
    int Draw(const DrawList& list, const Lighting& lighting);

private:
    int DrawMesh(const DrawList& list, const DrawList::Item& item, const Lighting& lighting);
    int DrawFlat(const View& view, const DrawList::Item& item);
    Shader& Use(const ShaderFeatures& features, const View& view);
    void BindTexture(Shader& shader, const Texture* texture, const Vector2& scale);
    void CountTowardsHandOver(int triangles);

    Uploads& mUploads;
    std::optional<int> mHandOverTriangles;
    int mTrianglesNotHandedOver = 0;
    std::map<ShaderFeatures, Shader> mShaders;
    Geometry mFlatGeometry;
};

}  // namespace engine
