#pragma once

// The player's own scout records, kept on the device per account: for each scouted tile, the latest scout
// report the player received there (the opponent, the mail that holds the report, when it was sent). Loaded
// at every login, updated by the scout notice the mail controller hands on, read by the world screens that
// offer the latest report on a tile.
//
// Stored in the player preferences: the slot count under "ScoutReportPreferences_<user>_Count" and each
// record under "AlliancePreferences_<user>_<slot>" as "x|y|opponent|mail|send ticks". A slot whose value
// does not read back as five numbers is skipped at load, and a new record takes a slot after every slot
// the store holds, so it never overwrites a record that might still be read. A stored count is believed
// only up to MaxSlots, the most records the preferences file can hold: a damaged count costs at most that
// many lookups at login. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/DateTime.h"
#include "core/scene/SingletonMono.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Client {

class ScoutReportPreferences : public SingletonMono<ScoutReportPreferences> {
public:
    static constexpr const char* CountMark = "Count";
    // The most records a preferences file of its largest size can hold, each at its shortest (a one-digit
    // user and slot, "0|0|0|0|0"): no stored count reads more slots than this.
    static const int32_t MaxSlots;

    struct PreferenceItem {
        Model::World::Coordinate Coordinate;
        int32_t OpponentUserID = 0;
        int64_t MailID = 0;
        DateTime SendTime;
        int32_t Index = 0;

        PreferenceItem() = default;
        PreferenceItem(int32_t index, int32_t x, int32_t y, int32_t opponentUserID, int64_t mailID,
                       DateTime sendTime)
            : Coordinate(x, y), OpponentUserID(opponentUserID), MailID(mailID), SendTime(sendTime),
              Index(index) {}
        // The stored value: "x|y|opponent|mail|ticks".
        std::string ToString() const;
        // A stored value read back; nothing when it is not five numbers.
        static std::optional<PreferenceItem> Parse(int32_t index, std::string_view stored);
    };

    struct CoordinateLess {
        bool operator()(const Model::World::Coordinate& a, const Model::World::Coordinate& b) const {
            return a.X != b.X ? a.X < b.X : a.Y < b.Y;
        }
    };
    using Table = std::map<Model::World::Coordinate, PreferenceItem, CoordinateLess>;

    // Replaces the records with those stored for `userID`.
    void Load(int32_t userID);
    // Records the latest report for a tile (a tile already recorded keeps its slot) and stores it.
    void UpdateScoutMail(Model::World::Coordinate coordinate, int32_t opponentUserID, int64_t mailID,
                         DateTime sendTime);

    // The tile's mail id, -1 without a record.
    int64_t GetMailID(Model::World::Coordinate coordinate) const;
    // The tile's send time, the smallest date-time without a record.
    DateTime GetSendTime(Model::World::Coordinate coordinate) const;
    // One hour after the send time: the report counts as recent before it.
    DateTime GetRecentEndTime(Model::World::Coordinate coordinate) const;

    // ---- the store ----
    int32_t ReadCount() const;
    std::optional<std::pair<Model::World::Coordinate, PreferenceItem>> Read(int32_t index) const;
    void Write(const PreferenceItem& item) const;
    void WriteCount() const;

    const Table& Records() const { return table; }
    int32_t UserID() const { return userID; }
    std::string CountKey() const;
    std::string RecordKey(int32_t index) const;

private:
    Table table;
    int32_t userID = 0;
    // The slots in use: every loaded slot, readable or not, and every slot written since.
    int32_t slotCount = 0;
};

} // namespace Tarnwick::Skarvo::Client
