/*
 * Gives each Tracked a slot in a shared table and takes it back on destruction, so that a Ref can
 * tell by generation whether its target lives. Freed slots are reused, the latest first.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/failure.h"

namespace engine {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(sSlots.size()));
        // Starting at 1 keeps a default Handle, whose generation is 0, from matching a new slot.
        sSlots.push_back({nullptr, 1});
    }
    Slot& slot = sSlots[freeSlots.back()];
    slot.holder = this;
    mHandle = {freeSlots.back(), slot.generation};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    ++sSlots[mHandle.slot].generation;
    freeSlots.push_back(mHandle.slot);
}

std::string NameOfType(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

void FailOnEmptyRef(const std::type_info& pointerType) {
    const std::string name = NameOfType(pointerType);
    Fail("an empty Ref<" + name.substr(0, name.find('*')) + "> was used");
}

}  // namespace engine
