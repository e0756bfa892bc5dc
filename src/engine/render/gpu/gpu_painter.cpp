/*
 * Draws the items of a list in their order, each as a range of a mesh or of the list's shared flat
 * geometry. For each item it picks a shader variant, sets its uniforms, then sets culling,
 * blending, depth and stencil afresh, because OpenGL keeps all of these from the item before. Use
 * must come before any uniform is set, as uniforms go to the program in use. Clear binds the
 * target that later Draw calls paint on.
 */
#include "engine/render/gpu/gpu_painter.h"

#include <array>

namespace engine {
namespace {

constexpr float OUTLINE_UNIT = 0.001f;  // of the view's height

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void Set(Shader& shader, const char* name, const Vector3& value) {
    glUniform3f(shader.Uniform(name), value.x, value.y, value.z);
}

void Set(Shader& shader, const char* name, const Color& value) {
    glUniform4f(shader.Uniform(name), value.r, value.g, value.b, value.a);
}

// The shaders put out colours with alpha already multiplied in, so the source factor is one.
// Additive paint leaves the target's alpha as it was.
void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    if (blend == Blend::Additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void SetDepth(DepthTest test, bool writes) {
    // With the test off OpenGL writes no depth either, whatever the mask says.
    Switch(GL_DEPTH_TEST, test != DepthTest::Always);
    glDepthFunc(test == DepthTest::Greater ? GL_GREATER : GL_LEQUAL);
    glDepthMask(writes);
}

// A mask marks its pixels in the stencil; a fill skips marked pixels and marks its own, so none is painted twice.
void SetOutlinePass(Shading shading) {
    const bool isMask = shading == Shading::OutlineMask;
    Switch(GL_STENCIL_TEST, isMask || shading == Shading::OutlineFill);
    glStencilFunc(isMask ? GL_ALWAYS : GL_NOTEQUAL, 1, 1);
    // A pixel is marked only where it passes both the stencil and the depth test.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // A mask paints no colour. Every later draw comes through here, which turns colour writing on
    // again.
    glColorMask(!isMask, !isMask, !isMask, !isMask);
}

void SetLighting(Shader& shader, const Lighting& lighting, const View& view) {
    Set(shader, "viewForward", view.forward);
    Set(shader, "sunDirection", lighting.sunDirection);
    Set(shader, "sun", lighting.sun);
    Set(shader, "sky", lighting.sky);
    Set(shader, "ground", lighting.ground);
    glUniform1f(shader.Uniform("frontFill"), Lighting::FRONT_FILL);

    // The shader loops over all places, so unused ones stay zero: a black light adds nothing.
    std::array<Vector4, Lighting::MAX_POINT_LIGHTS> places{};
    std::array<Vector3, Lighting::MAX_POINT_LIGHTS> colors{};
    for (std::size_t i = 0; i < std::min(lighting.points.size(), places.size()); ++i) {
        // The fourth number is one over the range. For a range of 5 it is 0.2, and the shader's 1
        // - distance * 0.2 reaches zero at 5 units.
        places[i] = Vector4(lighting.points[i].position, 1.f / lighting.points[i].range);
        colors[i] = lighting.points[i].color;
    }
    glUniform4fv(shader.Uniform("pointPlaces"), places.size(), &places[0].x);
    glUniform3fv(shader.Uniform("pointColors"), colors.size(), &colors[0].x);
}

// Needs at least one matrix, and throws beyond MAX_BONES. The bottom row is dropped, as the
// shader's matrices have three rows.
void SetPose(Shader& shader, std::span<const Matrix> pose) {
    std::array<glm::mat4x3, Mesh::MAX_BONES> bones;
    for (std::size_t i = 0; i < pose.size(); ++i) bones.at(i) = glm::mat4x3(pose[i]);
    glUniformMatrix4x3fv(shader.Uniform("pose"), static_cast<GLsizei>(pose.size()), GL_FALSE, &bones[0][0].x);
    // A mirroring matrix, such as a scale of (-1, 1, 1), reverses the winding of triangles, so the
    // front side is swapped or culling would remove the wrong faces. The first bone decides for
    // the whole mesh.
    glFrontFace(glm::determinant(glm::mat3(pose[0])) < 0.f ? GL_CCW : GL_CW);
}

}  // namespace

void GpuPainter::Clear(const Framebuffer& target, const std::optional<Color>& background) const {
    target.Bind();
    // Clearing obeys the colour and depth masks, which the last draw may have left off, so both
    // are turned on first.
    SetOutlinePass(Shading::Lit);
    glDepthMask(GL_TRUE);
    const Color color = background.value_or(Color::CLEAR);
    // Multiplied by alpha like everything drawn: white at alpha 0.5 is stored as 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
}

int GpuPainter::Draw(const DrawList& list, const Lighting& lighting) {
    // Uploaded once for the whole list; flat items then draw ranges of it.
    if (!list.FlatIndices().empty()) mFlatGeometry.Upload(list.FlatVertices(), list.FlatIndices());
    int triangles = 0;
    for (const DrawList::Item& item : list.Items()) {
        const int drawn = item.mesh.mesh ? DrawMesh(list, item, lighting) : DrawFlat(list.CurrentView(), item);
        CountTowardsHandOver(drawn);
        triangles += drawn;
    }
    return triangles;
}

// Here the item's `first` and `count` select matrices in the list's poses, not indices. A single
// matrix needs no bone lookup, so more than one makes the mesh skinned.
int GpuPainter::DrawMesh(const DrawList& list, const DrawList::Item& item, const Lighting& lighting) {
    const auto& [mesh, subMesh, look] = item.mesh;
    const View& view = list.CurrentView();
    const bool isLit = look.shading == Shading::Lit;
    Shader& shader = Use({.mesh = true,
                          .textured = look.texture != nullptr,
                          .skinned = item.count > 1,
                          .lit = isLit,
                          .pointLights = isLit && !lighting.points.empty(),
                          .outline = look.shading == Shading::OutlineFill},
                         view);
    BindTexture(shader, look.texture, look.textureScale);
    SetPose(shader, std::span(list.Poses()).subspan(item.first, item.count));
    if (isLit) SetLighting(shader, lighting, view);
    Set(shader, "tint", look.color);
    Set(shader, "flash", look.flash);
    Set(shader, "emission", Vector3(look.emission.r, look.emission.g, look.emission.b));
    glUniform2f(shader.Uniform("viewSize"), view.size.x, view.size.y);
    // A share of the view's height, so outlines look equally thick at any resolution: a width of 2
    // in a view 1080 high is 2.16 pixels.
    glUniform1f(shader.Uniform("outlinePixels"), look.outlineWidth * OUTLINE_UNIT * view.size.y);

    glEnable(GL_CULL_FACE);
    SetBlend(look.blend);
    // Looks that are not opaque write no depth, so they do not hide what is drawn behind them
    // later.
    SetDepth(look.depthTest, look.IsOpaque());
    SetOutlinePass(look.shading);
    const Geometry& geometry = mUploads.Of(*mesh);
    const auto indexCount = static_cast<std::uint32_t>(mesh->Triangles(subMesh).size());
    geometry.Draw(geometry.FirstIndexOf(subMesh), indexCount);
    return static_cast<int>(indexCount / 3);
}

int GpuPainter::DrawFlat(const View& view, const DrawList::Item& item) {
    const Paint& paint = item.paint;
    Shader& shader = Use({.textured = paint.texture != nullptr}, view);
    BindTexture(shader, paint.texture, Vector2(1.f));

    // Flat triangles show from both sides, whichever way their corners run.
    glDisable(GL_CULL_FACE);
    SetBlend(paint.blend);
    // The overlay ignores depth and so covers by order alone.
    SetDepth(view.IsOverlay() ? DepthTest::Always : paint.depthTest, paint.blend == Blend::Opaque);
    SetOutlinePass(Shading::Unlit);
    mFlatGeometry.Draw(item.first, item.count);
    return static_cast<int>(item.count / 3);
}

// Flushes after whole items, and the count carries over between lists. With a limit of 1000 and
// items of 600, the second item makes 1200, flushes and starts again from 0.
void GpuPainter::CountTowardsHandOver(int triangles) {
    if (!mHandOverTriangles) return;
    mTrianglesNotHandedOver += triangles;
    if (mTrianglesNotHandedOver < *mHandOverTriangles) return;
    glFlush();
    mTrianglesNotHandedOver = 0;
}

Shader& GpuPainter::Use(const ShaderFeatures& features, const View& view) {
    // A variant is compiled when its features are first asked for, and kept. The map does not move
    // its entries, so the reference stays valid as others are added.
    Shader& shader = mShaders.try_emplace(features, features).first->second;
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("worldToClip"), 1, GL_FALSE, &view.worldToClip[0].x);
    return shader;
}

void GpuPainter::BindTexture(Shader& shader, const Texture* texture, const Vector2& scale) {
    if (!texture) return;
    mUploads.Bind(*texture);
    // What a camera draws lies bottom row first.
    const bool isFlipped = texture->PixelFormat() == Texture::Format::Target;
    // The last value, 1 when flipped, is the offset of v. At a scale of 1, v = 0.25 becomes 0.75.
    glUniform4f(shader.Uniform("uvScaleAndOffset"), scale.x, isFlipped ? -scale.y : scale.y, 0.f, isFlipped);
}

}  // namespace engine
