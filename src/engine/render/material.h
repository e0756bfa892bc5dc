#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/look.h"

namespace engine {

// How a mesh or a line is painted. The one that content names is shared by all its users, so change a copy.
//
// Its colour properties are "_Color", "_EmissionColor" (which shows only with the keyword "_EMISSION") and
// "_OutlineColor"; its number properties are "_OutlineWidth" and "_ZTest". Any other name is a Failure.
class Material : public Asset {
public:
    static constexpr std::string_view FOLDER = "materials";

    // Lit, white and opaque: what a renderer with no material uses.
    static Ref<Material> Plain();

    void Describe(Fields& fields) override;

    // Refs to the copy are good for as long as its owner keeps it.
    std::unique_ptr<Material> Copy() const;
    Look CurrentLook() const;

    Color MainColor() const { return mLook.color; }
    void SetMainColor(Color color) { mLook.color = color; }
    const std::shared_ptr<const Texture>& MainTexture() const { return mTexture; }
    void SetMainTexture(std::shared_ptr<const Texture> texture) { mTexture = std::move(texture); }
    void SetMainTextureScale(Vector2 scale) { mLook.textureScale = scale; }

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    void SetFloat(std::string_view name, float value);

    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeywordEnabled(std::string_view keyword, bool enabled);

private:
    std::vector<std::string> keywords;

    Look mLook;
    std::shared_ptr<const Texture> mTexture;
};

}  // namespace engine
