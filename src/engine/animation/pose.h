#pragma once

#include "engine/animation/channels.h"

namespace engine {

// Everything that one animator drives, with the values that it had at rest. Whatever any of the animator's clips
// moves is written at every showing, at rest when the playing clip has no keys for it, which is what undoes the
// bone writes of the frame before.
class Pose {
public:
    // Takes on whatever `clip` drives below `root`. What is not there is passed over.
    void Bind(SceneObject& root, const AnimationClip& clip);
    // Shows `clip` from now on, fading from what was shown last.
    void Follow(const AnimationClip& clip);
    // `weight` is how far the fade has come. Nothing moves or turns `heldStill`, when one is given.
    void Show(float progress, float weight, const SceneObject* heldStill = nullptr);
    void Remap(const CopyMap& copies);

private:
    // What a showing reads comes first.
    struct Slot {
        Slot(Channel channel, Ref<Tracked> target, const Vector4& rest);
        const Vector4& Over(const Vector4& value);

        Channel channel;
        Ref<Tracked> target;
        const Track* track = nullptr;
        // The last keyed value and the pose that it stands for.
        Vector4 keyed;
        Vector4 posed;
        Vector4 shown;
        Vector4 rest;
        Vector4 fadingFrom;
    };

    bool Plays(std::size_t slot, const AnimationClip::Curve& curve) const {
        return mSlots[slot].channel == curve.channel && mNames[slot] == curve.target;
    }

    std::vector<Slot> mSlots;
    std::vector<std::string> mNames;  // of each slot's target
};

}  // namespace engine
