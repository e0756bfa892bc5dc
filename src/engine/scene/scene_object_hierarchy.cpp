/*
 * Navigates the tree and changes its shape. A parent owns its children through unique pointers,
 * and each child points back with a plain mParent, so the two must be changed together. SetParent,
 * AttachTo and KeepAcrossScenes all pass through MoveUnder, which relinks the object first and
 * then brings its pose, doom and activity up to date.
 */
#include <algorithm>

#include "engine/base/failure.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

Ref<SceneObject> SceneObject::Parent() const {
    return mParent && !mParent->IsStage() ? mParent : nullptr;
}

Ref<SceneObject> SceneObject::Root() {
    return Parent() ? mParent->Root() : this;
}

const SceneObject& SceneObject::Stage() const {
    return IsStage() ? *this : mParent->Stage();
}

bool SceneObject::IsInside(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (mParent && mParent->IsInside(ancestorOrSelf));
}

void SceneObject::SetParent(Ref<SceneObject> parent) {
    MoveUnder(HolderFor(parent), true);
}

void SceneObject::AttachTo(Ref<SceneObject> parent) {
    MoveUnder(HolderFor(parent), false);
}

void SceneObject::KeepAcrossScenes() {
    MoveUnder(World::Current().KeptStage(), true);
}

// A kept object that is made a root stays kept.
SceneObject& SceneObject::HolderFor(Ref<SceneObject> parent) {
    return parent ? *parent : const_cast<SceneObject&>(Stage());
}

void SceneObject::MoveUnder(SceneObject& holder, bool keepsWorldPose) {
    // Under the same parent nothing happens: the sibling order stays and no callback runs.
    if (&holder == mParent) return;
    if (holder.IsInside(*this)) Fail(Path() + " cannot be put inside itself");
    // The world pose is read while mParent is still the old parent, as it can't be worked out
    // after the move.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    holder.mChildren.push_back(Detach());
    mParent = &holder;
    MarkPoseStale();
    if (keepsWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 holderScale = holder.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a holder scaled by 2 gives a local 3. Where the holder's
            // scale is 0, the old local scale stays, as there is nothing to divide by.
            if (holderScale[axis] != 0.f) mLocalScale[axis] = scale[axis] / holderScale[axis];
        }
    }
    // Goes by index and rereads the size, so a callback may add components to this object.
    for (std::size_t i = 0; i < mComponents.size(); ++i) mComponents[i]->OnParentChanged();
    RefreshDoom();
    // Last, so that callbacks set off by a change of activity see the new parent, pose and doom.
    RefreshActivity();
}

// Leaves mParent as it was: SetSiblingIndex puts the object back there, and MoveUnder replaces it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    mParent->mChildren.erase(place);
    return self;
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? mChildren[index].get() : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : mChildren) children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Ref<SceneObject> next = name == "." ? this : name == ".." ? Parent() : nullptr;
    for (auto child = mChildren.begin(); !next && child != mChildren.end(); ++child) {
        if ((*child)->mName == name) next = child->get();
    }
    // Only the first child of a matching name is followed. With two children named A, "A/B" is not
    // found if B is under the second.
    return next && slash != std::string_view::npos ? next->FindChild(path.substr(slash + 1)) : next;
}

Ref<SceneObject> SceneObject::AddChild(std::string name) {
    SceneObject& child = *mChildren.emplace_back(new SceneObject(std::move(name), this));
    child.mLayer = mLayer;
    // The flags are copied directly, since a new child has no components to reconcile.
    child.mIsActiveInHierarchy = mIsActiveInHierarchy;
    child.mIsDoomedInHierarchy = mIsDoomedInHierarchy;
    return &child;
}

int SceneObject::SiblingIndex() const {
    if (IsStage()) return 0;
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = mParent->mChildren;
    // The count no longer includes this object. Moving A in A, B, C to 2 gives B, C, A, and so
    // does any larger index, including the 3 that SetAsLastSibling passes.
    siblings.insert(siblings.begin() + std::clamp(index, 0, mParent->ChildCount()), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(mParent->ChildCount());
}

}  // namespace engine
