#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

// A component that works on its object's rectangle. Where content gives the object none, it fills its parent.
class Widget : public Component {
public:
    RectTransform& Rectangle() const {
        if (!mRectangle) mRectangle = &RectTransform::Of(Object());
        return *mRectangle;
    }

    // Where a screen point lies in the object's own space; nothing when the object is collapsed or edge-on.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;

    int Priority() const override { return ENGINE_PRIORITY; }

protected:
    void OnComponentsBuilt() override { Rectangle(); }

private:
    mutable Ref<RectTransform> mRectangle;
};

}  // namespace engine
