/*
 * Keeps the list of users who have seen the introduction as one JSON text in the device
 * preferences. Load reads it through Parse, the member functions change the copy in memory, and
 * nothing is stored until Save. ConnectUserReset ties ResetUser to the preferences' user reset.
 */
#include "tutorial/IntroPreferences.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/LogAssist.h"
#include "core/scene/PrefsAssistor.h"

namespace Tarnwick::Skarvo::Client {

IntroPreferences IntroPreferences::Parse(std::string_view stored) {
    IntroPreferences fresh;
    if (stored.empty()) return fresh;
    if (stored.size() > MaxStoredLength) {
        LogAssist::Warning("IntroPreferences: the stored record is too long; starting afresh");
        return fresh;
    }
    // Parsing with exceptions off gives a discarded value for broken text, which fails the object
    // check below.
    const nlohmann::json document = nlohmann::json::parse(stored, nullptr, false);
    if (!document.is_object()) return fresh;
    const auto version = document.find("Version");
    // The type is checked before the value is read, so a "Version" of "0" as text gives a fresh
    // record.
    if (version == document.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != ValidVersion)
        return fresh;
    const auto ids = document.find("ReadUserIDs");
    if (ids == document.end() || !ids->is_array()) return fresh;
    IntroPreferences record;
    for (const auto& id : *ids) {
        if (!id.is_number_integer()) continue;
        // Through drops duplicates and keeps the size limit for stored lists too.
        record.Through(id.get<std::int64_t>());
    }
    return record;
}

IntroPreferences IntroPreferences::Load() {
    return Parse(PrefsAssistor::Read(Prefs::ThroughIntro, ""));
}

std::string IntroPreferences::ToJson() const {
    // Written by hand for the record's member order (Version first); the ids through the JSON writer.
    return std::string("{\"Version\":") + std::to_string(Version) +
           ",\"ReadUserIDs\":" + nlohmann::json(ReadUserIDs).dump() + "}";
}

void IntroPreferences::Save() const {
    PrefsAssistor::Write(Prefs::ThroughIntro, ToJson());
    PrefsAssistor::Save();
}

bool IntroPreferences::Exist(std::int64_t userID) const {
    return std::find(ReadUserIDs.begin(), ReadUserIDs.end(), userID) != ReadUserIDs.end();
}

void IntroPreferences::Through(std::int64_t userID) {
    if (Exist(userID)) return;
    ReadUserIDs.push_back(userID);
    // One removal is enough, as one id was added: the 65th pushes out the first.
    if (ReadUserIDs.size() > MaxUsers) ReadUserIDs.erase(ReadUserIDs.begin());
}

void IntroPreferences::DeleteUser(std::int64_t userID) {
    ReadUserIDs.erase(std::remove(ReadUserIDs.begin(), ReadUserIDs.end(), userID), ReadUserIDs.end());
}

// Works on the stored record; a copy held elsewhere does not change.
void IntroPreferences::ResetUser(std::int64_t userID) {
    IntroPreferences record = Load();
    record.DeleteUser(userID);
    record.Save();
}

void IntroPreferences::ConnectUserReset() {
    static std::int64_t handler = 0;
    // Removing the earlier handler first keeps a single one connected; 0 means none yet.
    if (handler != 0) PrefsAssistor::RemoveUserResetHandler(handler);
    handler = PrefsAssistor::AddUserResetHandler(PrefsAssistor::ResetOrder::IntroList,
                                                 [](std::int64_t userID) { ResetUser(userID); });
}

} // namespace Tarnwick::Skarvo::Client
