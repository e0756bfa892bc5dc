#pragma once

#include "engine/physics/solid.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
class Rigidbody;

// A shape that queries find and bodies bump into, on its object's layer. It follows its object wherever that goes.
// A trigger is found too, but only reports what enters it.
class Collider : public Component {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, center, isTrigger, friction); }
    int Priority() const override { return ENGINE_PRIORITY; }

    Vector3 Center() const { return center; }
    void SetCenter(const Vector3& value) { Change(center, value); }
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { Change(isTrigger, value); }
    // Two that touch rub with the geometric mean of theirs.
    float Friction() const { return friction; }
    void SetFriction(float value) { Change(friction, value); }

    // Where it is now, enabled or not.
    Solid WorldSolid() const;
    Bounds WorldBounds() const { return WorldSolid().Enclosure(); }

protected:
    // The core and the radius at a scale, which is never negative.
    virtual Solid Scaled(const Vector3& scale) const = 0;

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) OnMoved();
    }

private:
    friend class PhysicsSystem;
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override { FindCarrier(); }
    void OnLayerChanged() override { OnMoved(); }
    void FindCarrier();

    Vector3 center;
    bool isTrigger = false;
    float friction = 0.6f;

    Body* mBody = nullptr;  // while it runs
    Ref<Rigidbody> mCarrier;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vector3 Size() const { return size; }
    void SetSize(const Vector3& value) { Change(size, value); }

private:
    Solid Scaled(const Vector3& scale) const override;

    Vector3 size = ONE;
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }

private:
    Solid Scaled(const Vector3& scale) const override;

    float radius = 0.5f;
};

ENGINE_ENUM(CapsuleAxis, X, Y, Z);

// Its height includes its round ends.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    float Height() const { return height; }

private:
    Solid Scaled(const Vector3& scale) const override;

    float radius = 0.5f;
    float height = 2.f;
    CapsuleAxis axis = CapsuleAxis::Y;
};

}  // namespace engine
