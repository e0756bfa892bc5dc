#pragma once

#include <array>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/content/reader.h"

// Declares authored fields, inside `void Describe(engine::Fields& fields)`. The key in content is the name in the code.
// A field is a flag, a number, a text, a named enumeration, a vector, a colour, a Ref, a raw Node, a record (any
// copyable type with a Describe or a Read), or a vector, array, optional or map of those. The target of a Ref must be a
// complete type here, so a Describe that names forward-declared classes belongs in the source file.
//
// Content must give every Ref, list and optional, if only as null or []: a forgotten one would fail silently. A Ref or
// a list that the class cannot work without is declared needed as well, with `fields.Need(...)` after the declaration;
// then null, [] or a null item is an error at its line, and the code may follow the reference without a guard.
#define ENGINE_FIELDS(fields, ...) (fields).Declare(false, #__VA_ARGS__, __VA_ARGS__)

// For the engine's own classes, where leaving a reference or a list out has an obvious meaning.
#define ENGINE_OPTIONAL_FIELDS(fields, ...) (fields).Declare(true, #__VA_ARGS__, __VA_ARGS__)

namespace engine {

class Asset;

// Which copy stands for which original, while a tree of objects is copied.
class CopyMap {
public:
    void Add(const Tracked& original, Tracked& copy) { mCopies.emplace(&original, &copy); }

    // The copy of the target if it lies inside the copied tree; else the same target.
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        const auto found = mCopies.find(original.Holder());
        return found == mCopies.end() ? original : Ref(found->second).template As<T>();
    }

private:
    std::unordered_map<const Tracked*, Tracked*> mCopies;
};

// How the values of one C++ type are read, written and copied.
struct FieldType {
    void (*read)(void* value, const Node& node, Reader& reader);
    Node (*write)(const void* value);
    void (*assign)(void* value, const void* original);
    void (*remap)(void* value, const CopyMap& copies);
    bool (*mustBeGiven)(void* value);
    bool (*isSetBy)(const Node& node);  // whether the node gives a needed field what it needs
};

// The numbers that a field takes, both ends included.
struct Limits {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
};

// One declared field of one object: its name in content, where it lives, and how to read, copy and check it.
struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;
    bool isOptional;
    Limits limits;
    bool isNeeded = false;  // content may not leave it null or empty
};

// The fields that one component, asset or record has declared.
class Fields {
public:
    template <class Described>
    static Fields Of(const Described& described) {
        Fields fields;
        const_cast<Described&>(described).Describe(fields);  // describing changes nothing
        return fields;
    }

    template <class... Values>
    void Declare(bool isOptional, std::string_view names, Values&... values);
    // A declared number, or list of numbers, takes nothing outside these; anything else is an error at its line.
    template <class Number>
    void Limit(Number& value, Number least, Number most) {
        LimitAt(&value, {static_cast<double>(least), static_cast<double>(most)});
    }

    // Each of these declared references or lists must be set in content. Naming a field not yet declared fails the run.
    template <class... Values>
    void Need(Values&... values) {
        (NeedAt(&values), ...);
    }

    std::span<const Field> All() const { return mFields; }
    bool Has(std::string_view name) const;
    bool AnyMustBeGiven() const;

    Node Write() const;
    // `original` was described by the same class.
    void Assign(const Fields& original) const;
    void Remap(const CopyMap& copies) const;

private:
    void Add(std::string_view& names, void* value, const FieldType& type, bool isOptional);
    void LimitAt(const void* value, Limits limits);
    void NeedAt(const void* value);

    std::vector<Field> mFields;
};

}  // namespace engine

#include "engine/content/field_types.h"
