/*
 * Draws a mesh as an outlined picture on the CPU. DrawIcon turns the mesh, DrawFitted scales it
 * into an enlarged square and paints it with a depth buffer, Outlined fills the clear pixels
 * around it, and the result is shrunk to the size asked for. IconKey digests the same inputs into
 * a number under which a finished picture can be kept.
 */
#include "engine/render/models/icon.h"

#include "engine/base/encoding.h"
#include "engine/render/lighting.h"
#include "engine/render/raster.h"

#include <cstdint>
#include <limits>
#include <span>

namespace engine {
namespace {

constexpr int OVERSAMPLING = 2;
constexpr float OUTLINE_SHARE = 0.028f;  // of the icon's size
// Larger than OUTLINE_SHARE, so that at zoom 1 the outline fits between the mesh and the edge.
constexpr float MARGIN_SHARE = 0.045f;
constexpr PackedColor OUTLINE_COLOR{16, 20, 43};
constexpr double NONE_NEAR = std::numeric_limits<double>::max();
constexpr std::uint16_t FAR_OFF = std::numeric_limits<std::uint16_t>::max();
const Lighting STUDIO{.sunDirection = {0.35f, -0.66f, 0.66f}, .sun = {0.42f, 0.37f, 0.27f}};

Vector3 LitColor(const MeshVertex& vertex) {
    const Vector3 light = glm::mix(STUDIO.Shade(vertex.normal, FORWARD), Vector3(1.f), vertex.glow / 255.f);
    return Vector3(vertex.color.r, vertex.color.g, vertex.color.b) / 255.f * light;
}

Pixels DrawFitted(const Mesh& mesh, float zoom, int size) {
    const Bounds& bounds = mesh.LocalBounds();
    const float span = std::max(bounds.Size().x, bounds.Size().y) / zoom;
    // Zooming in keeps the top in view: for a mesh 1 wide that reaches from y = 0 to 2, zoom 2
    // makes the span 1 and the centre max(1, 1.5), so y from 1 to 2 shows.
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
        // The view looks along +z, so a normal with positive z points away. One corner speaks for
        // the whole face, which relies on faces being flat.
        if (a.normal.z > 0.f) continue;
        const glm::mat3 colors(LitColor(a), LitColor(b), LitColor(c));
        const Vector3 depths(a.position.z, b.position.z, c.position.z);
        Rasterize(pixelOf(a), pixelOf(b), pixelOf(c), size, size, [&](int x, int y, const Vector3& weights) {
            const float depth = glm::dot(depths, weights);
            // The smaller z is nearer; at equal depth the triangle drawn first stays.
            if (depth >= nearest[y * size + x]) return;
            nearest[y * size + x] = depth;
            const Vector3 color = colors * weights;
            pixels.At(x, y) = Pack({color.x, color.y, color.z});
        });
    }
    return pixels;
}

// Along one line, the squared distance from each place to the nearest of some points, each of which lies `offsets`
// squared off the line: the lower envelope of their parabolas. Exact for whole numbers of pixels.
void Envelope(std::span<const double> offsets, std::span<double> distances, std::vector<int>& apexes,
              std::vector<double>& starts) {
    apexes.clear();
    starts.clear();
    // Where the parabolas of p < q cross; beyond it q is the lower one. Two points on the line, at
    // 0 and 3, cross at 9 / 6 = 1.5, so places 0 and 1 belong to the first.
    const auto meeting = [&](int q, int p) { return ((offsets[q] + q * q) - (offsets[p] + p * p)) / (2.0 * (q - p)); };
    for (int q = 0; q < static_cast<int>(offsets.size()); ++q) {
        if (offsets[q] == NONE_NEAR) continue;
        double start = -std::numeric_limits<double>::infinity();
        // An apex that q undercuts before its own stretch begins is lowest nowhere. The first
        // stretch starts at minus infinity, so that apex is never removed.
        while (!apexes.empty() && (start = meeting(q, apexes.back())) <= starts.back()) {
            apexes.pop_back();
            starts.pop_back();
            start = -std::numeric_limits<double>::infinity();
        }
        apexes.push_back(q);
        starts.push_back(start);
    }
    // The stretches lie in rising order, so k only moves forward and the line takes linear time.
    std::size_t k = 0;
    for (int x = 0; x < static_cast<int>(distances.size()); ++x) {
        if (apexes.empty()) {
            distances[x] = NONE_NEAR;
            continue;
        }
        while (k + 1 < apexes.size() && starts[k + 1] <= x) ++k;
        distances[x] = (x - apexes[k]) * (x - apexes[k]) + offsets[apexes[k]];
    }
}

}  // namespace

