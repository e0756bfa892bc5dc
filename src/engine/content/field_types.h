/*
 * Sorts C++ types into kinds with concepts and builds for each declared type a table of functions,
 * FIELD_TYPE, that takes the field by its untyped address. Fields::Declare stores a variable's
 * address with its table, so the rest of Fields needs no templates. Reader::Read, WriteValue and
 * Remap pick a branch at compile time and call themselves for the items inside, while records go
 * through Fields::Of. The first branch that fits wins, so their order decides for a type that fits
 * two.
 */
#pragma once

// The insides of fields.h: what reading, writing and copying mean for each kind of field.

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/scene/layer.h"

namespace engine {
namespace field_types {

template <class T, template <class...> class Template>
inline constexpr bool IS = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IS<Template<Arguments...>, Template> = true;

template <class T>
concept Record = requires(T value, Fields& fields) {
    value.Describe(fields);
};
template <class T>
concept OwnSyntax = requires(T value, const Node& node, Reader& reader) {
    value.Read(node, reader);
};
template <class T>
concept Array = requires(T value) {
    std::tuple_size<T>::value;
    value.data();
};
template <class T>
concept Map = requires {
    typename T::key_type;
    typename T::mapped_type;
};
// A bool is integral to the standard library too; left in, a flag would be written as 0 or 1 and
// read as a number.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

Node WritePlain(bool value);
Node WritePlain(std::int64_t value);
Node WritePlain(float value);
Node WritePlain(double value);
Node WritePlain(const std::string& value);

template <class T>
RefSlot SlotOf(Ref<T>& ref) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): sizeof fails to compile on an incomplete class, which is the point.
    static_assert(sizeof(T) > 0, "a Ref field is described where its target's class is complete");
    RefSlot slot{&ref, &typeid(T)};
    if constexpr (requires { T::FOLDER; }) slot.assetFolder = T::FOLDER;
    slot.bind = [](void* target, Tracked& candidate) {
        return static_cast<bool>(*static_cast<Ref<T>*>(target) = Ref(&candidate).template As<T>());
    };
    return slot;
}

template <class T>
void ReadMap(T& map, const Node& node, Reader& reader) {
    if (!node.IsMap() && !node.IsNull()) return reader.Expected(node, "a map");
    map = {};
    // Every key goes in first, so that no value moves once it is read.
    std::vector<typename T::key_type> keys(node.Entries().size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A key is read like a value, so it may be a number or an enumerator; a fault in it is
        // reported at the line of its value.
        reader.Read(keys[i], Node::Plain(node.Entries()[i].key, node.Entries()[i].value.Where()));
        map[keys[i]];
    }
    for (std::size_t i = 0; i < keys.size(); ++i) reader.Read(map[keys[i]], node.Entries()[i].value);
}

// Meant for a fresh copy, whose Refs still hold the targets of the original. Of a map the items
// are visited, not the keys; a kind without a branch here is left as it is.
template <class T>
void Remap(T& value, const CopyMap& copies) {
    if constexpr (IS<T, Ref>) {
        value = copies(value);
    } else if constexpr (Record<T>) {
        Fields::Of(value).Remap(copies);
    } else if constexpr (IS<T, std::optional>) {
        if (value) Remap(*value, copies);
    } else if constexpr (Map<T>) {
        for (auto& [key, item] : value) Remap(item, copies);
    } else if constexpr (IS<T, std::vector> || Array<T>) {
        for (auto& item : value) Remap(item, copies);
    }
}

template <class T>
bool MustBeGiven(T& value) {
    if constexpr (requires { T::MUST_BE_GIVEN; }) return T::MUST_BE_GIVEN;
    // A record of plain numbers may be left out of content; a Ref added to it, unless declared
    // optional, makes the record itself one that must be given.
    if constexpr (Record<T> && !OwnSyntax<T>) return Fields::Of(value).AnyMustBeGiven();
    return IS<T, Ref> || IS<T, std::vector> || IS<T, std::optional> || Map<T> || std::same_as<T, LayerMask>;
}

