#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeinfo>

#include "engine/base/ref.h"

// Makes a concrete component or asset class known to content by its name. It stands once, in the class's source.
#define ENGINE_REGISTER(Class) \
    [[maybe_unused]] static const bool IS_REGISTERED_##Class = ::engine::Register<Class>(false)

// The same for the asset class that the files in its FOLDER have when they name none.
#define ENGINE_REGISTER_FOLDER(Class) \
    [[maybe_unused]] static const bool IS_REGISTERED_##Class = ::engine::Register<Class>(true)

namespace engine {

// What the engine knows of a concrete component or asset class.
struct ClassInfo {
    using Factory = std::unique_ptr<Tracked> (*)();

    ClassInfo(const std::type_info& type, Factory create, std::string_view folder);

    const std::type_info& type;
    const std::string name;
    const Factory create;
    const std::string_view folder;  // empty for a component
    const std::size_t number;       // dense, for tables by class
    bool isFolderDefault = false;
    unsigned unusedFrameCallbacks = 0;  // learnt at the first call of each
};

template <class T>
ClassInfo& ClassOf() {
    constexpr std::string_view folder = [] {
        if constexpr (requires { T::FOLDER; }) return std::string_view(T::FOLDER);
        return std::string_view();
    }();
    static ClassInfo info(
        typeid(T), []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); }, folder);
    return info;
}

void RegisterClass(ClassInfo& info, bool isFolderDefault);

template <class T>
bool Register(bool isFolderDefault) {
    RegisterClass(ClassOf<T>(), isFolderDefault);
    return true;
}

// In the order of their names.
std::span<ClassInfo* const> RegisteredClasses();
ClassInfo* FindClass(std::string_view name);
ClassInfo* FindClass(const std::type_info& type);

}  // namespace engine
