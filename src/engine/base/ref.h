#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

// The base of everything that a Ref can point at: objects, components and assets. Each takes a slot in one table,
// and the slot's generation moves on when its holder dies, which is how old handles find out.
class Tracked {
public:
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle OwnHandle() const { return mHandle; }
    static bool IsAlive(Handle handle) { return sSlots[handle.slot].generation == handle.generation; }
    static Tracked& Behind(Handle liveHandle) { return *sSlots[liveHandle.slot].holder; }

    // How a failure in this one's code is placed for the reader of the log.
    virtual std::string Whereabouts() const { return {}; }

private:
    struct Slot {
        Tracked* holder;
        std::uint32_t generation;
    };

    static constinit inline std::vector<Slot> sSlots;
    Handle mHandle;
};

// The name of a class as it is written in the code, without its namespace.
std::string NameOfType(const std::type_info& type);

[[noreturn]] void FailOnEmptyRef(const std::type_info& pointerType);

// A handle that tests false once its target is destroyed. It is as cheap to copy as a pointer, may be declared for a
// class that is only forward-declared, and fails the run, with the caller's path, when it is followed while empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> Target>
    requires std::convertible_to<Target*, T*> Ref(Target* target)
        : mTarget(target), mHandle(target ? target->OwnHandle() : Tracked::Handle{}) {}

    template <class Other>
    requires std::convertible_to<Other*, T*> Ref(const Ref<Other>& other)
        : mTarget(other.Get()), mHandle(other.mHandle) {}

    // An interface that `holder` implements.
    Ref(T* facet, const Tracked& holder) : mTarget(facet), mHandle(holder.OwnHandle()) {}

    explicit operator bool() const { return mTarget && Tracked::IsAlive(mHandle); }
    T* Get() const { return *this ? mTarget : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) [[unlikely]]
            FailOnEmptyRef(typeid(T*));
        return mTarget;
    }

    // The same target as another class or interface; empty when it is not one.
    template <class Other>
    Ref<Other> As() const {
        Tracked* holder = Holder();
        return holder ? Ref<Other>(dynamic_cast<Other*>(holder), *holder) : nullptr;
    }

    Tracked* Holder() const { return *this ? &Tracked::Behind(mHandle) : nullptr; }

    // Asks for the target's memory ahead of a walk through many, without following the handle, which would wait.
    void Prefetch() const { __builtin_prefetch(mTarget); }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <class>
    friend class Ref;

    T* mTarget = nullptr;
    Tracked::Handle mHandle;
};

template <std::derived_from<Tracked> T>
Ref(T*) -> Ref<T>;

}  // namespace engine