// A needed value is not null; a needed list or map has items, and none of them is null.
template <class T>
bool IsSetBy(const Node& node) {
    if constexpr (Map<T>) {
        return !node.Entries().empty() &&
               std::ranges::none_of(node.Entries(), [](const Node::Entry& entry) { return entry.value.IsNull(); });
    } else if constexpr (IS<T, std::vector> || Array<T>) {
        if (node.Find("each")) return true;  // a series, whose count says the rest
        return !node.Items().empty() && std::ranges::none_of(node.Items(), &Node::IsNull);
    } else {
        return !node.IsNull();
    }
}

}  // namespace field_types

// The node of a plain value, a record or a list of them. References and values with a syntax of their own give null.
template <class T>
Node WriteValue(const T& value) {
    using namespace field_types;
    // Tested first here, while Read tests OwnSyntax first: a type with both Describe and Read is
    // written field by field but read by its own Read.
    if constexpr (Record<T>) {
        return Fields::Of(value).Write();
    } else if constexpr (IS<T, std::optional>) {
        return value ? WriteValue(*value) : Node();
    } else if constexpr (IS<T, std::vector> || Array<T>) {
        std::vector<Node> items;
        for (const auto& item : value) items.push_back(WriteValue(item));
        return Node::List(std::move(items));
    } else if constexpr (Integer<T> || std::is_enum_v<T>) {
        // The cast picks the std::int64_t overload for every width; an enumerator goes out as its
        // number, not its name.
        return WritePlain(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return WritePlain(value);
    } else {
        return {};
    }
}

// Fields keeps a pointer to this table, which stays valid because the table has static storage.
// The entries match the members of FieldType by position, so their order must agree.
template <class T>
inline constexpr FieldType FIELD_TYPE{
    [](void* value, const Node& node, Reader& reader) { reader.Read(*static_cast<T*>(value), node); },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](void* value, const void* original) { *static_cast<T*>(value) = *static_cast<const T*>(original); },
    [](void* value, const CopyMap& copies) { field_types::Remap(*static_cast<T*>(value), copies); },
    [](void* value) { return field_types::MustBeGiven(*static_cast<T*>(value)); },
    &field_types::IsSetBy<T>,
};

// The fold runs from left to right and Add cuts one name off `names` each time: for "a, b" the
// first value gets a, the second b.
template <class... Values>
void Fields::Declare(bool isOptional, std::string_view names, Values&... values) {
    mFields.reserve(mFields.size() + sizeof...(values));
    (Add(names, &values, FIELD_TYPE<Values>, isOptional), ...);
}

template <class T>
void Reader::ReadRecord(T& record, const Node& node) {
    ReadFields(Fields::Of(record), node, typeid(record));
}

template <class T>
void Reader::Read(T& value, const Node& node) {
    using namespace field_types;
    if constexpr (OwnSyntax<T>) {
        value.Read(node, *this);
    } else if constexpr (Record<T>) {
        ReadRecord(value, node);
    } else if constexpr (IS<T, Ref>) {
        value = nullptr;
        ReadReference(SlotOf(value), node);
    } else if constexpr (IS<T, std::optional>) {
        value.reset();
        if (!node.IsNull()) Read(value.emplace(), node);
    } else if constexpr (IS<T, std::vector> || Array<T>) {
        const std::vector<Node> items = ReadItems(node);
        // Sized once before the items are read, so that none of them moves afterwards: a RefSlot
        // may point into them.
        if constexpr (!Array<T>) value = T(items.size());
        // A vector fits by now, but an array can differ: three items for an array of four report
        // "a list of 4" and change no element.
        if (items.size() != value.size()) return Expected(node, "a list of " + std::to_string(value.size()));
        for (std::size_t i = 0; i < items.size(); ++i) Read(value[i], items[i]);
    } else if constexpr (Map<T>) {
        ReadMap(value, node, *this);
    } else if constexpr (NamedEnum<T>) {
        if (const auto number = ReadEnumerator(node, EnumeratorsOf(value))) value = static_cast<T>(*number);
    } else if constexpr (Integer<T>) {
        // For an 8-bit unsigned type the range is 0 to 255; a 64-bit unsigned one stops at
        // INT64_MAX. Without a number the value stays as it was.
        constexpr auto most = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        if (const auto number = ReadInteger(node, std::numeric_limits<T>::min(), most)) value = static_cast<T>(*number);
    } else {
        ReadPlain(value, node);
    }
}

}  // namespace engine
