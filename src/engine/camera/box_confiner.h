#pragma once

#include "engine/scene/component.h"

namespace engine {

// A box along the world's axes that holds the point which the virtual cameras on and below its object look at, so
// that the view stops short of the edge of the world. Height is not confined.
class BoxConfiner : public Component {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, center, size); }

    const Vector3& Center() const { return center; }  // from its object's position
    void SetCenter(const Vector3& newCenter) { center = newCenter; }
    const Vector3& Size() const { return size; }
    void SetSize(const Vector3& newSize) { size = newSize; }

    Vector3 Confine(const Vector3& point) const;

private:
    Vector3 center;
    Vector3 size{100.f};
};

}  // namespace engine
