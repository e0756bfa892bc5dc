#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration that knows its names, so that content can spell it and texts can print it:
//
//     ENGINE_ENUM(EnemyKind, Knife, Saw, Pistol = 500, Shotgun);
//
// A given value must be a plain decimal number. Inside a class, use ENGINE_NESTED_ENUM.
#define ENGINE_ENUM(Name, ...) ENGINE_DECLARE_ENUM(inline, Name, __VA_ARGS__)
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_DECLARE_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_DECLARE_ENUM(linkage, Name, ...)                       \
    enum class Name;                                                  \
    linkage const ::engine::Enumerators& EnumeratorsOf(Name) {        \
        static const ::engine::Enumerators enumerators(#__VA_ARGS__); \
        return enumerators;                                           \
    }                                                                 \
    enum class Name { __VA_ARGS__ }

namespace engine {

// The names and numbers of one enumeration, in declaration order.
class Enumerators {
public:
    explicit Enumerators(std::string_view declaration);

    std::span<const int> Values() const { return mValues; }
    std::span<const std::string> Names() const { return mNames; }
    // The decimal number for a value that has no name.
    std::string NameOf(int value) const;
    std::optional<int> Parse(std::string_view name) const;

private:
    std::vector<std::string> mNames;
    std::vector<int> mValues;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumeratorsOf(value);
};

template <NamedEnum E>
std::string ToString(E value) {
    return EnumeratorsOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const int value : EnumeratorsOf(E{}).Values()) values.push_back(static_cast<E>(value));
    return values;
}

}  // namespace engine
