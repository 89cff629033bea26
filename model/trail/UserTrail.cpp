/*
 * Builds one record's parameter table and turns it into JSON text. New values go through Store,
 * which puts a small indicator under the name; for 64-bit numbers, text, lists and dictionaries
 * AppendTo first moves the value into that kind's vector and yields the index the indicator keeps.
 * Methods that add to a present value check its kind and purpose with TestValueTrait and leave the
 * record as it is on a mismatch. ToRecordJson writes the header members, then has ToJson follow
 * the indicators back to the values.
 */
#include "model/trail/UserTrail.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/DateTimeFormatter.h"
#include "core/Logger.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// A JSON string as a standard writer writes it; bytes that are not UTF-8 are replaced rather than failing.
std::string Quote(const std::string& text) {
    // Indent -1 keeps the output on one line, and a line break inside the text is escaped, so a
    // record cannot spill over into a second line.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Appends one header member: "key": "value", and the separating blank.
void Member(std::string& out, std::string_view key, const std::string& value) {
    out += '"';
    // The key is copied without escaping, unlike the value, so callers must pass keys free of
    // quotes and backslashes.
    out += key;
    out += "\": ";
    out += Quote(value);
    out += ", ";
}

} // namespace

std::string ToString(UserTrail::ValueTrait value) {
    switch (value) {
    case UserTrail::ValueTrait::Invalid:
        return "Invalid";
    case UserTrail::ValueTrait::Int32:
        return "Int32";
    case UserTrail::ValueTrait::Int64:
        return "Int64";
    case UserTrail::ValueTrait::String:
        return "String";
    case UserTrail::ValueTrait::Int32List:
        return "Int32List";
    case UserTrail::ValueTrait::Dictionary:
        return "Dictionary";
    }
    // Reached only by a number outside the named kinds; 9 gives "9".
    return std::to_string(static_cast<int32_t>(value));
}

UserTrail::UserTrail(Model::User* user, Model::TrailEvent trailEvent) : trailEvent(trailEvent), user(user) {}

// Overwrites kind, purpose and value together, so a replaced parameter also takes on the new
// purpose.
int32_t UserTrail::Store(UserParameter name, ValueTrait trait, TrailPurpose purpose, int32_t value) {
    parameters.Set(name, ValueIndicator{trait, purpose, value});
    return value;
}

template <class T> int32_t UserTrail::AppendTo(std::vector<T>& list, T value) {
    // Taken before the push, so it is the position of the new element: 0 for an empty list.
    const auto index = static_cast<int32_t>(list.size());
    list.push_back(std::move(value));
    return index;
}

void UserTrail::New(UserParameter name, int32_t value, TrailPurpose purpose) {
    // Only the presence of the name counts: a value of another kind or purpose also blocks the
    // store, without a warning.
    if (!parameters.ContainsKey(name)) Set(name, value, purpose);
}

void UserTrail::New(UserParameter name, int64_t value, TrailPurpose purpose) {
    if (!parameters.ContainsKey(name)) Set(name, value, purpose);
}

void UserTrail::New(UserParameter name, std::string value, TrailPurpose purpose) {
    if (!parameters.ContainsKey(name)) Set(name, std::move(value), purpose);
}

void UserTrail::Set(UserParameter name, int32_t value, TrailPurpose purpose) {
    Store(name, ValueTrait::Int32, purpose, value);
}

void UserTrail::Set(UserParameter name, int64_t value, TrailPurpose purpose) {
    // Replacing does not reuse the old slot. Setting a name to 5 and then to 6 in a fresh record
    // leaves longValues as 5, 6 with the indicator at index 1; slot 0 stays, so indexes held by
    // other names remain valid.
    Store(name, ValueTrait::Int64, purpose, AppendTo(longValues, value));
}

void UserTrail::Set(UserParameter name, std::string value, TrailPurpose purpose) {
    Store(name, ValueTrait::String, purpose, AppendTo(strValues, std::move(value)));
}

