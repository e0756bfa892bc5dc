#include "engine/render/renderer.h"

#include <malloc.h>

#include <algorithm>
#include <map>

#include "engine/render/gpu/gpu_painter.h"
#include "engine/render/pass_memory.h"

namespace engine {
namespace {

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* word) { return name.find(word) != name.npos; });
}

// Its threads draw what they were handed while the rest of the picture is being sent. Fewer hand-overs leave them
// idle for longer; many more cost each a pass over the picture's tiles.
constexpr int SOFTWARE_HAND_OVER_TRIANGLES = 5'000;

// A software rasteriser allocates and frees megabytes every frame. Handing them back to the system each time, only to
// fault them in again, costs more than the drawing.
void KeepFreedMemory() {
    constexpr int KEPT_BYTES = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, KEPT_BYTES);
    mallopt(M_MMAP_THRESHOLD, KEPT_BYTES / 8);
}

// A texture starts clear, and the screen black, cleared by the first pass that draws on it.
std::optional<Color> ClearColor(const Pass& pass, bool isScreenCleared) {
    if (pass.target) return pass.background.value_or(Color::CLEAR);
    return isScreenCleared ? pass.background : pass.background.value_or(Color::BLACK);
}

}  // namespace

struct Renderer::Gpu {
    Gpu(bool smoothEdges, std::optional<int> handOverTriangles)
        : smoothEdges(smoothEdges), uploads(smoothEdges), painter(uploads, handOverTriangles) {}

    // True when the pass's texture already holds what it would draw, which it then remembers.
    bool IsDrawn(const Pass& pass);

    bool smoothEdges;
    Uploads uploads;
    GpuPainter painter;
    std::optional<Framebuffer> screen;
    // By camera texture, dropped with it as its framebuffer is.
    std::map<std::weak_ptr<const void>, PassMemory, std::owner_less<>> drawnTargets;
};

bool Renderer::Gpu::IsDrawn(const Pass& pass) {
    std::erase_if(drawnTargets, [](const auto& entry) { return entry.first.expired(); });
    PassMemory& memory = drawnTargets[pass.target->Changes().Lifetime()];
    if (memory.Shows(pass)) return true;
    memory.Remember(pass);
    return false;
}

Renderer::Renderer(Edges edges) {
    const bool isSoftware = IsSoftwareRasteriser();
    mGpu = std::make_unique<Gpu>(edges == Edges::Smooth || !isSoftware,
                                 isSoftware ? std::optional(SOFTWARE_HAND_OVER_TRIANGLES) : std::nullopt);
    KeepFreedMemory();
}

Renderer::~Renderer() = default;

DrawCounts Renderer::Draw(std::span<const Pass> passes, Vector2Int screenSize) {
    auto& [smoothEdges, uploads, painter, screen, drawnTargets] = *mGpu;
    uploads.DropUnused();
    if (!screen || Vector2Int(screen->Width(), screen->Height()) != screenSize) {
        screen.emplace(screenSize.x, screenSize.y, smoothEdges);
    }

    DrawCounts counts;
    // A clear of the screen's own, before the textures are drawn, would cost a software rasteriser a whole picture of
    // writes.
    bool isScreenCleared = false;
    for (const Pass& pass : passes) {
        if (pass.target && mGpu->IsDrawn(pass)) continue;
        const Framebuffer& target = pass.target ? uploads.TargetOf(*pass.target) : *screen;
        painter.Clear(target, ClearColor(pass, isScreenCleared));
        isScreenCleared = isScreenCleared || !pass.target;
        counts.triangles += painter.Draw(pass.list, pass.lighting);
        counts.draws += static_cast<int>(pass.list.Items().size());
        if (pass.target) target.Resolve();
    }
    if (!isScreenCleared) painter.Clear(*screen, Color::BLACK);
    screen->Resolve();
    return counts;
}

void Renderer::Present(Vector2Int cornerInWindow) const {
    mGpu->screen->Present(cornerInWindow.x, cornerInWindow.y);
}

Pixels Renderer::Capture() const {
    Pixels pixels = mGpu->screen->Read();
    for (PackedColor& color : pixels.colors) color.a = 255;
    return pixels;
}

void Renderer::WaitUntilDrawn() const {
    glFinish();
}

}  // namespace engine
