/*
 * Keeps the registered classes sorted by name, so that a name is found by binary search, while a
 * type needs a walk through them all.
 */
#include "engine/content/class_info.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Classes register from the static initialisers of other sources, in no fixed order, so both of
// these must be ready before any of those run.
constinit std::size_t classCount = 0;
constinit std::vector<ClassInfo*> registered;

auto PlaceOf(std::string_view name) {
    return std::ranges::lower_bound(registered, name, {},
                                    [](const ClassInfo* info) { return std::string_view(info->name); });
}

}  // namespace

ClassInfo::ClassInfo(const std::type_info& type, Factory create, std::string_view folder)
    : type(type), name(NameOfType(type)), create(create), folder(folder), number(classCount++) {}

void RegisterClass(ClassInfo& info, bool isFolderDefault) {
    info.isFolderDefault = isFolderDefault;
    // Inserting in place keeps the order that PlaceOf's search relies on.
    registered.insert(PlaceOf(info.name), &info);
}

std::span<ClassInfo* const> RegisteredClasses() {
    return registered;
}

ClassInfo* FindClass(std::string_view name) {
    const auto place = PlaceOf(name);
    return place != registered.end() && (*place)->name == name ? *place : nullptr;
}

ClassInfo* FindClass(const std::type_info& type) {
    const auto found = std::ranges::find_if(registered, [&](const ClassInfo* info) { return info->type == type; });
    return found == registered.end() ? nullptr : *found;
}

}  // namespace engine
