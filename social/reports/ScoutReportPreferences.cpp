/*
 * Remembers, for one user at a time, the last recorded scout mail of each map coordinate, in a
 * table backed by PlayerPrefs strings. Load selects the user and fills the table from numbered
 * records; UpdateScoutMail changes the table and stores the record and slot count at once; the
 * getters read the table alone. Load comes first, because it sets the user id that goes into the
 * storage keys.
 */
#include "social/reports/ScoutReportPreferences.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/TimeSpan.h"
#include "engine/PlayerPrefs.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The whole text has to be the number: "12" passes, while "", "12a", "+5" and a value too large
// for T give nullopt.
template <class T> std::optional<T> Number(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

// Empty parts are kept, so "a||b" yields three parts and a text without the mark yields one. The
// parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char mark) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(mark, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The bytes of the shortest record in the preferences file: its type byte, the key's length, the key
// "AlliancePreferences_0_0", the value's length and the value "0|0|0|0|0".
constexpr std::uintmax_t ShortestRecordBytes = 1 + 4 + 23 + 4 + 9;

} // namespace

// The shortest record takes 1 + 4 + 23 + 4 + 9 = 41 bytes, so a full file holds no more records
// than this. ReadCount caps the stored count with it, which bounds the loop in Load.
const int32_t ScoutReportPreferences::MaxSlots =
    static_cast<int32_t>(Motor::PlayerPrefs::kMaxFileSize / ShortestRecordBytes);

// The field order must match Parse. The index is left out because the record's key carries it.
std::string ScoutReportPreferences::PreferenceItem::ToString() const {
    return std::to_string(Coordinate.X) + "|" + std::to_string(Coordinate.Y) + "|" +
           std::to_string(OpponentUserID) + "|" + std::to_string(MailID) + "|" +
           std::to_string(SendTime.Ticks());
}

std::optional<ScoutReportPreferences::PreferenceItem>
ScoutReportPreferences::PreferenceItem::Parse(int32_t index, std::string_view stored) {
    const auto parts = Split(stored, '|');
    // Parts after the fifth are ignored.
    if (parts.size() < 5) return std::nullopt;
    const auto x = Number<int32_t>(parts[0]);
    const auto y = Number<int32_t>(parts[1]);
    const auto opponent = Number<int32_t>(parts[2]);
    const auto mail = Number<int64_t>(parts[3]);
    const auto ticks = Number<int64_t>(parts[4]);
    if (!x || !y || !opponent || !mail || !ticks) return std::nullopt;
    // Out-of-range ticks reject the whole record, so it never enters the table.
    if (*ticks < DateTime::MinValue.Ticks() || *ticks > DateTime::MaxValue.Ticks()) return std::nullopt;
    return PreferenceItem(index, *x, *y, *opponent, *mail, DateTime(*ticks));
}

std::string ScoutReportPreferences::CountKey() const {
    return "ScoutReportPreferences_" + std::to_string(userID) + "_" + CountMark;
}

std::string ScoutReportPreferences::RecordKey(int32_t index) const {
    return "AlliancePreferences_" + std::to_string(userID) + "_" + std::to_string(index);
}

void ScoutReportPreferences::Load(int32_t user) {
    table.clear();
    userID = user;
    slotCount = 0;
    const int32_t count = ReadCount();
    if (count < 1) return;
    // The count stays as stored even if some records fail to parse, so new records go after them
    // instead of reusing their slots.
    slotCount = count;
    // If two slots hold the same coordinate, the higher index wins.
    for (int32_t index = 0; index < count; ++index)
        if (auto record = Read(index)) table.insert_or_assign(record->first, record->second);
}

void ScoutReportPreferences::UpdateScoutMail(Model::World::Coordinate coordinate, int32_t opponentUserID,
                                             int64_t mailID, DateTime sendTime) {
    auto found = table.find(coordinate);
    if (found == table.end()) {
        // With three slots in use, the new record takes index 3 and the count becomes 4.
        const int32_t index = slotCount++;
        found = table
                    .emplace(coordinate, PreferenceItem(index, coordinate.X, coordinate.Y, opponentUserID,
                                                        mailID, sendTime))
                    .first;
    } else {
        // Index stays unchanged, so the write below replaces this coordinate's existing record.
        found->second.MailID = mailID;
        found->second.OpponentUserID = opponentUserID;
        found->second.SendTime = sendTime;
    }
    Write(found->second);
    // Load reads only indexes below the stored count, so a new record is written before the count
    // that makes it visible.
    WriteCount();
}

// Gives -1 for a coordinate without a record.
int64_t ScoutReportPreferences::GetMailID(Model::World::Coordinate coordinate) const {
    const auto found = table.find(coordinate);
    return found == table.end() ? -1 : found->second.MailID;
}

DateTime ScoutReportPreferences::GetSendTime(Model::World::Coordinate coordinate) const {
    const auto found = table.find(coordinate);
    return found == table.end() ? DateTime::MinValue : found->second.SendTime;
}

DateTime ScoutReportPreferences::GetRecentEndTime(Model::World::Coordinate coordinate) const {
    const DateTime sent = GetSendTime(coordinate);
    const TimeSpan hour = TimeSpan::FromHours(1);
    // Subtracting the hour from the maximum keeps the check itself from overflowing. An unknown
    // coordinate has the minimum time and so ends one hour after it.
    if (sent.Ticks() > DateTime::MaxValue.Ticks() - hour.Ticks()) return DateTime::MaxValue;
    return sent + hour;
}

int32_t ScoutReportPreferences::ReadCount() const {
    // An unreadable count becomes 0. A negative one passes through here and is turned away by
    // Load.
    const int32_t stored = Number<int32_t>(Motor::PlayerPrefs::GetString(CountKey(), "0")).value_or(0);
    return std::min(stored, MaxSlots);
}

std::optional<std::pair<Model::World::Coordinate, ScoutReportPreferences::PreferenceItem>>
ScoutReportPreferences::Read(int32_t index) const {
    const auto item = PreferenceItem::Parse(index, Motor::PlayerPrefs::GetString(RecordKey(index)));
    if (!item) return std::nullopt;
    return std::make_pair(item->Coordinate, *item);
}

void ScoutReportPreferences::Write(const PreferenceItem& item) const {
    Motor::PlayerPrefs::SetString(RecordKey(item.Index), item.ToString());
}

void ScoutReportPreferences::WriteCount() const {
    Motor::PlayerPrefs::SetString(CountKey(), std::to_string(slotCount));
}

} // namespace Tarnwick::Skarvo::Client