// Fills each clear pixel that lies within the disc of an edge pixel of the picture. The nearest pixel that is not
// clear is always on the edge, so that is a squared distance transform, columns first. Distances beyond the rim
// are not kept.
Pixels Outlined(const Pixels& picture, int radius) {
    const int width = picture.width;
    const int height = picture.height;
    // Just under (radius + 0.5) squared, which rounds the rim. For a radius of 7 it is 56: a pixel
    // 7 across and 2 down (53) is filled, one 7 across and 3 down (58) is not.
    const int reach = radius * (radius + 1);
    const auto isClear = [&](int x, int y) { return picture.At(x, y).a == 0; };
    // Far beyond the radius, yet small enough that a row number can be added within an int.
    constexpr int NEVER = 1 << 30;  // where the last pixel that is not clear lay, before there was one
    // Squared distances down and up the columns, taken a row at a time, by row.
    std::vector<std::uint16_t> columns(static_cast<std::size_t>(width) * height, FAR_OFF);
    const auto keep = [&](std::uint16_t& kept, int gap) {
        // Larger gaps cannot matter, as (radius + 1) squared already exceeds `reach`. The squares
        // have to stay below FAR_OFF, which holds up to a radius of 255.
        if (gap <= radius) kept = std::min(kept, static_cast<std::uint16_t>(gap * gap));
    };
    std::vector<int> last(width, -NEVER);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isClear(x, y)) last[x] = y;
            keep(columns[static_cast<std::size_t>(y) * width + x], y - last[x]);
        }
    }
    std::ranges::fill(last, NEVER);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            if (!isClear(x, y)) last[x] = y;
            keep(columns[static_cast<std::size_t>(y) * width + x], last[x] - y);
        }
    }

    Pixels result = picture;
    std::vector<double> offsets(width);
    std::vector<double> distances(width);
    std::vector<int> apexes;
    std::vector<double> starts;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint16_t kept = columns[static_cast<std::size_t>(y) * width + x];
            offsets[x] = kept == FAR_OFF ? NONE_NEAR : kept;
        }
        Envelope(offsets, distances, apexes, starts);
        for (int x = 0; x < width; ++x) {
            if (isClear(x, y) && distances[x] <= reach) result.At(x, y) = OUTLINE_COLOR;
        }
    }
    return result;
}

std::uint64_t IconKey(const Mesh& mesh, const Quaternion& turn, float zoom, int size) {
    Digest digest;
    const auto add = [&](std::span<const float> numbers) {
        for (const float number : numbers) digest.Add(number);
    };
    // Whatever input changes the picture has to enter the digest, or two different pictures would
    // share a key. The constants above are not part of it. The spans rely on the components lying
    // side by side in memory.
    for (const MeshVertex& vertex : mesh.Vertices()) {
        add({&vertex.position.x, 3});
        add({&vertex.normal.x, 3});
        add({&vertex.uv.x, 2});
        digest.Add(vertex.color.r).Add(vertex.color.g).Add(vertex.color.b).Add(vertex.color.a);
        digest.Add(vertex.bone).Add(vertex.glow);
    }
    for (const std::uint32_t corner : mesh.AllTriangles()) digest.Add(std::uint64_t{corner});
    add({&turn.x, 4});
    return digest.Add(zoom).Add(size).Value();
}

Pixels DrawIcon(const Mesh& mesh, const Quaternion& turn, float zoom, int size) {
    Mesh turned;
    turned.Append(mesh, glm::mat4_cast(turn));
    const int fine = size * OVERSAMPLING;
    // For a size of 128 the picture is 256 wide and the outline reaches 7 pixels, or 3.5 once
    // shrunk. A size of 16 gives 32 * 0.028, cut to 0, and so no outline.
    return Outlined(DrawFitted(turned, zoom, fine), static_cast<int>(fine * OUTLINE_SHARE)).Shrunk(OVERSAMPLING);
}

}  // namespace engine
