#include "engine/render/model.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/sprite.h"

namespace engine {

// A model's icon as a sprite, drawn into the atlas for each size at which it is shown. Any sprite field takes
// `{class: ModelSprite, model: weapons/pistol}`.
class ModelSprite : public Sprite {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, model); }
    void Check(const Report& report) const override { report.Require(model.Get(), "a ModelSprite needs a model"); }

    Vector2 Size() const override { return Vector2(SIDE); }

    Picture PictureAt(float pixelsPerUnit) const override {
        const RasterScale scale(pixelsPerUnit, SIDE);
        const Atlas::Key key{.source = mSource, .rung = scale.Rung()};
        if (const Atlas::Entry* known = Atlas::Shared().Find(key)) return known->picture;
        return Atlas::Shared().FindOrDraw(key, model->IconDrawing(CeilToInt(SIDE * scale.PixelsPerUnit())));
    }

private:
    static constexpr float SIDE = 192.f;  // canvas units

    Ref<Model> model;
    std::uint32_t mSource = Atlas::NewSource();
};

ENGINE_REGISTER(ModelSprite);

}  // namespace engine
