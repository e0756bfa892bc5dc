#include "engine/render/gpu/uploads.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <span>

namespace engine {
namespace {

// The locations that the shaders declare.
enum Attribute : GLuint { POSITION, UV, COLOR, NORMAL, BONE_AND_GLOW, OUTLINE_NORMAL };

template <class Vertex>
void Point(Attribute attribute, int count, GLenum type, std::size_t offset, bool normalized = true) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, normalized, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <class Vertex>
void PointCommonAttributes() {
    Point<Vertex>(POSITION, 3, GL_FLOAT, offsetof(Vertex, position));
    Point<Vertex>(UV, 2, GL_FLOAT, offsetof(Vertex, uv));
    Point<Vertex>(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Allocate(const Texture& texture) {
    const bool isAlpha = texture.PixelFormat() == Texture::Format::Alpha;
    glTexStorage2D(GL_TEXTURE_2D, 1, isAlpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (!isAlpha) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void UploadRowsAsTheyAre(const Texture& texture, int first, int count, const std::uint8_t* bytes) {
    const bool isAlpha = texture.PixelFormat() == Texture::Format::Alpha;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    bytes);
}

// Each colour channel becomes (channel * alpha + 127) / 255, red and blue in one 32-bit word, four pixels a step so
// that the compiler takes them at once: a large page is otherwise a visible part of the first picture. Each product
// fits its 16 bits, and (t + 1 + (t >> 8)) >> 8 is t / 255 for every t that they reach. A pixel past the last group
// of four is left as it is, so the caller rounds the count up.
constexpr std::size_t PIXELS_AT_ONCE = 4;

void MultiplyAlphaIn(std::span<std::uint32_t> pixels) {
    static_assert(std::endian::native == std::endian::little, "alpha is taken as the top byte of a pixel");
    constexpr std::uint32_t LOW_BYTES = 0x00FF00FF;
    const auto divide = [](std::uint32_t t) { return ((t + 0x00010001 + ((t >> 8) & LOW_BYTES)) >> 8) & LOW_BYTES; };
    for (std::size_t group = 0; group + PIXELS_AT_ONCE <= pixels.size(); group += PIXELS_AT_ONCE) {
        for (std::size_t i = group; i < group + PIXELS_AT_ONCE; ++i) {
            const std::uint32_t pixel = pixels[i];
            const std::uint32_t alpha = pixel >> 24;
            const std::uint32_t redAndBlue = divide((pixel & LOW_BYTES) * alpha + 0x007F007F);
            const std::uint32_t green = divide((pixel >> 8 & 0xFF) * alpha + 0x7F);
            pixels[i] = redAndBlue | green << 8 | (pixel & 0xFF000000);
        }
    }
}

// The GPU holds colours with their alpha multiplied in; filtering would otherwise fringe every sprite. A row that was
// never written is clear, which needs no multiplying; the rest go a few at a time, so that a large page needs no
// copy of its own size.
void UploadRows(const Texture& texture, int first, int count) {
    constexpr int ROWS_AT_ONCE = 64;
    const bool isAlpha = texture.PixelFormat() == Texture::Format::Alpha;
    const std::size_t rowSize = texture.Bytes().size() / texture.Height();
    const auto needsNoMultiplying = [&](int row) { return isAlpha || texture.RowRevision(row) == 0; };
    std::vector<std::uint32_t> pixels;
    for (int row = first, end = first; row < first + count; row = end) {
        const bool asTheyAre = needsNoMultiplying(row);
        while (end < first + count && needsNoMultiplying(end) == asTheyAre && (asTheyAre || end - row < ROWS_AT_ONCE))
            ++end;
        const std::uint8_t* rows = texture.Bytes().data() + row * rowSize;
        if (asTheyAre) {
            UploadRowsAsTheyAre(texture, row, end - row, rows);
            continue;
        }
        const std::size_t size = (end - row) * rowSize;
        pixels.resize((size / sizeof(PackedColor) + PIXELS_AT_ONCE - 1) / PIXELS_AT_ONCE * PIXELS_AT_ONCE);
        std::memcpy(pixels.data(), rows, size);
        MultiplyAlphaIn(pixels);
        UploadRowsAsTheyAre(texture, row, end - row, reinterpret_cast<const std::uint8_t*>(pixels.data()));
    }
}

// A copy at revision 0 has never been filled, and takes every row.
void Refresh(const Texture& texture, std::uint64_t since) {
    const auto isCurrent = [&](int row) { return since != 0 && texture.RowRevision(row) <= since; };
    int first = 0;
    int end = texture.Height();
    while (first < end && isCurrent(first)) ++first;
    while (first < end && isCurrent(end - 1)) --end;
    if (first < end) UploadRows(texture, first, end - first);

    const GLint wrap = texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Geometry::Geometry() {
    glGenVertexArrays(1, &mArray);
    for (GLuint* buffer : {&mVertices, &mOutlineNormals, &mIndices}) glGenBuffers(1, buffer);
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &mArray);
    for (GLuint* buffer : {&mVertices, &mOutlineNormals, &mIndices}) glDeleteBuffers(1, buffer);
}

void Geometry::Upload(const Mesh& mesh) {
    mSubMeshStarts = {0};
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        mSubMeshStarts.push_back(mSubMeshStarts.back() + static_cast<std::uint32_t>(mesh.Triangles(i).size()));
    }
    Fill(std::as_bytes(std::span(mesh.Vertices())), mesh.AllTriangles(), GL_STATIC_DRAW);
    PointCommonAttributes<MeshVertex>();
    Point<MeshVertex>(NORMAL, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    Point<MeshVertex>(BONE_AND_GLOW, 2, GL_UNSIGNED_BYTE, offsetof(MeshVertex, bone), false);

    glDisableVertexAttribArray(OUTLINE_NORMAL);
    if (mesh.OutlineNormals().size() != mesh.Vertices().size()) return;
    glBindBuffer(GL_ARRAY_BUFFER, mOutlineNormals);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.OutlineNormals()).size_bytes(), mesh.OutlineNormals().data(),
                 GL_STATIC_DRAW);
    Point<Vector3>(OUTLINE_NORMAL, 3, GL_FLOAT, 0);
}

void Geometry::Upload(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
    Fill(std::as_bytes(vertices), indices, GL_STREAM_DRAW);
    PointCommonAttributes<FlatVertex>();
}

void Geometry::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(mArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void Geometry::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) const {
    glBindVertexArray(mArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertices);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

const Geometry& Uploads::Of(const Mesh& mesh) {
    MeshCopy& copy = mMeshes[mesh.Changes().Lifetime()];
    if (copy.revision != mesh.Changes().Number()) copy.geometry.Upload(mesh);
    copy.revision = mesh.Changes().Number();
    return copy.geometry;
}

const Framebuffer& Uploads::TargetOf(const Texture& texture) {
    return mTargets.try_emplace(texture.Changes().Lifetime(), texture.Width(), texture.Height(), mSmoothEdges)
        .first->second;
}

void Uploads::Bind(const Texture& texture) {
    if (texture.PixelFormat() == Texture::Format::Target) {
        // Making a target binds it, and one that no camera has drawn yet is made in the middle of another picture.
        GLint drawnInto = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawnInto);
        glBindTexture(GL_TEXTURE_2D, TargetOf(texture).TextureName());
        glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
        return;
    }
    TextureCopy& copy = mTextures[texture.Changes().Lifetime()];
    if (copy.name == 0) glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.revision == 0) Allocate(texture);
    if (copy.revision != texture.Changes().Number()) Refresh(texture, copy.revision);
    copy.revision = texture.Changes().Number();
}

void Uploads::DropUnused() {
    const auto isOrphan = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(mMeshes, isOrphan);
    std::erase_if(mTextures, isOrphan);
    std::erase_if(mTargets, isOrphan);
}

}  // namespace engine
