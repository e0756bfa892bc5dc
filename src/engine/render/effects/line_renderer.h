#pragma once

#include "engine/render/effects/ribbon.h"

namespace engine {

// A ribbon through a list of points, which are in the world unless it is `local`.
class LineRenderer : public Ribbon {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vector3>& Points() const { return points; }
    void SetPoints(std::vector<Vector3> newPoints) { points = std::move(newPoints); }
    int PointCount() const { return static_cast<int>(points.size()); }
    // Further points start at the origin.
    void SetPointCount(int count) { points.resize(static_cast<std::size_t>(std::max(count, 0))); }
    void SetPoint(int index, const Vector3& point) { points.at(static_cast<std::size_t>(index)) = point; }
    void SetLocal(bool isLocal) { local = isLocal; }

    void Draw(DrawList& list) const override;

private:
    std::vector<Vector3> points;
    bool local = false;
};

}  // namespace engine
