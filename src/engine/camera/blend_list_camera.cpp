/*
 * Finds the current entry from the time played and mixes its camera's shot with the one before
 * while the blend lasts.
 */
#include "engine/camera/blend_list_camera.h"

namespace engine {

ENGINE_REGISTER(BlendListCamera);

void BlendListCamera::Check(const Report& report) const {
    report.Require(!entries.empty(), "a blend list needs an entry");
    for (const Entry& entry : entries) report.Require(static_cast<bool>(entry.camera), "an entry needs a camera");
}

Shot BlendListCamera::Advance(float seconds) {
    mTimeInEntry += seconds;
    for (; mCurrent + 1 < entries.size(); ++mCurrent) {
        const float length = entries[mCurrent].blend + entries[mCurrent].hold;
        if (mTimeInEntry < length) break;
        // The excess carries over: with a length of 2, a time of 2.5 starts the next entry at 0.5.
        mTimeInEntry -= length;
    }

    const Entry& entry = entries[mCurrent];
    const Shot to = entry.camera->Advance(seconds);
    // A blend of 0 returns here, before the division by it.
    if (mCurrent == 0 || mTimeInEntry >= entry.blend) return to;

    // The camera being left keeps moving.
    const Shot from = entries[mCurrent - 1].camera->Advance(seconds);
    const float weight = SmoothStep(0.f, 1.f, mTimeInEntry / entry.blend);
    return {Lerp(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
            Lerp(from.fieldOfView, to.fieldOfView, weight)};
}

}  // namespace engine
