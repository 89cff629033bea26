/*
 * Drives two visitors over the same field lists: Contract<T>::Fields hands each field number and
 * member to the visitor's call operator, and overloads on the member's type do the rest.
 * Randomizer writes values into a record, while Comparer looks up the field number in a generated
 * message and checks the value there. CrossCheck ties them together, using the generated message
 * first as the thing under test and then as the reference for what our reader returns. Nested
 * records go back through Fields, so a new member type needs a matching overload in both visitors.
 */
#pragma once

// The cross-check machinery of the codec's .proto mirror, shared by every family's mirror test: seeded
// random records made from the field lists, and their comparison with a message of the generated code
// through its reflection. Our writer's bytes must parse with the generated code to the same values, and the
// generated code's bytes must read back through ours.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <type_traits>

#include "net/codec/ContractCodec.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/mirror/CodecMirror.pb.h"

namespace Tarnwick::Skarvo::Net::Mirror {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// --- seeded random records, from the field lists --------------------------------------------------------

struct Randomizer {
    // Held by reference so that the engine advances for the caller too. With a copy, each round of
    // CrossCheck would build the same record.
    std::mt19937_64& random;
    // Counts the shared-pointer records being filled at the moment; records held by value do not
    // add to it.
    int depth = 0;

    // Both ends are included, and low must not exceed high. The standard leaves the distribution's
    // algorithm open, so a seed repeats its records with the same standard library but not
    // necessarily with another.
    int64_t Pick(int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(random);
    }

