#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// What the two scale animations share: the active elements of a list appear one after another, each growing past its
// size and settling back. A run that is cut short leaves every element in full view.
class GroupPopIn : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void DoScaleAnimation();

    // True from when the last element has settled until the next run. A run of no elements never completes.
    bool IsCompletedForScaleAnimation() const { return mIsCompletedForScaleAnimation; }

protected:
    using Element = engine::Ref<engine::SceneObject>;

    struct Shape {
        float growSeconds;
        float settleSeconds;
        float startScale;
        float midScale;
    };

    explicit GroupPopIn(const Shape& shape)
        : _durationsForBeganScaleUI(shape.growSeconds),
          _durationsForEndScaleUI(shape.settleSeconds),
          _startScale(shape.startScale),
          _midScale(shape.midScale) {}

    virtual bool IsRealTime() const = 0;
    // The scale of each element of the list, at which this run leaves it.
    virtual std::vector<engine::Vector3> ScalesAtRest();
    virtual void HideUntilItsTurn(engine::SceneObject& element) = 0;
    virtual void Reveal(engine::SceneObject&) {}

private:
    struct Entry {
        Element element;
        engine::Vector3 scale;
    };

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override { FinishRun(); }

    engine::Routine BeganScaleAnimation(Entry entry, int turn);
    void FinishRun();

    bool _isUsedForOnEnable = false;  // at each activation, not only at the first frame
    std::vector<Element> _listTransformNeedToAnimations;
    float _countdownDurationsForScaleNextUI = 0.06f;
    float _durationsForBeganScaleUI;
    float _durationsForEndScaleUI;
    float _startScale;  // these two are multiples of the element's own scale
    float _midScale;

    std::vector<Entry> mUnsettled;
    bool mIsCompletedForScaleAnimation = false;
};

}  // namespace Zorvan3D::inline UI
