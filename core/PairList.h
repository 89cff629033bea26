#pragma once

// A small ordered list of key/value pairs searched from either side (key to value and value to key), in
// insertion order. Keys are unique; values may repeat. Lookups are linear scans from index 0 that stop at the
// first match and answer an absent pair with the type's default.
//
// The three lookups have distinct names so that the list also works when TKey and TValue are one type:
// GetValue (by key), GetKey (by value) and GetPair (by index).

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/Pair.h"
#include "core/StandardThrow.h"

template <class TKey, class TValue> class PairList {
public:
    using PairType = Pair<TKey, TValue>;

    PairList() = default;

    int32_t Count() const { return static_cast<int32_t>(list.size()); }

    // The value of the first pair whose key equals `key`, or the default of TValue.
    TValue GetValue(const TKey& key) const {
        for (const auto& pair : list) {
            if (pair->key == key) return pair->value;
        }
        return TValue();
    }
    // The key of the first pair whose value equals `value`, or the default of TKey.
    TKey GetKey(const TValue& value) const {
        for (const auto& pair : list) {
            if (pair->value == value) return pair->key;
        }
        return TKey();
    }
    // The stored pair itself (its fields may be overwritten; valid until the pair is removed); null at or
    // beyond Count; a negative index throws ArgumentOutOfRangeException.
    PairType* GetPair(int32_t index) const {
        CheckNotNegative(index);
        if (index >= Count()) return nullptr;
        return list[static_cast<std::size_t>(index)].get();
    }

    bool ContainsKey(const TKey& key) const { return FindKey(key) >= 0; }
    bool ContainsValue(const TValue& value) const {
        for (const auto& pair : list) {
            if (pair->value == value) return true;
        }
        return false;
    }

    // Appends a new pair; a present key gives false and keeps its stored value.
    bool Add(TKey key, TValue value) {
        if (ContainsKey(key)) return false;
        list.push_back(std::make_unique<PairType>(std::move(key), std::move(value)));
        return true;
    }
    // Removes the first pair with that key; the pairs after it move down one index.
    bool Remove(const TKey& key) {
        int32_t index = FindKey(key);
        if (index < 0) return false;
        list.erase(list.begin() + index);
        return true;
    }
    // False at or beyond Count; a negative index throws ArgumentOutOfRangeException.
    bool RemoveAt(int32_t index) {
        CheckNotNegative(index);
        if (index >= Count()) return false;
        list.erase(list.begin() + index);
        return true;
    }

private:
    int32_t FindKey(const TKey& key) const {
        for (std::size_t index = 0; index < list.size(); ++index) {
            if (list[index]->key == key) return static_cast<int32_t>(index);
        }
        return -1;
    }
    static void CheckNotNegative(int32_t index) {
        if (index < 0) {
            Tarnwick::Skarvo::Detail::ThrowArgumentOutOfRange(
                "Index was out of range. Must be non-negative and less than the size of the collection. "
                "(Parameter 'index')");
        }
    }

    std::vector<std::unique_ptr<PairType>> list;
};
