#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/content/class_info.h"
#include "engine/scene/layer.h"

namespace engine {

class Component;
class CopyMap;

// Whether a look-up also searches inactive objects.
enum class Inactive { Skip, Include };

// A named place in the scene's tree, with a pose, that owns its components and its children. The top of each tree is
// a stage, which stands for a whole scene, or for the templates, and is nobody's Parent().
//
// Include component.h rather than this: the look-ups are defined there.
class SceneObject final : public Tracked {
public:
    // Dormant: nothing on it gets a callback until a World takes it over.
    static std::unique_ptr<SceneObject> NewStage(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    // "Hud/Pause"
    std::string Path() const;
    std::string Whereabouts() const override { return Path(); }

    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return mTag == tag; }
    Layer GetLayer() const { return mLayer; }
    void SetLayer(Layer layer);
    void SetLayerWithChildren(Layer layer);
    // This object, and those below it that are active under it: an inactive one keeps its layer, and so does all that
    // is under it.
    void SetLayerOnActiveDescendants(Layer layer);

    // Its own flag, whatever its ancestors' are.
    bool IsActive() const { return mIsActive; }
    bool IsActiveInHierarchy() const { return mIsActiveInHierarchy; }
    // OnCreate, OnEnable and OnDisable run inside this call. Deactivating ends the routines of everything below.
    void SetActive(bool isActive);

    // Takes effect at the end of the frame, though frame callbacks stop at once.
    void Destroy();
    // In seconds of game time, whether or not the object stays active.
    void DestroyAfter(float seconds);
    // It or an ancestor is to be destroyed at the end of this frame.
    bool IsDoomed() const { return mIsDoomedInHierarchy; }
    // Makes it a root that scene loads leave alone, with its children and their routines.
    void KeepAcrossScenes();

    // Hierarchy

    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root();
    // Keeps the world pose. With no parent it becomes a root of the scene.
    void SetParent(Ref<SceneObject> parent);
    // Keeps the local pose instead.
    void AttachTo(Ref<SceneObject> parent);
    bool IsInside(const SceneObject& ancestorOrSelf) const;

    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Ref<SceneObject> Child(int index) const;
    std::vector<Ref<SceneObject>> Children() const;
    // By a path from here, in which "." and ".." work as they do for files.
    Ref<SceneObject> FindChild(std::string_view path);
    Ref<SceneObject> AddChild(std::string name);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Pose

    const Vector3& LocalPosition() const { return mLocalPosition; }
    const Quaternion& LocalRotation() const { return mLocalRotation; }
    const Vector3& LocalScale() const { return mLocalScale; }
    Vector3 LocalEulerAngles() const;
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const { return WorldMatrix()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const;
    // The product of the scales above it, which is exact unless a stretched ancestor is turned against it.
    Vector3 WorldScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void SetForward(const Vector3& direction);
    void Move(const Vector3& worldOffset);
    // About its own axes.
    void Rotate(const Vector3& degrees);
    // About the world's axes, through its own position: z, then x, then y, as Euler angles go.
    void RotateInWorld(const Vector3& degrees);

    const Matrix& WorldMatrix() const {
        if (mIsPoseStale) RefreshPose();
        return mWorldMatrix;
    }
    Vector3 ToWorldPoint(const Vector3& localPoint) const;
    // An axis that is scaled to zero gives 0.
    Vector3 ToLocalPoint(const Vector3& worldPoint) const;
    Vector3 ToWorldDirection(const Vector3& localDirection) const;
    Vector3 ToLocalDirection(const Vector3& worldDirection) const;

    // Components. T is a class, which matches its subclasses, or an interface. Searches go in hierarchy order, and
    // always include this object itself.

    // On an active object the component is created inside this call.
    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const;

private:
    friend class Component;
    friend class Content;
    friend class ObjectBuilder;
    friend class World;
    friend struct Placement;

    SceneObject(std::string name, SceneObject* parent);

    bool IsStage() const { return !mParent; }
    const SceneObject& Stage() const;
    SceneObject& HolderFor(Ref<SceneObject> parent);
    void MoveUnder(SceneObject& holder, bool keepsWorldPose);
    std::unique_ptr<SceneObject> Detach();

    Component& Attach(ClassInfo& info);
    Component& AddAndCreate(ClassInfo& info);
    SceneObject& CopyUnder(SceneObject& holder) const;
    std::unique_ptr<SceneObject> CopyTree(SceneObject& holder, CopyMap& copies) const;
    void CollectComponents(std::vector<Component*>& components) const;

    void RefreshActivity();
    void SpreadActivity(bool isActive, std::vector<Component*>& affected);
    void RefreshDoom();
    void MarkPoseStale();
    void RefreshPose() const;

    // Calls `visit` with each T at or below this object, until it returns true.
    template <class T, class Visit>
    bool VisitTree(Inactive inactive, Visit visit) const;
    template <class T, class Visit>
    bool VisitOwn(Visit visit) const;

    std::string mName;
    std::string mTag;
    Layer mLayer;
    SceneObject* mParent;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<std::unique_ptr<SceneObject>> mChildren;

    Vector3 mLocalPosition{0.f};
    Quaternion mLocalRotation;
    Vector3 mLocalScale{1.f};
    mutable Matrix mWorldMatrix;
    mutable Quaternion mWorldRotation;
    mutable bool mIsPoseStale = true;  // if so, then so is every pose below

    bool mIsActive = true;
    bool mIsActiveInHierarchy = false;
    bool mIsDoomed = false;
    bool mIsDoomedInHierarchy = false;
    bool mIsWatched = false;
};

}  // namespace engine
