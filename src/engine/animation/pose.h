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
    struct Slot {
        bool Plays(const AnimationClip::Curve& curve) const { return channel == curve.channel && name == curve.target; }

        Channel channel;
        Ref<Tracked> target;
        const Track* track = nullptr;
        Vector4 rest;
        Vector4 shown;
        Vector4 fadingFrom;
        std::string name;
    };

    std::vector<Slot> mSlots;
};

}  // namespace engine