// Starts a new dictionary holding this one entry; callers first make sure that the name is absent.
void UserTrail::NewDictionary(UserParameter name, const std::string& key, int32_t value,
                              TrailPurpose purpose) {
    KeyedValues entries;
    entries.Add(key, value);
    Store(name, ValueTrait::Dictionary, purpose, AppendTo(dictionaries, std::move(entries)));
}

// Finds the dictionary behind a name, or null when the name is absent or its kind or purpose
// differs. The pointer leads into the vector, so it must not be kept across a NewDictionary call,
// which may move the elements.
UserTrail::KeyedValues* UserTrail::StoredDictionary(UserParameter name, TrailPurpose purpose) {
    const auto* indicator = parameters.TryGet(name);
    if (!indicator || !TestValueTrait(name, *indicator, ValueTrait::Dictionary, purpose)) return nullptr;
    return &dictionaries.at(static_cast<std::size_t>(indicator->Value));
}

void UserTrail::Set(UserParameter name, const std::string& key, int32_t value, TrailPurpose purpose) {
    if (!parameters.ContainsKey(name)) return NewDictionary(name, key, value, purpose);
    if (auto* entries = StoredDictionary(name, purpose)) entries->Set(key, value);
}

void UserTrail::Increase(UserParameter name, int32_t value, TrailPurpose purpose) {
    auto* indicator = parameters.TryGet(name);
    if (!indicator) return Set(name, value, purpose);
    // On a mismatch the increment is dropped and the stored value stays.
    if (!TestValueTrait(name, *indicator, ValueTrait::Int32, purpose)) return;
    // Unsigned arithmetic makes overflow wrap instead of being undefined: 2147483647 plus 1
    // becomes -2147483648. The sum is written in place, since Int32 values live in the indicator
    // itself.
    indicator->Value =
        static_cast<int32_t>(static_cast<uint32_t>(indicator->Value) + static_cast<uint32_t>(value));
}

void UserTrail::Increase(UserParameter name, const std::string& key, int32_t value, TrailPurpose purpose) {
    if (!parameters.ContainsKey(name)) return NewDictionary(name, key, value, purpose);
    if (auto* entries = StoredDictionary(name, purpose)) {
        const int32_t* old = entries->TryGet(key);
        // Wraps like the plain Increase; the absent key starts from 0, so adding 4 stores 4.
        const int32_t sum =
            static_cast<int32_t>(static_cast<uint32_t>(old ? *old : 0) + static_cast<uint32_t>(value));
        entries->Set(key, sum);
    }
}

void UserTrail::Append(UserParameter name, int32_t value, TrailPurpose purpose) {
    auto* indicator = parameters.TryGet(name);
    if (!indicator) {
        Store(name, ValueTrait::Int32List, purpose, AppendTo(intLists, std::vector<int32_t>{value}));
        return;
    }
    if (!TestValueTrait(name, *indicator, ValueTrait::Int32List, purpose)) return;
    intLists.at(static_cast<std::size_t>(indicator->Value)).push_back(value);
}

void UserTrail::Append(UserParameter name, const std::string& key, int32_t value, TrailPurpose purpose) {
    if (!parameters.ContainsKey(name)) return NewDictionary(name, key, value, purpose);
    if (auto* entries = StoredDictionary(name, purpose)) {
        // A repeated key throws, whereas a wrong kind or purpose only warns. Thrown out of a
        // callback run by the collector's AddRecord, it costs the whole record.
        if (entries->ContainsKey(key)) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
        }
        entries->Add(key, value);
    }
}

void UserTrail::SetCause(Model::TrailEvent cause, TrailPurpose purpose) {
    Set(UserParameter::Cause, ToString(cause), purpose);
}

void UserTrail::SetCommonParameter(std::optional<int32_t> userLevel, std::optional<int32_t> userCastleLevel,
                                   std::optional<int32_t> allianceId, TrailPurpose purpose) {
    // Stored as text, so level 12 appears as "12" in quotes. An empty optional leaves whatever the
    // name already holds.
    if (userCastleLevel) Set(UserParameter::UserCastleLevel, std::to_string(*userCastleLevel), purpose);
    if (allianceId) Set(UserParameter::AllianceId, std::to_string(*allianceId), purpose);
    if (userLevel) Set(UserParameter::UserLevel, std::to_string(*userLevel), purpose);
}

