/*
 * Pops a group's elements in one after another, each growing through a middle scale to its scale
 * at rest. DoScaleAnimation ends any earlier run, measures, hides the elements and starts one
 * routine for each that is active. mUnsettled holds those still on their way with the scale they
 * must end at; the run is complete once the last has left it.
 */
#include "ui/animation/group_pop_in.h"

#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"

namespace Zorvan3D::inline UI {

void GroupPopIn::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _isUsedForOnEnable, _listTransformNeedToAnimations, _countdownDurationsForScaleNextUI,
                  _durationsForBeganScaleUI, _durationsForEndScaleUI, _startScale, _midScale);
}

void GroupPopIn::DoScaleAnimation() {
    if (!Object().IsActiveInHierarchy()) return;
    // This must come before measuring: it puts interrupted elements back to rest, or a halfway
    // scale would be taken for the final one.
    FinishRun();
    mIsCompletedForScaleAnimation = false;

    // Every element's tweens end first, a hidden one's too, so that none is caught halfway when it is measured.
    for (const Element& element : _listTransformNeedToAnimations) {
        if (element) engine::CompleteTweens(element);
    }
    const std::vector<engine::Vector3> scales = ScalesAtRest();
    // Turns count only the elements that take part. With a gap of 0.1 s and the second of three
    // hidden, the third starts at 0.1 s, not 0.2 s.
    int turn = 0;
    for (std::size_t i = 0; i < scales.size(); ++i) {
        const Element element = _listTransformNeedToAnimations[i];
        if (!element || !element->IsActive()) continue;
        mUnsettled.push_back({element, scales[i]});
        HideUntilItsTurn(*element);
        StartRoutine(BeganScaleAnimation({element, scales[i]}, turn++));
    }
}

std::vector<engine::Vector3> GroupPopIn::ScalesAtRest() {
    std::vector<engine::Vector3> scales;
    for (const Element& element : _listTransformNeedToAnimations) {
        // An empty reference still gets a placeholder, which keeps both lists in step by index.
        scales.push_back(element ? element->LocalScale() : engine::Vector3());
    }
    return scales;
}

void GroupPopIn::OnEnable() {
    if (_isUsedForOnEnable) DoScaleAnimation();
}

void GroupPopIn::OnFirstFrame() {
    if (!_isUsedForOnEnable) DoScaleAnimation();
}

engine::Routine GroupPopIn::BeganScaleAnimation(Entry entry, int turn) {
    co_await engine::TimedWait(static_cast<float>(turn) * _countdownDurationsForScaleNextUI, IsRealTime());
    // Also drops entries whose element has gone, so a destroyed one cannot keep the group from
    // completing.
    const auto settle = [this, element = entry.element] {
        std::erase_if(mUnsettled, [&](const Entry& other) { return !other.element || other.element == element; });
        mIsCompletedForScaleAnimation = mUnsettled.empty();
    };
    if (!entry.element) co_return settle();

    Reveal(*entry.element);
    // With a scale at rest of 2, a start of 0.5 and a middle of 1.2, it goes from 1 to 2.4 and
    // back to 2.
    entry.element->SetLocalScale(entry.scale * _startScale);
    engine::Sequence(entry.element)
        .Append(engine::TweenScale(entry.element, entry.scale * _midScale, _durationsForBeganScaleUI))
        .Append(engine::TweenScale(entry.element, entry.scale, _durationsForEndScaleUI))
        .RealTime(IsRealTime())
        .OnComplete(this, settle);
}

// A run cut short counts as complete: a press animation inside that still waits for its pose at rest would otherwise
// wait for ever, and its button would never answer.
void GroupPopIn::FinishRun() {
    if (mUnsettled.empty()) return;
    // Routines stop first, or an element still waiting for its turn would start after being
    // settled here.
    StopAllRoutines();
    // The list is emptied before the loop, so a settle call during it cannot erase entries from
    // under it.
    for (const auto& [element, scale] : std::exchange(mUnsettled, {})) {
        if (!element) continue;
        engine::CompleteTweens(element);
        // An element whose turn had not come has no tween to complete, so its scale is set
        // outright.
        element->SetLocalScale(scale);
        Reveal(*element);
    }
    mIsCompletedForScaleAnimation = true;
}

}  // namespace Zorvan3D::inline UI
