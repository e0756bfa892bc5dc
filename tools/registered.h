#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace Zorvan3D::inline Tools {

// The base of what the tool is extended with: subcommands, drive commands, queries and authoring rules. Each is a
// constant in the file of its topic, and is listed by being defined.
template <class Kind>
class Registered {
public:
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

    std::string_view Name() const { return mName; }

    // In the order of their names.
    static std::vector<const Kind*> All() {
        std::vector<const Kind*> all;
        for (const Registered* entry : Entries()) all.push_back(static_cast<const Kind*>(entry));
        std::ranges::sort(all, {}, &Registered::Name);
        return all;
    }

    static const Kind* Find(std::string_view name) {
        const auto found = std::ranges::find(Entries(), name, &Registered::Name);
        return found == Entries().end() ? nullptr : static_cast<const Kind*>(*found);
    }

protected:
    explicit Registered(std::string_view name) : mName(name) { Entries().push_back(this); }

private:
    static std::vector<const Registered*>& Entries() {
        static std::vector<const Registered*> entries;
        return entries;
    }

    std::string_view mName;
};

}  // namespace Zorvan3D::inline Tools