bool UserTrail::TestValueTrait(UserParameter name, const ValueIndicator& indicator, ValueTrait trait,
                               TrailPurpose purpose) const {
    if (indicator.Trait == trait) {
        // The purposes must be identical: a parameter stored for All does not accept an addition
        // for UserTrack. The kind is compared first, so when both differ only the kind is
        // reported.
        if (indicator.Purpose == purpose) return true;
        Logger::Warning("Parameter {0} first logged for {1}, and now trying to log for {2}",
                        {ToString(name), ToString(indicator.Purpose), ToString(purpose)});
        return false;
    }
    Logger::Warning("Parameter {0} first logged as {1}, and now trying to log as {2}",
                    {ToString(name), ToString(indicator.Trait), ToString(trait)});
    return false;
}

std::string UserTrail::ToJson(std::string& writer, TrailPurpose purpose) const {
    writer += '{';
    bool first = true;
    for (const auto& [name, indicator] : parameters) {
        // Asking for UserTrack yields the All and UserTrack parameters; asking for All yields only
        // those stored for All.
        if (indicator.Purpose != TrailPurpose::All && indicator.Purpose != purpose) continue;
        if (!first) writer += ", ";
        first = false;
        writer += '"';
        writer += UserParameterExtension::GetJsonKey(name);
        writer += "\": ";
        // Meaningful only for the kinds kept in vectors. For Int32 the number may be negative and
        // the converted index is not used.
        const auto index = static_cast<std::size_t>(indicator.Value);
        switch (indicator.Trait) {
        case ValueTrait::Int32:
            writer += std::to_string(indicator.Value);
            break;
        case ValueTrait::Int64:
            writer += std::to_string(longValues.at(index));
            break;
        case ValueTrait::String:
            writer += Quote(strValues.at(index));
            break;
        case ValueTrait::Int32List:
            writer += nlohmann::json(intLists.at(index)).dump();
            break;
        case ValueTrait::Dictionary: {
            // The ordered variant keeps the entries in the sequence they were added; the plain
            // json object would sort the keys.
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            for (const auto& [key, value] : dictionaries.at(index))
                object[key] = value;
            writer += object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            break;
        }
        case ValueTrait::Invalid:
            writer += "null";
            break;
        }
    }
    writer += '}';
    return writer;
}

std::string UserTrail::ToRecordJson(TrailPurpose purpose, int64_t& sessionCounter, const Header& header,
                                    const Model::User* fallbackUser) const {
    const std::string eventName = ToString(trailEvent);
    std::string out = "{ ";
    Member(out, "type", eventName);
    const auto member = [&](std::string_view key, const std::string& value) {
        out += ' ';
        Member(out, key, value);
    };
    member("sessionId", std::to_string(sessionCounter));
    // Counted before the player is read, so a record whose account members fail still uses up its
    // number.
    ++sessionCounter;
    member("serverName", header.serverName);
    member("serverIPAddress", header.serverIPAddress);
    member("actionId", std::to_string(header.actionID));
    member("serviceId", header.serviceID);
    std::string created;
    DateTimeFormatter::AppendDate(created, header.createDate, "yyyy-MM-dd HH:mm:ss.fff");
    member("createDate", created);
    try {
        // Without any user, or when reading the account throws, the error is logged and the line
        // is still finished with the members written so far. Each value is computed before its
        // member is appended, so such a failure leaves no half-written member.
        const Model::User* owner = user ? user : fallbackUser;
        if (!owner) throw std::runtime_error("The game-log record has no user");
        member("accountNo", std::to_string(owner->ID()));
        member("KVSN", owner->Account().Kvsn().value_or(std::string()));
        member("Country", owner->Account().LastLoggedInCountry().value_or(std::string()));
    } catch (const std::exception& ex) {
        Logger::Exception(ex);
    }
    // The parameter object sits under the event's own name, after the separator left by the last
    // header member: "type": "X", and so on, then "X": {...}.
    out += Quote(eventName);
    out += ": ";
    ToJson(out, purpose);
    out += '}';
    return out;
}

} // namespace Tarnwick::Skarvo::Model
