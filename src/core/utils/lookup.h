#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

// Look-ups in authored lists. They take the first match, and answer "not there" with null or a zero value.
namespace Zorvan3D {

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
const typename List::value_type* ElementAt(const List& list, int index) {
    return index >= 0 && index < Count(list) ? &list[index] : nullptr;
}

template <class List>
typename List::value_type ValueAt(const List& list, int index, typename List::value_type fallback = {}) {
    const auto* entry = ElementAt(list, index);
    return entry ? *entry : fallback;
}

// The entry nearest to the index; null only for an empty list.
template <class List>
const typename List::value_type* ClampedElementAt(const List& list, int index) {
    return ElementAt(list, std::min(std::max(index, 0), Count(list) - 1));
}

template <class List, class Predicate>
const typename List::value_type* FindIf(const List& list, Predicate matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? nullptr : &*found;
}

// `key` is a field or an accessor of the entries.
template <class List, class Key, class Value>
const typename List::value_type* FindBy(const List& list, Key key, const Value& value) {
    return FindIf(list, [&](const auto& entry) { return std::invoke(key, entry) == value; });
}

template <class List, class Predicate>
List Filter(const List& list, Predicate matches) {
    List kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept), matches);
    return kept;
}

// The entry that was found, or an all-zero one that lives for the whole run.
template <class Entry>
const Entry& OrZero(const Entry* entry) {
    static const Entry zero{};
    return entry ? *entry : zero;
}

}  // namespace Zorvan3D
