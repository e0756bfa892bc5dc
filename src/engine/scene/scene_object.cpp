/*
 * Builds scene objects, spreads their active and doomed states down the tree, and copies subtrees.
 * Each state has an own flag and a cached one that includes the ancestors; a change sets the own
 * flag, and the refresh goes down only if the cached one changes. Copying goes through CopyTree
 * for the structure and CopyUnder for the field values, and stays without activation until the
 * caller refreshes activity.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(std::string name, SceneObject* parent) : mName(std::move(name)), mParent(parent) {}

SceneObject::~SceneObject() = default;

std::unique_ptr<SceneObject> SceneObject::NewStage(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), nullptr));
}

std::string SceneObject::Path() const {
    // A root has no Parent(), so the stage's name never starts the path of an object below it.
    return Parent() ? mParent->Path() + "/" + mName : mName;
}

void SceneObject::SetLayer(Layer layer) {
    mLayer = layer;
    for (const auto& component : mComponents) component->OnLayerChanged();
}

void SceneObject::SetLayerWithChildren(Layer layer) {
    SetLayer(layer);
    for (const auto& child : mChildren) child->SetLayerWithChildren(layer);
}

void SceneObject::SetLayerOnActiveDescendants(Layer layer) {
    SetLayer(layer);
    for (const auto& child : mChildren) {
        if (child->mIsActive) child->SetLayerOnActiveDescendants(layer);
    }
}

void SceneObject::SetActive(bool isActive) {
    mIsActive = isActive;
    // A stage only records the flag, since RefreshActivity counts every stage as active and would
    // wake a dormant one.
    if (!IsStage()) RefreshActivity();
}

// A stage is asked only by the world, when it goes live.
void SceneObject::RefreshActivity() {
    const bool isActive = IsStage() || (mIsActive && mParent->mIsActiveInHierarchy);
    if (isActive == mIsActiveInHierarchy) return;
    // The whole subtree gets its new flags before the first Reconcile, so no callback sees it half
    // switched. The stable sort keeps hierarchy order among equals: priorities 0, 5, 0 run as
    // first, third, second.
    std::vector<Component*> affected;
    SpreadActivity(isActive, affected);
    if (!std::ranges::is_sorted(affected, {}, &Component::Priority)) {
        std::ranges::stable_sort(affected, {}, &Component::Priority);
    }
    for (Component* component : affected) component->Reconcile();
}

void SceneObject::SpreadActivity(bool isActive, std::vector<Component*>& affected) {
    mIsActiveInHierarchy = isActive;
    for (const auto& component : mComponents) {
        if (!isActive) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : mChildren) {
        // A child whose own flag is off is inactive before and after, so its subtree has nothing
        // to change.
        if (child->mIsActive) child->SpreadActivity(isActive, affected);
    }
}

void SceneObject::Destroy() {
    if (mIsDoomed) return;
    if (IsStage() || !Stage().mIsActiveInHierarchy) Fail(Path() + " is a template or a scene, and cannot be destroyed");
    mIsDoomed = true;
    RefreshDoom();
    World::Current().Doom(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    World::Current().DoomAfter(*this, seconds);
}

// Doom can also be lifted: a child moved out from under a doomed parent is cleared here, unless
// Destroy was called on the child itself. If the cached flag does not change, the children already
// agree with it.
void SceneObject::RefreshDoom() {
    const bool isDoomed = mIsDoomed || (mParent && mParent->mIsDoomedInHierarchy);
    if (std::exchange(mIsDoomedInHierarchy, isDoomed) == isDoomed) return;
    for (const auto& child : mChildren) child->RefreshDoom();
}

Component& SceneObject::Attach(ClassInfo& info) {
    // The cast is unchecked, so the class info must create a Component. Ownership passes to
    // mComponents.
    Component& component = *mComponents.emplace_back(static_cast<Component*>(info.create().release()));
    component.mObject = this;
    component.mClass = &info;
    return component;
}

// Attach alone runs no callbacks, as CopyTree needs; here the component is reconciled at once with
// the object's state.
Component& SceneObject::AddAndCreate(ClassInfo& info) {
    Component& component = Attach(info);
    component.Reconcile();
    return component;
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : mComponents) components.push_back(component.get());
    for (const auto& child : mChildren) child->CollectComponents(components);
}

// The copy is complete but still dormant: the caller places it, then refreshes its activity.
SceneObject& SceneObject::CopyUnder(SceneObject& holder) const {
    CopyMap copies;
    // Collected before the copy is attached, since the holder may lie inside this object and the
    // copy's components would then be listed as originals.
    std::vector<Component*> originals;
    CollectComponents(originals);
    SceneObject& copy = *holder.mChildren.emplace_back(CopyTree(holder, copies));
    copy.RefreshDoom();

    std::vector<Component*> components;
    copy.CollectComponents(components);
    // Both lists are in the same order, own components before children, so equal indexes pair a
    // copy with its original. Remap follows Assign, which would otherwise write the original's
    // references over the remapped ones.
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Fields fields = Fields::Of(*components[i]);
        fields.Assign(Fields::Of(*originals[i]));
        fields.Remap(copies);
    }
    // A separate loop, so that each OnCopy finds the fields of all the copied components filled
    // in.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnCopy(*originals[i], copies);
    return copy;
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(SceneObject& holder, CopyMap& copies) const {
    // The new object starts inactive in the hierarchy and not doomed. A doomed original's own doom
    // is not copied, so the copy is doomed only if its holder is.
    std::unique_ptr<SceneObject> copy(new SceneObject(mName, &holder));
    copies.Add(*this, *copy);
    copy->mTag = mTag;
    copy->mLayer = mLayer;
    copy->mIsActive = mIsActive;
    copy->mLocalPosition = mLocalPosition;
    copy->mLocalRotation = mLocalRotation;
    copy->mLocalScale = mLocalScale;
    for (const auto& original : mComponents) {
        Component& component = copy->Attach(*original->mClass);
        component.mIsEnabled = original->mIsEnabled;
        copies.Add(*original, component);
    }
    for (const auto& child : mChildren) copy->mChildren.push_back(child->CopyTree(*copy, copies));
    return copy;
}

}  // namespace engine
