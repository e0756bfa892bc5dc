/*
 * Keeps GPU copies of meshes and textures in step with the originals. Entries are filed under the
 * original's lifetime token and made on demand. Mesh and plain texture copies also carry the
 * revision they were filled at, so an upload happens only when that number differs from the
 * original's. DropUnused erases the entries whose token has expired.
 */
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/render/gpu/framebuffer.h"
#include "engine/render/mesh.h"
#include "engine/render/paint.h"
#include "engine/render/texture.h"

namespace engine {

// A vertex array with its buffers.
class Geometry {
public:
    Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;
    ~Geometry();

    void Upload(const Mesh& mesh);
    void Upload(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);

    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const;
    // Needs an earlier upload of a Mesh, since the FlatVertex overload leaves the starts alone.
    std::uint32_t FirstIndexOf(int subMesh) const { return mSubMeshStarts[subMesh]; }

private:
    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) const;

    GLuint mArray = 0;
    GLuint mVertices = 0;
    GLuint mOutlineNormals = 0;
    GLuint mIndices = 0;
    std::vector<std::uint32_t> mSubMeshStarts;
};

// The GPU's copies of meshes and textures: made on first use, refreshed after a change, dropped with the original.
class Uploads {
public:
    explicit Uploads(bool smoothEdges) : mSmoothEdges(smoothEdges) {}

    const Geometry& Of(const Mesh& mesh);
    // The size is taken at the first call for a texture; later calls return the same framebuffer.
    const Framebuffer& TargetOf(const Texture& texture);
    void Bind(const Texture& texture);
    void DropUnused();

private:
    struct MeshCopy {
        Geometry geometry;
        std::uint64_t revision = 0;
    };

    struct TextureCopy {
        ~TextureCopy() { glDeleteTextures(1, &name); }

        GLuint name = 0;
        std::uint64_t revision = 0;
    };

    // Ordering by owner keeps a key's place in the map after its original has died, so DropUnused
    // can still find and erase it.
    template <class Copy>
    using ByOriginal = std::map<std::weak_ptr<const void>, Copy, std::owner_less<>>;

    bool mSmoothEdges;
    ByOriginal<MeshCopy> mMeshes;
    ByOriginal<TextureCopy> mTextures;
    ByOriginal<Framebuffer> mTargets;
};

}  // namespace engine
