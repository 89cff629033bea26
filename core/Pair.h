#pragma once

#include <utility>

// One key/value element of a PairList: a record with two public, writable fields.

template <class TKey, class TValue> class Pair {
public:
    Pair(TKey key, TValue value) : key(std::move(key)), value(std::move(value)) {}

    TKey key;
    TValue value;
};
