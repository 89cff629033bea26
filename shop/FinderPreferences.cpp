/*
 * Keeps finder searches in memory per user and moves them to and from one JSON text in
 * PlayerPrefs. Reading goes through FromJson, which checks the version, drops duplicates and gives
 * an empty document on a read error; writing goes through ToJson and Save. Changes made through
 * FinderPreferences write the whole document at once, while changes made directly on a VIPSearches
 * stay in memory until Save is called. The reset path works on the stored text, not on a document
 * that a caller already holds.
 */
#include "shop/FinderPreferences.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "core/scene/PrefsAssistor.h"
#include "data/TableJson.h"
#include "engine/PlayerPrefs.h"

namespace Tarnwick::Skarvo::Client {

// At most one keyword exists per tab and target pair: saving (0, 3, 5) and then (0, 3, 7) leaves
// one entry with argument 7, still at its old position.
void VIPSearches::SaveKeyword(int32_t tabID, int32_t targetID, int32_t argument) {
    const auto found = std::find_if(Keywords.begin(), Keywords.end(), [&](const Keyword& keyword) {
        return keyword.TabID == tabID && keyword.TargetID == targetID;
    });
    if (found != Keywords.end())
        found->Argument = argument;
    else
        Keywords.push_back(Keyword{tabID, targetID, argument});
    LastSearchedTab = tabID;
    LastSearchedTarget = targetID;
}

// Returns a copy, so changing the result does not change the stored keyword.
std::optional<VIPSearches::Keyword> VIPSearches::TryGetKeyword(int32_t tabID, int32_t targetID) const {
    for (const auto& keyword : Keywords)
        if (keyword.TabID == tabID && keyword.TargetID == targetID) return keyword;
    return std::nullopt;
}

Model::WorldObjectTrait
SearcheKeywordExtensions::ConvertWorldObjectTrait(const VIPSearches::Keyword& keyword) {
    if (keyword.TabID != 0) return Model::WorldObjectTrait::Invalid;
    // The cast below is reached only for targets 1 to 8, so 0 or 9 from a stored text cannot
    // become an enum value.
    if (keyword.TargetID < 1 || keyword.TargetID > 8) return Model::WorldObjectTrait::Invalid;
    return static_cast<Model::WorldObjectTrait>(keyword.TargetID);
}

// The key names must match those FromJson reads, because a missing one throws there and empties
// the whole document.
std::string FinderPreferences::ToJson() const {
    nlohmann::ordered_json searches = nlohmann::ordered_json::array();
    for (const auto& user : Searches) {
        nlohmann::ordered_json keywords = nlohmann::ordered_json::array();
        for (const auto& keyword : user.Keywords)
            keywords.push_back(
                {{"TabID", keyword.TabID}, {"TargetID", keyword.TargetID}, {"Argument", keyword.Argument}});
        searches.push_back({{"UserID", user.UserID},
                            {"Keywords", std::move(keywords)},
                            {"LastSearchedTab", user.LastSearchedTab},
                            {"LastSearchedTarget", user.LastSearchedTarget}});
    }
    return nlohmann::ordered_json{{"Version", Version}, {"Searches", std::move(searches)}}.dump();
}

namespace {
// A stored number read as a 32-bit integer: a fraction, or a number past int32's range, makes the document
// unreadable.
int32_t StoredInt32(const nlohmann::json& value) {
    if (const auto number = Model::TableJson::Int32Of(value)) return *number;
    throw std::invalid_argument("a stored number is not a 32-bit integer");
}
} // namespace

std::unique_ptr<FinderPreferences> FinderPreferences::FromJson(std::string_view text) {
    auto document = std::make_unique<FinderPreferences>();
    if (text.empty()) return document;
    try {
        // Malformed text throws here and ends in the catch below, as does a missing key or a
        // number StoredInt32 refuses.
        const auto json = nlohmann::json::parse(text);
        // The integer check comes before the conversion, so a version stored as 0.0 or "0" is
        // refused rather than converted.
        if (!json.is_object() || !json.contains("Version") || !json.at("Version").is_number_integer() ||
            json.at("Version").get<int64_t>() != ValidVersion)
            return document;
        for (const auto& entry : json.at("Searches")) {
            // Counts accepted accounts only, so a skipped duplicate does not use up a place;
            // entries after the limit are not examined.
            if (static_cast<int32_t>(document->Searches.size()) >= MaxUsers) break;
            VIPSearches user(StoredInt32(entry.at("UserID")));
            const bool known =
                std::any_of(document->Searches.begin(), document->Searches.end(),
                            [&](const VIPSearches& other) { return other.UserID == user.UserID; });
            if (known) continue;
            for (const auto& keyword : entry.at("Keywords")) {
                if (static_cast<int32_t>(user.Keywords.size()) >= MaxKeywords) break;
                const int32_t tab = StoredInt32(keyword.at("TabID"));
                const int32_t target = StoredInt32(keyword.at("TargetID"));
                // The first of two equal pairs wins, and the second one's argument is not even
                // read.
                if (user.TryGetKeyword(tab, target)) continue;
                user.Keywords.push_back({tab, target, StoredInt32(keyword.at("Argument"))});
            }
            user.LastSearchedTab = StoredInt32(entry.at("LastSearchedTab"));
            user.LastSearchedTarget = StoredInt32(entry.at("LastSearchedTarget"));
            // Added only once fully read, since the move leaves nothing in user to fill in later.
            document->Searches.push_back(std::move(user));
        }
    } catch (const std::exception& e) {
        Logger::Warning("The stored finder searches are unreadable and start empty: {0}",
                        {FormatArg(std::string(e.what()))});
        // Accounts read before the error are discarded too, so a document is never half loaded.
        return std::make_unique<FinderPreferences>();
    }
    return document;
}

std::unique_ptr<FinderPreferences> FinderPreferences::Load() {
    return FromJson(Motor::PlayerPrefs::GetString(Key));
}

void FinderPreferences::Save() const {
    Motor::PlayerPrefs::SetString(Key, ToJson());
    Motor::PlayerPrefs::Save();
}

// The reference points into the Searches vector: adding or erasing a user can invalidate it, so
// don't hold it across a Get for another id.
VIPSearches& FinderPreferences::Get(int32_t userID) {
    for (auto& user : Searches)
        if (user.UserID == userID) return user;
    Searches.emplace_back(userID);
    Save();
    return Searches.back();
}

void FinderPreferences::SaveKeyword(int32_t userID, int32_t tabID, int32_t targetID, int32_t argument) {
    Get(userID).SaveKeyword(tabID, targetID, argument);
    Save();
}

void FinderPreferences::DeleteUser(int32_t userID) {
    const auto found = std::find_if(Searches.begin(), Searches.end(),
                                    [&](const VIPSearches& user) { return user.UserID == userID; });
    // An unknown user causes no write.
    if (found == Searches.end()) return;
    Searches.erase(found);
    Save();
}

void FinderPreferences::ResetUser(int32_t userID) {
    // The temporary document lives until the end of this statement, and DeleteUser saves it when
    // it removed something.
    Load()->DeleteUser(userID);
}

void FinderPreferences::Delete() {
    // Documents in memory keep their searches, and a later Save on one writes the key again.
    Motor::PlayerPrefs::DeleteKey(Key);
}

void FinderPreferences::ConnectUserReset() {
    // Holds the id of the current registration, with 0 for none; the old handler is removed before
    // a new one is added, so repeated calls don't stack handlers.
    static int64_t handler = 0;
    if (handler != 0) PrefsAssistor::RemoveUserResetHandler(handler);
    handler =
        PrefsAssistor::AddUserResetHandler(PrefsAssistor::ResetOrder::VipFinderHistory, [](int64_t userID) {
            // Ids are 32-bit here: a wider one has no searches.
            if (userID >= INT32_MIN && userID <= INT32_MAX) ResetUser(static_cast<int32_t>(userID));
        });
}

} // namespace Tarnwick::Skarvo::Client
