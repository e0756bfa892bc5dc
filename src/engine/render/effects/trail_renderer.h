#pragma once

#include "engine/render/effects/ribbon.h"

namespace engine {

// A ribbon that starts at its object and runs back through where that has been in the last `time` seconds.
class TrailRenderer : public Ribbon {
public:
    void Describe(Fields& fields) override;

    // Call it on a jump to another place, or a streak joins the two.
    void Clear();
    // The newest first.
    std::span<const Vector3> Points() const { return mPoints; }

    void Tick();
    void Draw(DrawList& list) const override { DrawThrough(list, mPoints); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Extend(const Vector3& position, float now);
    void DropOlderThan(float moment);

    float time = 0.2f;
    float spacing = 6.f;  // world units between the points that it keeps

    std::vector<Vector3> mPoints;
    std::vector<float> mTimes;  // when it was at each point
};

}  // namespace engine
