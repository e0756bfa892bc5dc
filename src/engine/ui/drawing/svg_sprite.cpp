/*
 * Holds one parsed drawing and answers PictureAt from the shared atlas, rasterising through the
 * picture cache when the atlas lacks the rung.
 */
#include "engine/base/failure.h"
#include "engine/render/picture_cache.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/svg.h"
#include "engine/ui/sprite.h"

namespace engine {

// A sprite read from an SVG file, and rasterised into the atlas for each size at which it is shown.
class SvgSprite : public Sprite {
public:
    void ReadText(std::string text, const Report& report) override {
        try {
            mDrawing.emplace(std::move(text));
        } catch (const Failure& failure) {
            report.Error(failure.what());
        }
    }

    void OnLoaded(const Report& report) override {
        report.Require(mDrawing.has_value(), "a sprite is an SVG file, or names its 'class'");
    }

    // Dereferenced unchecked, here and below: a sprite whose text failed to parse has no drawing
    // to ask.
    Vector2 Size() const override { return mDrawing->Size(); }
    Insets Border() const override { return mDrawing->Border(); }

    Picture PictureAt(float pixelsPerUnit) const override {
        const RasterScale scale(pixelsPerUnit * mDrawing->Detail(), std::max(Size().x, Size().y));
        const Atlas::Key key{.source = mSource, .rung = scale.Rung()};
        // While the atlas takes promises this runs later, perhaps on another thread, so the sprite
        // must stay alive and unchanged until then. It draws at the rung's scale, not the one
        // asked for, since the whole rung shares the picture.
        return Atlas::Shared().FindOrDraw(key, [this, scale] {
            const float pixelsPerUnit = scale.PixelsPerUnit();
            return PictureCache::Find(mDrawing->PictureKey(pixelsPerUnit),
                                      [&] { return mDrawing->Rasterise(pixelsPerUnit); });
        });
    }

private:
    std::optional<Svg> mDrawing;
    std::uint32_t mSource = Atlas::NewSource();
};

ENGINE_REGISTER_FOLDER(SvgSprite);

}  // namespace engine