    int32_t Int32() {
        static constexpr int32_t Edges[] = {0,
                                            1,
                                            -1,
                                            127,
                                            128,
                                            300,
                                            std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()};
        // One draw in three takes an edge value, since a uniform draw would almost never hit one.
        // In protobuf's varint coding, 127 is the last number to fit in one byte and 128 the first
        // to need two. The upper index 7 must follow the table's size.
        if (Pick(0, 2) == 0) return Edges[Pick(0, 7)];
        return static_cast<int32_t>(
            Pick(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }

    void Fill(int32_t& value) { value = Int32(); }
    void Fill(int64_t& value) {
        value = Pick(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    }
    void Fill(bool& value) { value = Pick(0, 1) == 1; }
    void Fill(std::string& value) {
        value.clear();
        // Length 0 is possible, so empty texts occur. The letters a to z are also valid UTF-8, as
        // protobuf expects of a string field.
        const auto length = Pick(0, 12);
        for (int64_t i = 0; i < length; ++i)
            value += static_cast<char>(Pick('a', 'z'));
    }
    void Fill(std::optional<std::string>& value) {
        // A text that the constructor sets stays set (the reader keeps it when the field is absent).
        if (!value && Pick(0, 3) == 0) {
            value.reset();
        } else {
            // The text is present from here on even if the fill leaves it empty, so absent and
            // empty texts both turn up.
            value.emplace();
            Fill(*value);
        }
    }
    void Fill(DateTime& value) {
        switch (Pick(0, 4)) {
        case 0:
            value = DateTime::MinValue;
            break;
        case 1:
            value = DateTime::MaxValue;
            break;
        case 2:
            value = DateTime(1970, 1, 1);
            break;
        case 3:
            // Whole seconds from 2017 to early March 2020, whereas the default case draws raw
            // ticks that rarely fall on a whole second.
            value = DateTime(2017, 1, 1).AddSeconds(Pick(0, 100'000'000));
            break;
        default:
            value = DateTime(Pick(1, DateTime::MaxTicks - 1));
            break;
        }
    }
    template <class E>
    requires std::is_enum_v<E>
    void Fill(E& value) {
        // Numbers are drawn until the contract accepts one. With 10 accepted numbers out of the
        // 302 possible, all 100 tries miss about once in thirty times, and the value then becomes
        // 0.
        for (int tries = 0; tries < 100; ++tries) {
            const auto number = Pick(-1, 300);
            if (EnumWire<E>::Accepts(number)) {
                value = static_cast<E>(number);
                return;
            }
        }
        value = static_cast<E>(0);
    }
    template <ValueContract V> void Fill(V& value) {
        // Start from a fresh value, because the overloads for texts and pointers keep what is
        // already set.
        value = V{};
        Contract<V>::Fields(value, *this);
    }
    template <class R> void Fill(std::shared_ptr<R>& value) {
        if constexpr (Codec::ListTraits<R>::IsList || Codec::MapTraits<R>::IsMap) {
            // Lists and maps get an object even when they end up empty; Comparer treats a null one
            // and an empty one alike.
            if (!value) value = std::make_shared<R>();
            Fill(*value);
        } else {
            // What the constructor made stays: a reader keeps it too when its field is absent.
            if (!value && (depth > 3 || Pick(0, 3) == 0)) return;
            if (!value) value = std::make_shared<R>();
            // Optional records are created while depth is 0 to 3 and stay null from 4 on, which
            // ends the descent in types that contain themselves. The decrement below must match,
            // or later siblings would count as deeper than they are.
            ++depth;
            Contract<R>::Fields(*value, *this);
            --depth;
        }
    }
    template <class L>
    requires Codec::ListTraits<L>::IsList void Fill(L& list) {
        const auto count = Pick(0, 3);
        for (int64_t i = 0; i < count; ++i) {
            typename Codec::ListTraits<L>::Element element{};
            Fill(element);
            if constexpr (Codec::IsSharedPtr<decltype(element)>::value) {
                // An element must not be null, as Comparer dereferences it. Below the depth limit
                // it is therefore default-made and not filled, so nested lists come to an end as
                // well.
                if (!element) element = std::make_shared<typename decltype(element)::element_type>();
            }
            Codec::ListTraits<L>::Append(list, std::move(element));
        }
    }
    template <class M>
    requires Codec::MapTraits<M>::IsMap void Fill(M& map) {
        const auto count = Pick(0, 3);
        for (int64_t i = 0; i < count; ++i) {
            typename Codec::MapTraits<M>::Key key{};
            typename Codec::MapTraits<M>::Value value{};
            Fill(key);
            Fill(value);
            if constexpr (Codec::IsSharedPtr<decltype(value)>::value) {
                if (!value) value = std::make_shared<typename decltype(value)::element_type>();
            }
            // A key drawn twice is dropped, so the map may hold fewer entries than count.
            if (!map.ContainsKey(key)) map.Add(key, std::move(value));
        }
    }
    template <int32_t N, class M> void operator()(F<N>, M& member) { Fill(member); }
};

// --- comparison through the generated code's reflection -------------------------------------------------

struct Comparer;

// The message must really be the generated TimeMessage, since the cast is unchecked. Scale picks
// the unit and value counts it from 1970: scale 3 with value 90 is 00:01:30 on 1 January 1970.
inline DateTime FromTimeMessage(const Message& message) {
    const auto& time = static_cast<const ::skarvo::mirror::TimeMessage&>(message);
    static constexpr int64_t Units[] = {TimeSpan::TicksPerDay,         TimeSpan::TicksPerHour,
                                        TimeSpan::TicksPerMinute,      TimeSpan::TicksPerSecond,
                                        TimeSpan::TicksPerMillisecond, 1};
    // Scale 15 marks the two extreme dates and lies outside the unit table, so it has to be
    // handled before the lookup.
    if (time.scale() == 15) return time.value() == 1 ? DateTime::MaxValue : DateTime::MinValue;
    return DateTime(DateTime::UnixEpochTicks + time.value() * Units[time.scale()]);
}

struct Comparer {
    // Only a reference is kept, so the message must outlive the Comparer. Nested messages belong
    // to their parent, which CrossCheck keeps alive.
    const Message& message;
    std::string path;

    const Reflection& Refl() const { return *message.GetReflection(); }

    void Same(const FieldDescriptor* field, int32_t value) {
        // Protobuf returns the default for an absent field, so a zero passes whether or not it was
        // written. The getter must fit the field's declared type; a mismatch is a fatal error in
        // protobuf, not a failed expectation.
        EXPECT_EQ(Refl().GetInt32(message, field), value) << path;
    }
    void Same(const FieldDescriptor* field, int64_t value) {
        EXPECT_EQ(Refl().GetInt64(message, field), value) << path;
    }
    void Same(const FieldDescriptor* field, bool value) {
        EXPECT_EQ(Refl().GetBool(message, field), value) << path;
    }
    void Same(const FieldDescriptor* field, const std::string& value) {
        EXPECT_EQ(Refl().GetString(message, field), value) << path;
    }
    void Same(const FieldDescriptor* field, const std::optional<std::string>& value) {
        // Presence is compared as well as content, so an absent text does not pass for an empty
        // one if the mirror field tracks presence.
        EXPECT_EQ(Refl().HasField(message, field), value.has_value()) << path;
        if (value) {
            EXPECT_EQ(Refl().GetString(message, field), *value) << path;
        }
    }
    void Same(const FieldDescriptor* field, DateTime value) {
        ASSERT_TRUE(Refl().HasField(message, field)) << path;
        EXPECT_EQ(FromTimeMessage(Refl().GetMessage(message, field)), value) << path;
    }
    template <class E>
    requires std::is_enum_v<E>
    void Same(const FieldDescriptor* field, E value) {
        // The mirror has to declare enumerations as 32-bit integers for this getter to work.
        EXPECT_EQ(Refl().GetInt32(message, field), static_cast<int32_t>(value)) << path;
    }
    template <ValueContract V> void Same(const FieldDescriptor* field, const V& value) {
        ASSERT_TRUE(Refl().HasField(message, field)) << path;
        Comparer inner{Refl().GetMessage(message, field), path + "." + field->name()};
        Contract<V>::Fields(value, inner);
    }
    template <class R> void Same(const FieldDescriptor* field, const std::shared_ptr<R>& value) {
        if constexpr (Codec::ListTraits<std::remove_const_t<R>>::IsList ||
                      Codec::MapTraits<std::remove_const_t<R>>::IsMap) {
            if (value) {
                Same(field, *value);
            } else {
                EXPECT_EQ(Refl().FieldSize(message, field), 0) << path;
            }
        } else {
            // A null record must be absent and an existing one present, even if all its members
            // are at their defaults.
            ASSERT_EQ(Refl().HasField(message, field), value != nullptr) << path << "." << field->name();
            if (!value) return;
            Comparer inner{Refl().GetMessage(message, field), path + "." + field->name()};
            Contract<std::remove_const_t<R>>::Fields(*value, inner);
        }
    }
    template <class L>
    requires Codec::ListTraits<L>::IsList void Same(const FieldDescriptor* field, const L& list) {
        // The sizes must agree before the loop, which indexes the message by position. ASSERT
        // leaves this function alone; the caller goes on to the next field.
        ASSERT_EQ(Refl().FieldSize(message, field), static_cast<int>(std::distance(list.begin(), list.end())))
            << path;
        int index = 0;
        for (const auto& element : list) {
            using E = std::remove_cvref_t<decltype(element)>;
            if constexpr (std::is_same_v<E, int32_t>) {
                EXPECT_EQ(Refl().GetRepeatedInt32(message, field, index), element) << path;
            } else if constexpr (std::is_same_v<E, std::string>) {
                EXPECT_EQ(Refl().GetRepeatedString(message, field, index), element) << path;
            } else if constexpr (ValueContract<E>) {
                Comparer inner{Refl().GetRepeatedMessage(message, field, index), path + "[]"};
                Contract<E>::Fields(element, inner);
            } else {
                Comparer inner{Refl().GetRepeatedMessage(message, field, index), path + "[]"};
                Contract<typename E::element_type>::Fields(*element, inner);
            }
            ++index;
        }
    }
    template <class M>
    requires Codec::MapTraits<M>::IsMap void Same(const FieldDescriptor* field, const M& map) {
        ASSERT_EQ(Refl().FieldSize(message, field), map.Count()) << path;
        for (int i = 0; i < map.Count(); ++i) {
            // Protobuf presents a map as repeated entry messages with the key as field 1 and the
            // value as field 2. Entries are looked up by key, so their order is free. Equal sizes
            // and distinct keys, each found in our map, mean that neither side has an extra one.
            const Message& entry = Refl().GetRepeatedMessage(message, field, i);
            const auto* keyField = entry.GetDescriptor()->FindFieldByNumber(1);
            const auto* valueField = entry.GetDescriptor()->FindFieldByNumber(2);
            using Key = typename Codec::MapTraits<M>::Key;
            const auto key = static_cast<Key>(keyField->cpp_type() == FieldDescriptor::CPPTYPE_INT64
                                                  ? entry.GetReflection()->GetInt64(entry, keyField)
                                                  : entry.GetReflection()->GetInt32(entry, keyField));
            ASSERT_TRUE(map.ContainsKey(key)) << path;
            Comparer inner{entry, path + "{}"};
            // The entry acts as a small record here, so a map value goes through the same
            // overloads as an ordinary member.
            inner.Same(valueField, map[key]);
        }
    }

    template <int32_t N, class M> void operator()(F<N>, const M& member) {
        // Fields are matched by number, not by name. A number that only the mirror declares is not
        // visited.
        const auto* field = message.GetDescriptor()->FindFieldByNumber(N);
        ASSERT_NE(field, nullptr) << path << " has no field " << N;
        Same(field, member);
    }
};

// One round: random record -> our bytes -> generated parse; generated bytes -> our reader.
template <class T, class Mirror> void CrossCheck(uint64_t seed) {
    std::mt19937_64 random(seed);
    for (int round = 0; round < 200; ++round) {
        T record;
        Randomizer randomizer{random};
        Contract<T>::Fields(record, randomizer);
        const auto ours = SkarvoSerializer::SerializeRecord(record);
        Mirror generated;
        ASSERT_TRUE(generated.ParseFromArray(ours.data(), static_cast<int>(ours.size())));
        Comparer forward{generated, Contract<T>::Name};
        // The const cast makes the field list pass const members, which Comparer's operator
        // accepts.
        Contract<T>::Fields(static_cast<const T&>(record), forward);
        // A failed ASSERT inside Comparer does not leave this function, so the failure is checked
        // here. Stopping keeps one bad record from being reported for up to 200 rounds.
        if (testing::Test::HasFailure()) return;

        std::string theirs;
        ASSERT_TRUE(generated.SerializeToString(&theirs));
        const auto back = SkarvoSerializer::DeserializeRecord<T>(
            std::span(reinterpret_cast<const uint8_t*>(theirs.data()), theirs.size()));
        // The generated message has already matched the original record, so a match here shows
        // that the record read back agrees with it too, field by field.
        Comparer comparer{generated, Contract<T>::Name};
        Contract<T>::Fields(static_cast<const T&>(*back), comparer);
        if (testing::Test::HasFailure()) return;
    }
}

} // namespace Tarnwick::Skarvo::Net::Mirror
