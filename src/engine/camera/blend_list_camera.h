#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

// A sequence of virtual cameras, played in game time from when a rig first looks through it. It stays on the last.
class BlendListCamera : public Viewpoint {
public:
    struct Entry {
        void Describe(Fields& fields) { ENGINE_FIELDS(fields, camera, blend, hold); }

        Ref<VirtualCamera> camera;
        float blend = 0.f;  // seconds of travel from the camera before
        float hold = 0.f;   // seconds on this camera after that
    };

    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, entries); }
    void Check(const Report& report) const override;

    const std::vector<Entry>& Entries() const { return entries; }

    Shot Advance(float seconds) override;

private:
    std::vector<Entry> entries;

    std::size_t mCurrent = 0;
    float mTimeInEntry = 0.f;
};

}  // namespace engine
