#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_set>
#include <utility>

#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo::Model {

template <class T = void> class TrackedObject;
template <class TKey = void> class KeyHolder;

// The root of the change records: `All` in a record entry means the whole field changed.
template <> class KeyHolder<void> {
public:
    virtual ~KeyHolder() = default;

    static const std::shared_ptr<KeyHolder<void>>& All() {
        static const std::shared_ptr<KeyHolder<void>> all(new KeyHolder<void>());
        return all;
    }

protected:
    KeyHolder() = default;
};

// The changed keys of one map field (or the changed indexes of one list field).
template <class TKey> class KeyHolder : public KeyHolder<void> {
public:
    KeyHolder() = default;
    std::unordered_set<TKey> ModifiedKeys;
};

// The class-wide switch shared by every tracked class; off from start-up, and nothing in the client turns it
// on, so every marking operation returns at once and no record is ever made.
template <> class TrackedObject<void> {
public:
    static bool EnableTracking() { return Switch(); }
    static void SetEnableTracking(bool enable) { Switch() = enable; }

protected:
    TrackedObject() = default;
    ~TrackedObject() = default;

private:
    static bool& Switch() {
        static bool enabled = false;
        return enabled;
    }
};

// The base of every persistent model object. A field is named by a data-member pointer of T; two pointers to
// the same member share one record entry. A copy starts with no record of its own.
template <class T> class TrackedObject : public TrackedObject<void> {
public:
    // Identity of a field: the member's type and the bytes of its member pointer.
    struct FieldKey {
        std::type_index type;
        std::array<unsigned char, sizeof(int T::*)> bytes;
        friend bool operator<(const FieldKey& a, const FieldKey& b) {
            if (a.type != b.type) return a.type < b.type;
            return a.bytes < b.bytes;
        }
        friend bool operator==(const FieldKey& a, const FieldKey& b) {
            return a.type == b.type && a.bytes == b.bytes;
        }
    };
    using Record = std::map<FieldKey, std::shared_ptr<KeyHolder<void>>>;

    TrackedObject() = default;
    TrackedObject(const TrackedObject&) : TrackedObject() {}
    TrackedObject& operator=(const TrackedObject&) { return *this; }

    // Marks a whole field as changed.
    template <class M> void MarkFieldModified(M T::*field) {
        if (!EnableTracking()) return;
        Prepare();
        (*modifiedFields)[GetFieldInfo(field)] = KeyHolder<void>::All();
    }

    // Marks one key of a map field (or one index of a list field) as changed.
    template <class M, class K> void MarkFieldModified(M T::*field, const K& key) {
        if (!EnableTracking()) return;
        Prepare();
        auto& entry = (*modifiedFields)[GetFieldInfo(field)];
        if (entry == KeyHolder<void>::All()) return;
        if (!entry) entry = std::make_shared<KeyHolder<K>>();
        static_cast<KeyHolder<K>&>(*entry).ModifiedKeys.insert(key);
    }

    void Prepare() {
        if (!modifiedFields) modifiedFields = std::make_unique<Record>();
    }
    void ResetModifiedFields() { modifiedFields.reset(); }

    // A field selector must be a data member read directly from a T; a member of a base or derived class, or
    // a member function (a property), is refused with an argument error without a message.
    template <class C, class M> static void CheckValidity(M C::*) {
        if constexpr (std::is_member_function_pointer_v<M C::*> || !std::is_same_v<C, T>) {
            Tarnwick::Skarvo::Detail::ThrowArgument("");
        }
    }
    template <class M> static FieldKey GetFieldInfo(M T::*field) {
        static_assert(sizeof(field) == sizeof(int T::*), "data member pointers share one size");
        FieldKey key{std::type_index(typeid(M)), {}};
        std::memcpy(key.bytes.data(), &field, sizeof(field));
        return key;
    }

    // The change record; null while nothing is tracked.
    const Record* ModifiedFields() const { return modifiedFields.get(); }

protected:
    ~TrackedObject() = default;

private:
    std::unique_ptr<Record> modifiedFields;
};

} // namespace Tarnwick::Skarvo::Model
