#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/List.h"
#include "model/common/TrailEvent.h"
#include "model/trail/TrailPurpose.h"
#include "model/trail/UserParameter.h"

namespace Tarnwick::Skarvo::Model {

class User;

// One game-log record: an event of one player with a table of named, typed parameters, written out as one
// JSON line. The parameter table keeps the order in which each name was first stored; replacing a value
// keeps its place. Values other than 32-bit integers live in per-kind lists that only grow.
class UserTrail {
public:
    enum class ValueTrait : int32_t {
        Invalid = 0,
        Int32 = 1,
        Int64 = 2,
        String = 3,
        Int32List = 4,
        Dictionary = 5
    };

    struct ValueIndicator {
        ValueTrait Trait = ValueTrait::Invalid;
        TrailPurpose Purpose = TrailPurpose::All;
        // The value itself for Int32; for the other kinds the index into that kind's list.
        int32_t Value = 0;
    };

    // A dictionary parameter: text keys in the order they were added.
    using KeyedValues = Dictionary<std::string, int32_t>;

    // The header of a record line (the collector passes these).
    struct Header {
        std::string serverName;
        std::string serverIPAddress;
        int32_t actionID = 0;
        std::string serviceID;
        DateTime createDate;
    };

    // `user` is not owned; the record may outlive nothing it names (the collector holds both).
    UserTrail(Model::User* user, Model::TrailEvent trailEvent);

    Model::TrailEvent TrailEvent() const { return trailEvent; }
    void SetTrailEvent(Model::TrailEvent value) { trailEvent = value; }
    Model::User* User() const { return user; }

    const Dictionary<UserParameter, ValueIndicator>& Parameters() const { return parameters; }
    const std::vector<int64_t>& LongValues() const { return longValues; }
    const std::vector<std::string>& StringValues() const { return strValues; }
    const std::vector<std::vector<int32_t>>& IntLists() const { return intLists; }
    const std::vector<KeyedValues>& Dictionaries() const { return dictionaries; }

    // Store only when the name is absent.
    void New(UserParameter name, int32_t value, TrailPurpose purpose);
    void New(UserParameter name, int64_t value, TrailPurpose purpose);
    void New(UserParameter name, std::string value, TrailPurpose purpose);
    // Store, replacing whatever the name held.
    void Set(UserParameter name, int32_t value, TrailPurpose purpose);
    void Set(UserParameter name, int64_t value, TrailPurpose purpose);
    void Set(UserParameter name, std::string value, TrailPurpose purpose);
    void Set(UserParameter name, const char* value, TrailPurpose purpose) {
        Set(name, std::string(value), purpose);
    }
    // Dictionary parameter: sets `key` to `value` (a present key is replaced).
    void Set(UserParameter name, const std::string& key, int32_t value, TrailPurpose purpose);
    // Adds to a stored 32-bit value (wrapping) or stores the increment.
    void Increase(UserParameter name, int32_t value, TrailPurpose purpose);
    // Adds to a dictionary entry (an absent key counts 0).
    void Increase(UserParameter name, const std::string& key, int32_t value, TrailPurpose purpose);
    // Appends to a 32-bit list.
    void Append(UserParameter name, int32_t value, TrailPurpose purpose);
    // Adds a new dictionary entry; a key already present is an argument error.
    void Append(UserParameter name, const std::string& key, int32_t value, TrailPurpose purpose);

    // The event's name as text under Cause.
    void SetCause(Model::TrailEvent cause, TrailPurpose purpose);
    // Each present value as decimal text under UserCastleLevel, AllianceId and UserLevel, in that order.
    void SetCommonParameter(std::optional<int32_t> userLevel, std::optional<int32_t> userCastleLevel,
                            std::optional<int32_t> allianceId, TrailPurpose purpose);

    // Whether the stored indicator has the wanted kind and purpose; a mismatch is logged as a warning.
    bool TestValueTrait(UserParameter name, const ValueIndicator& indicator, ValueTrait trait,
                        TrailPurpose purpose) const;

    // Appends the parameter object for `purpose` to `writer` and returns the writer's whole text.
    std::string ToJson(std::string& writer, TrailPurpose purpose) const;
    // The whole record line. `sessionCounter` is written, then increased by 1. The account members come from
    // the record's user, or `fallbackUser` when it has none.
    std::string ToRecordJson(TrailPurpose purpose, int64_t& sessionCounter, const Header& header,
                             const Model::User* fallbackUser) const;

    // True when the record holds at least one parameter (the opposite sense of the collector's Empty).
    bool Empty() const { return !parameters.IsEmpty(); }

private:
    int32_t Store(UserParameter name, ValueTrait trait, TrailPurpose purpose, int32_t value);
    template <class T> int32_t AppendTo(std::vector<T>& list, T value);
    KeyedValues* StoredDictionary(UserParameter name, TrailPurpose purpose);
    void NewDictionary(UserParameter name, const std::string& key, int32_t value, TrailPurpose purpose);

    Model::TrailEvent trailEvent;
    Model::User* user;
    Dictionary<UserParameter, ValueIndicator> parameters;
    std::vector<int64_t> longValues;
    std::vector<std::string> strValues;
    std::vector<std::vector<int32_t>> intLists;
    std::vector<KeyedValues> dictionaries;
};

std::string ToString(UserTrail::ValueTrait value);

} // namespace Tarnwick::Skarvo::Model
