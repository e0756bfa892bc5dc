/*
 * Searches an object, its descendants or its ancestors for components of a class. The searches all
 * come down to VisitOwn, which hands each match to a visitor and stops once that returns true.
 * Finding one match therefore returns true, and collecting them returns false.
 */
#pragma once

// The templates of SceneObject that need Component complete; component.h includes this.

#include "engine/scene/component.h"

namespace engine {

template <class T, class Visit>
bool SceneObject::VisitOwn(Visit visit) const {
    for (const auto& component : mComponents) {
        if (T* match = Cast<T>(*component); match && visit(Ref<T>(match, *component))) return true;
    }
    return false;
}

template <class T, class Visit>
bool SceneObject::VisitTree(Inactive inactive, Visit visit) const {
    // The object itself is searched even when inactive; `inactive` applies to what lies below it.
    if (VisitOwn<T>(visit)) return true;
    for (const auto& child : mChildren) {
        // An inactive child is skipped with its whole subtree, including descendants whose own
        // flag is set.
        if ((child->mIsActive || inactive == Inactive::Include) && child->VisitTree<T>(inactive, visit)) return true;
    }
    return false;
}

template <class T>
Ref<T> SceneObject::AddComponent() {
    return static_cast<T*>(&AddAndCreate(ClassOf<T>()));
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    Ref<T> found;
    VisitOwn<T>([&](Ref<T> match) { return found = match, true; });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> found;
    VisitOwn<T>([&](Ref<T> match) { return found.push_back(match), false; });
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Inactive inactive) const {
    Ref<T> found;
    VisitTree<T>(inactive, [&](Ref<T> match) { return found = match, true; });
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    VisitTree<T>(inactive, [&](Ref<T> match) { return found.push_back(match), false; });
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(Inactive inactive) const {
    Ref<T> found = GetComponent<T>();
    for (const SceneObject* above = mParent; above && !found; above = above->mParent) {
        // Asks for the state in the hierarchy, as an ancestor may be active itself yet lie under
        // an inactive one. The walk goes on past those it skips.
        if (above->mIsActiveInHierarchy || inactive == Inactive::Include) found = above->GetComponent<T>();
    }
    return found;
}

}  // namespace engine
