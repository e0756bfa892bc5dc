#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene.h"

namespace Zorvan3D::inline Utils {

// Copies of one template, each listed by its component. A copy is free while its object is inactive, so it returns to
// its pool by deactivating itself.
template <class T>
using Pool = std::vector<engine::Ref<T>>;

// Filling pools and handing their copies out. Every template handed in is a needed field, so an empty one fails the
// run; without a parent where one is named, nothing is made, and a copy that lacks the component is never listed.
class Zorvan3D_ObjectPooling {
    using Object = engine::Ref<engine::SceneObject>;

public:
    // Adds one copy.
    template <class T>
    static engine::Ref<T> Init(Object original, Pool<T>& pool, bool isActive = false) {
        return Add(original, nullptr, pool, isActive);
    }

    template <class T>
    static engine::Ref<T> InitAschildOfParent(Object original, Object parent, Pool<T>& pool, bool isActive = false) {
        return parent ? Add(original, parent, pool, isActive) : nullptr;
    }

    // Adds several. Only active ones are moved to the position.
    template <class T>
    static void Init(Object original, int amount, Pool<T>& pool, engine::Vector3 position = {}, bool isActive = false) {
        Fill(original, nullptr, amount, pool, position, isActive);
    }

    template <class T>
    static void InitAschildOfParent(Object original, Object parent, int amount, Pool<T>& pool,
                                    engine::Vector3 position = {}, bool isActive = false) {
        if (parent) Fill(original, parent, amount, pool, position, isActive);
    }

    // Activates the first free copy, or else adds one while the pool is below its maximum. The caller places it.
    template <class T>
    static engine::Ref<T> GetObjectToSpawn(Object original, Pool<T>& pool, int maximum) {
        if (const auto copy = Reuse(pool)) return copy;
        return std::ssize(pool) < maximum ? Init(original, pool, true) : nullptr;
    }

    template <class T>
    static engine::Ref<T> GetObjectToSpawn(Object original, Object parent, Pool<T>& pool, int maximum) {
        if (const auto copy = Reuse(pool)) return copy;
        return std::ssize(pool) < maximum ? InitAschildOfParent(original, parent, pool, true) : nullptr;
    }

private:
    // An active copy goes to the position, if one is given, whether or not it is listed.
    template <class T>
    static engine::Ref<T> Add(Object original, Object parent, Pool<T>& pool, bool isActive,
                              std::optional<engine::Vector3> position = {}) {
        const Object copy = engine::Instantiate(original, {parent});
        copy->SetActive(isActive);
        if (isActive && position) copy->SetPosition(*position);
        const engine::Ref<T> component = copy->template GetComponent<T>();
        if (component) pool.push_back(component);
        return component;
    }

    template <class T>
    static void Fill(Object original, Object parent, int amount, Pool<T>& pool, engine::Vector3 position,
                     bool isActive) {
        for (int i = 0; i < amount; ++i) Add(original, parent, pool, isActive, position);
    }

    template <class T>
    static engine::Ref<T> Reuse(const Pool<T>& pool) {
        // By value: what is activated may add to this very pool.
        for (engine::Ref<T> copy : pool) {
            if (!copy || copy->Object().IsActive()) continue;
            copy->Object().SetActive(true);
            return copy;
        }
        return nullptr;
    }
};

}  // namespace Zorvan3D::inline Utils
