#pragma once

// The small family of general-purpose errors the collections, views and helpers raise. They carry the
// platform's own message texts, because callers, logs and tests compare those texts.

#include "core/StandardThrow.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Skarvo {

// A lookup by a key that the map does not hold.
class KeyNotFoundException : public std::out_of_range {
public:
    KeyNotFoundException() : std::out_of_range("The given key was not present in the dictionary.") {}
    explicit KeyNotFoundException(const std::string& message) : std::out_of_range(message) {}
};

// A broken argument: a duplicate key, a destination that is too small, a null object to bind.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
};

// An index or a count outside what the collection holds.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException()
        : std::out_of_range(
              "Index was out of range. Must be non-negative and less than the size of the collection.") {}
    explicit ArgumentOutOfRangeException(const std::string& message) : std::out_of_range(message) {}
};

// An operation that is wrong in the object's present state, above all a collection that changed while it
// was walked.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}

    static InvalidOperationException CollectionModified() {
        return InvalidOperationException("Collection was modified; enumeration operation may not execute.");
    }
    static InvalidOperationException EnumerationOutside() {
        return InvalidOperationException("Enumeration has either not started or has already finished.");
    }
};

// A member that this object never supports (every mutator of a read-only view).
class NotSupportedException : public std::logic_error {
public:
    NotSupportedException() : std::logic_error("Specified method is not supported.") {}
    explicit NotSupportedException(const std::string& message) : std::logic_error(message) {}
};

// Use of an absent object: a view over nothing, an absent callback where one is required.
class NullReferenceException : public std::logic_error {
public:
    NullReferenceException() : std::logic_error("Object reference not set to an instance of an object.") {}
    explicit NullReferenceException(const std::string& message) : std::logic_error(message) {}
};

// A value whose type is not the one required (a clone that is not of the value type).
class InvalidCastException : public std::logic_error {
public:
    InvalidCastException() : std::logic_error("Specified cast is not valid.") {}
    explicit InvalidCastException(const std::string& message) : std::logic_error(message) {}
};

namespace Detail {

template <class K> KeyNotFoundException KeyNotFound(const K& key) {
    if constexpr (IsDescribable<K>) {
        return KeyNotFoundException("The given key '" + DescribeKey(key) +
                                    "' was not present in the dictionary.");
    } else {
        return KeyNotFoundException();
    }
}

template <class K> ArgumentException DuplicateKey(const K& key) {
    if constexpr (IsDescribable<K>) {
        return ArgumentException("An item with the same key has already been added. Key: " +
                                 DescribeKey(key));
    } else {
        return ArgumentException("An item with the same key has already been added.");
    }
}

inline ArgumentException DestinationTooShort() {
    return ArgumentException("Destination array is not long enough to copy all the items in the collection. "
                             "Check array index and length.");
}

} // namespace Detail
} // namespace Tarnwick::Skarvo
