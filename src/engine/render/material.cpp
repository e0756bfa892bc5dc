/*
 * Stores a material's look, texture and keywords, and reaches its properties by name. Setters
 * change the stored Look, while CurrentLook builds the one to paint with, applying the keyword and
 * the outline orders to a copy.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/base/failure.h"

namespace engine {
namespace {

// An outline's mask precedes its fill, and both precede whatever else is see-through but shadows.
constexpr int MASK_ORDER = -200;
constexpr int FILL_ORDER = -100;

// Both names lead to the same field, so setting "_OutlineColor" also changes what MainColor
// returns. Null means an unknown name.
Color Look::*FindColor(std::string_view name) {
    if (name == "_Color" || name == "_OutlineColor") return &Look::color;
    return name == "_EmissionColor" ? &Look::emission : nullptr;
}

Color Look::*ColorNamed(std::string_view name) {
    if (!FindColor(name)) Fail("a material has no colour '" + std::string(name) + "'");
    return FindColor(name);
}

}  // namespace

ENGINE_REGISTER_FOLDER(Material);

Ref<Material> Material::Plain() {
    static Material plain;
    return &plain;
}

void Material::Describe(Fields& fields) {
    mLook.Describe(fields);
    ENGINE_OPTIONAL_FIELDS(fields, keywords);
}

// The texture is shared with the copy, not duplicated; the look and keywords become independent.
std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    copy->keywords = keywords;
    copy->mLook = mLook;
    copy->mTexture = mTexture;
    return copy;
}

// The look borrows the texture by bare pointer, so something must keep the texture alive while the
// look is in use.
Look Material::CurrentLook() const {
    Look look = mLook;
    look.texture = mTexture.get();
    // Only the result is blackened. The stored emission survives, and shows again once the keyword
    // is enabled.
    if (!IsKeywordEnabled("_EMISSION")) look.emission = Color::BLACK;
    // The two outline shadings override whatever order content gave.
    if (look.shading == Shading::OutlineMask) look.order = MASK_ORDER;
    if (look.shading == Shading::OutlineFill) look.order = FILL_ORDER;
    return look;
}

Color Material::GetColor(std::string_view name) const {
    return mLook.*ColorNamed(name);
}

void Material::SetColor(std::string_view name, Color color) {
    mLook.*ColorNamed(name) = color;
}

void Material::SetFloat(std::string_view name, float value) {
    if (name == "_OutlineWidth") {
        mLook.outlineWidth = value;
    } else if (name == "_ZTest") {
        mLook.depthTest = static_cast<DepthTest>(ToInt(value));
    } else {
        Fail("a material has no number '" + std::string(name) + "'");
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::count(keywords, keyword) > 0;
}

void Material::SetKeywordEnabled(std::string_view keyword, bool enabled) {
    // Erasing first keeps a keyword from being listed twice when it is enabled again.
    std::erase(keywords, keyword);
    if (enabled) keywords.emplace_back(keyword);
}

}  // namespace engine
