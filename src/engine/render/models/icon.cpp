#include "engine/render/models/icon.h"

#include "engine/render/lighting.h"
#include "engine/render/raster.h"

namespace engine {
namespace {

constexpr int OVERSAMPLING = 2;
constexpr float OUTLINE_SHARE = 0.028f;  // of the icon's size
constexpr float MARGIN_SHARE = 0.045f;
constexpr PackedColor OUTLINE_COLOR{16, 20, 43};
const Lighting STUDIO{.sunDirection = {0.35f, -0.66f, 0.66f}, .sun = {0.42f, 0.37f, 0.27f}};

Vector3 LitColor(const MeshVertex& vertex) {
    const Vector3 light = glm::mix(STUDIO.Shade(vertex.normal, FORWARD), Vector3(1.f), vertex.glow / 255.f);
    return Vector3(vertex.color.r, vertex.color.g, vertex.color.b) / 255.f * light;
}

Pixels DrawFitted(const Mesh& mesh, float zoom, int size) {
    const Bounds& bounds = mesh.LocalBounds();
    const float span = std::max(bounds.Size().x, bounds.Size().y) / zoom;
    const Vector2 center(bounds.Center().x, std::max(bounds.Center().y, bounds.max.y - span * 0.5f));
    const Vector2 scale = Vector2(1.f, -1.f) * (size * (1.f - 2.f * MARGIN_SHARE) / span);
    const auto pixelOf = [&](const MeshVertex& vertex) {
        return (Vector2(vertex.position) - center) * scale + size * 0.5f;
    };

    Pixels pixels(size, size);
    std::vector<float> nearest(pixels.colors.size(), INFINITE);
    const Mesh::Indices indices = mesh.AllTriangles();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex& a = mesh.Vertices()[indices[i]];
        const MeshVertex& b = mesh.Vertices()[indices[i + 1]];
        const MeshVertex& c = mesh.Vertices()[indices[i + 2]];
        if (a.normal.z > 0.f) continue;
        const glm::mat3 colors(LitColor(a), LitColor(b), LitColor(c));
        const Vector3 depths(a.position.z, b.position.z, c.position.z);
        Rasterize(pixelOf(a), pixelOf(b), pixelOf(c), size, size, [&](int x, int y, const Vector3& weights) {
            const float depth = glm::dot(depths, weights);
            if (depth >= nearest[y * size + x]) return;
            nearest[y * size + x] = depth;
            const Vector3 color = colors * weights;
            pixels.At(x, y) = Pack({color.x, color.y, color.z});
        });
    }
    return pixels;
}

// Stamps a disc on every pixel of the picture's edge, filling only what is clear.
Pixels Outlined(const Pixels& picture, int radius) {
    Pixels result = picture;
    const auto isClear = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.At(x, y).a == 0;
    };
    const auto stamp = [&](int x, int y) {
        for (int down = -radius; down <= radius; ++down) {
            for (int across = -radius; across <= radius; ++across) {
                if (across * across + down * down > radius * (radius + 1) || !isClear(x + across, y + down)) continue;
                result.At(x + across, y + down) = OUTLINE_COLOR;
            }
        }
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (isClear(x, y)) continue;
            if (isClear(x - 1, y) || isClear(x + 1, y) || isClear(x, y - 1) || isClear(x, y + 1)) stamp(x, y);
        }
    }
    return result;
}

}  // namespace

Pixels DrawIcon(const Mesh& mesh, const Quaternion& turn, float zoom, int size) {
    Mesh turned;
    turned.Append(mesh, glm::mat4_cast(turn));
    const int fine = size * OVERSAMPLING;
    return Outlined(DrawFitted(turned, zoom, fine), static_cast<int>(fine * OUTLINE_SHARE)).Shrunk(OVERSAMPLING);
}

}  // namespace engine
