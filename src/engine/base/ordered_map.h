#pragma once

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A map that is walked in the order of insertion. It searches by walking, so a key needs only ==, and it suits the
// dozens of entries that the game keeps. As with a vector, adding or removing invalidates references into it.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // Null when absent.
    const Value* Find(const Key& key) const {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        return found == end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    Value Get(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Appends a default value when the key is absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : mEntries.emplace_back(key, Value{}).second;
    }
    // False, changing nothing, when the key is present.
    bool Add(Key key, Value value) {
        if (Contains(key)) return false;
        mEntries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // The key is taken by value because it is often one of the map's own.
    bool Remove(Key key) {
        return std::erase_if(mEntries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { mEntries.clear(); }

    int Count() const { return static_cast<int>(mEntries.size()); }
    bool IsEmpty() const { return mEntries.empty(); }
    std::vector<Key> Keys() const { return Column<0>(); }
    std::vector<Value> Values() const { return Column<1>(); }

    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    template <std::size_t INDEX>
    auto Column() const {
        std::vector<std::tuple_element_t<INDEX, Entry>> column;
        for (const Entry& entry : mEntries) column.push_back(std::get<INDEX>(entry));
        return column;
    }

    std::vector<Entry> mEntries;
};

// A set with the same order and costs as OrderedMap.
template <class Item>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<Item> items) {
        for (const Item& item : items) Add(item);
    }

    bool Contains(const Item& item) const { return std::find(begin(), end(), item) != end(); }
    // False when it was there already.
    bool Add(Item item) {
        if (Contains(item)) return false;
        mItems.push_back(std::move(item));
        return true;
    }
    bool Remove(Item item) { return std::erase(mItems, item) > 0; }
    void Clear() { mItems.clear(); }

    int Count() const { return static_cast<int>(mItems.size()); }
    bool IsEmpty() const { return mItems.empty(); }
    const std::vector<Item>& Items() const { return mItems; }

    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<Item> mItems;
};

}  // namespace engine
