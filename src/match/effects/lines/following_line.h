#pragma once

#include "match/effects/lines/line_effect.h"

namespace Zorvan3D {

// A point that a line passes through: an object, moved by an offset in world units.
struct TransformAlongWithOffset {
    engine::Ref<engine::SceneObject> _tfm;
    engine::Vector3 _offset;
};

// A line through several objects, laid once or kept on them as they move.
class Zorvan3D_ContinuousUpdatingPositionsOfLineRenderer : public LineEffect {
public:
    using Anchors = std::vector<TransformAlongWithOffset>;

    // Fewer than two anchors leave the earlier ones in place.
    void SetTransformsToFollow(Anchors anchors, bool isConstantlyUpdated);
    void SetTransformsToFollow(Anchors anchors, engine::Color startColor, engine::Color endColor, float aimSeconds,
                               bool isConstantlyUpdated);
    void SetActiveForLineRenderer(bool isActive) { Line().SetEnabled(isActive); }

private:
    void OnAfterFrame() override;
    void LayPoints();

    Anchors mListTransformToFollows;
    bool mIsConstantlyUpdated = false;
};

}  // namespace Zorvan3D
