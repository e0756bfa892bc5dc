/*
 * Keeps the list of declared fields and runs work on a whole object through their type tables. Add
 * fills the list while the object's Describe runs; LimitAt and NeedAt find an entry by the address
 * of its variable, so they must follow the declaration. Write, Assign and Remap go through the
 * list in declaration order. The entries point into the described object and hold good while it
 * stays in place.
 */
#include "engine/content/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/failure.h"

namespace engine {
namespace {

// The shortest text that reads back as the same number.
template <class Number>
Node WriteReal(Number value) {
    if (!std::isfinite(value)) return {};
    std::array<char, 32> text;
    // The longest double, such as -2.2250738585072014e-308, takes 24 characters, so 32 leave room
    // and the error code needs no look.
    return Node::Plain(std::string(text.data(), std::to_chars(text.begin(), text.end(), value).ptr));
}

}  // namespace

// Every object that is built or copied describes itself, so the names are split by hand: a search for either of two
// characters looks each one up in turn.
void Fields::Add(std::string_view& names, void* value, const FieldType& type, bool isOptional) {
    const auto isSeparator = [](char character) { return character == ',' || character == ' '; };
    while (!names.empty() && isSeparator(names.front())) names.remove_prefix(1);
    std::size_t length = 0;
    while (length < names.size() && !isSeparator(names[length])) ++length;
    const std::string_view name = names.substr(0, length);
    names.remove_prefix(length);
    mFields.push_back({name, value, &type, isOptional});
}

void Fields::LimitAt(const void* value, Limits limits) {
    for (Field& field : mFields) {
        if (field.value == value) field.limits = limits;
    }
}

void Fields::NeedAt(const void* value) {
    const auto field = std::ranges::find(mFields, value, &Field::value);
    if (field == mFields.end()) Fail("a field is said to be needed before it is declared");
    field->isNeeded = true;
}

bool Fields::Has(std::string_view name) const {
    return std::ranges::find(mFields, name, &Field::name) != mFields.end();
}

bool Fields::AnyMustBeGiven() const {
    return std::ranges::any_of(
        mFields, [](const Field& field) { return !field.isOptional && field.type->mustBeGiven(field.value); });
}

Node Fields::Write() const {
    std::vector<Node::Entry> entries;
    for (const Field& field : mFields) entries.push_back({std::string(field.name), field.type->write(field.value)});
    return Node::Map(std::move(entries));
}

void Fields::Assign(const Fields& original) const {
    // Pairs the fields by index, so both objects must declare the same ones in the same order.
    // Refs still hold the original's targets afterwards, so Remap has to follow, not precede.
    for (std::size_t i = 0; i < mFields.size(); ++i)
        mFields[i].type->assign(mFields[i].value, original.mFields[i].value);
}

void Fields::Remap(const CopyMap& copies) const {
    for (const Field& field : mFields) field.type->remap(field.value, copies);
}

namespace field_types {

Node WritePlain(bool value) {
    return Node::Plain(value ? "true" : "false");
}

Node WritePlain(std::int64_t value) {
    return Node::Plain(std::to_string(value));
}

// Kept apart from double: 0.1f gives 0.1 here, but widened first it would give
// 0.10000000149011612.
Node WritePlain(float value) {
    return WriteReal(value);
}

Node WritePlain(double value) {
    return WriteReal(value);
}

// Quoted, so that a text such as 12 or true is not taken for a number or a flag.
Node WritePlain(const std::string& value) {
    return Node::Quoted(value);
}

}  // namespace field_types
}  // namespace engine
