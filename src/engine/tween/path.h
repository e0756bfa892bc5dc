#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

// A line through one or more points, measured by its length.
class Path {
public:
    explicit Path(std::vector<Vector3> points);
    // A smooth curve through the same points.
    static Path Curved(const std::vector<Vector3>& points);

    // Stops at both ends.
    Vector3 At(float fractionOfLength) const;

private:
    std::vector<Vector3> mPoints;
    std::vector<float> mDistances;
};

}  // namespace engine
