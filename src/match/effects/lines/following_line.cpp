/*
 * Lays one point of the line on each anchor, in the order of the list, when the anchors are set
 * and, if asked, again after every frame. The longer overload also starts the change of colour for
 * an aim.
 */
#include "match/effects/lines/following_line.h"

#include "core/utils/lookup.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_ContinuousUpdatingPositionsOfLineRenderer);

void Zorvan3D_ContinuousUpdatingPositionsOfLineRenderer::SetTransformsToFollow(Anchors anchors,
                                                                               bool isConstantlyUpdated) {
    if (anchors.size() > 1) {
        // The count is set before the points are laid by index, and read before the list is moved
        // from.
        Line().SetPointCount(Count(anchors));
        mListTransformToFollows = std::move(anchors);
    }
    mIsConstantlyUpdated = isConstantlyUpdated;
    // Laid even when the new anchors were refused, on the earlier ones.
    LayPoints();
}

void Zorvan3D_ContinuousUpdatingPositionsOfLineRenderer::SetTransformsToFollow(Anchors anchors,
                                                                               engine::Color startColor,
                                                                               engine::Color endColor, float aimSeconds,
                                                                               bool isConstantlyUpdated) {
    StartRoutine(ChangeColorOfAimLine(startColor, endColor, aimSeconds, nullptr));
    SetTransformsToFollow(std::move(anchors), isConstantlyUpdated);
}

void Zorvan3D_ContinuousUpdatingPositionsOfLineRenderer::OnAfterFrame() {
    if (mIsConstantlyUpdated) LayPoints();
}

void Zorvan3D_ContinuousUpdatingPositionsOfLineRenderer::LayPoints() {
    for (int i = 0; i < Count(mListTransformToFollows); ++i) {
        const auto& [object, offset] = mListTransformToFollows[i];
        // An anchor whose object is gone keeps its index, so its point stays where it was last
        // laid.
        if (object) Line().SetPoint(i, object->Position() + offset);
    }
}

}  // namespace Zorvan3D
