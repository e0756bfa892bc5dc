/*
 * Keeps a list of the marked parts that are enabled and turns it into screen rectangles on
 * request. Enabling adds a part and disabling removes it, while the rectangles are measured afresh
 * at each call.
 */
#include "enemies/loot/keeps_labels_out.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(KeepsLabelsOut);

namespace {

std::vector<engine::Ref<KeepsLabelsOut>>& Marked() {
    static std::vector<engine::Ref<KeepsLabelsOut>> marked;
    return marked;
}

}  // namespace

void KeepsLabelsOut::OnEnable() {
    Marked().push_back(this);
}

void KeepsLabelsOut::OnDisable() {
    std::erase(Marked(), engine::Ref<KeepsLabelsOut>(this));
}

std::vector<engine::Bounds> KeepsLabelsOut::AllOnScreen() {
    // References to parts that are gone are dropped first, since the loop below reads through each
    // one.
    std::erase_if(Marked(), [](const auto& part) { return !part; });
    std::vector<engine::Bounds> parts;
    for (const auto& part : Marked()) {
        const auto rectangle = part->GetComponent<engine::RectTransform>();
        if (!rectangle) continue;
        // The box grows over all corners, so a turned rectangle yields the upright box around it.
        engine::Bounds seen;
        for (const engine::Vector3& corner : rectangle->WorldCorners()) {
            const engine::Vector2 pixel = engine::Canvas::ScreenPointOf(part->Object(), corner);
            seen.Include(engine::Vector3(pixel.x, pixel.y, 0.f));
        }
        parts.push_back(seen);
    }
    return parts;
}

}  // namespace Zorvan3D::inline Entity
