#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/IRandom.h"
#include "core/ReadOnlyDictionary.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "core/TimeSpan.h"
#include "data/TrackedObject.h"
#include "model/common/UserAppearance.h"
#include "model/world/Coordinate.h"
#include "model/world/MapAlliance.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/ThroneStateTrait.h"
#include "model/world/ThroneTitleState.h"

namespace Tarnwick::Skarvo::Model {
class Monster;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Model::World {

class MarchAppearance;

// The throne tile's state: where the throne and its flag are, the weekly war's times, the alliance that
// holds the flag, the last conqueror and the history of conquests, the king's gifts and the titles the king
// hands out. The server runs the war; its notices are applied through StartWar, Capture, Release and
// Finish. Times are the game clock's (TimeHelper::Now) unless named otherwise.
class Throne : public Model::TrackedObject<Throne> {
public:
    static constexpr std::string_view TypeName = "Throne";
    static constexpr std::string_view FirstWarDelayKey = "magic.InitValue.WarOfThroneDelayTime";
    static constexpr std::string_view OutbreakKey = "magic.InitValue.HolyWarTime.Phase1";
    static constexpr std::string_view DefenseKey = "magic.InitValue.HolyWarTime.Phase2";
    // The war opens at one of this many ten-minute marks of its Saturday.
    static constexpr int32_t WarStartSlots = 144;
    // How long before the start the war counts as being prepared.
    static constexpr int32_t PreparationSeconds = 10'800;
    using HistoryMap = SortedDictionary<int32_t, std::shared_ptr<ThroneConqueror>>;
    using GiftMap = ThronePrivilege::GiftMap;
    using TitleStateMap = ThronePrivilege::TitleStateMap;

    // The codec's: location Invalid, empty maps.
    Throne();
    // A new throne at `location`; its first war opens on the first Saturday after the device's clock plus
    // the first-war delay, at a random ten-minute mark.
    Throne(World::Coordinate location, IRandom& random);

    // The named constants, read again after each load of the constants table (a missing one reads -1).
    static TimeSpan FirstWarDelayDuration();
    static TimeSpan OutbreakDuration();
    static TimeSpan DefenseDuration();
    // King's gift item id -> how many users may receive it per reign; a type without its package id is
    // left out. The reference holds until the constants table is next loaded.
    static const SortedDictionary<int32_t, int32_t>& RewardItems();

    // The first Saturday 00:00 not earlier than nextAvailableTime plus random(144) x 10 minutes.
    static DateTime GetWarStartTime(DateTime nextAvailableTime, IRandom& random);

    World::Coordinate Location() const { return location; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<ThroneConqueror>> Histories() const {
        return histories;
    }
    int32_t Generation() const { return generation; }
    int32_t ConqueredCount() const { return conqueredCount; }
    DateTime StartTime() const { return startTime; }
    int32_t CapturedAllianceID() const { return capturedAllianceID; }
    const std::optional<std::string>& CapturedAllianceShortName() const { return capturedAllianceShortName; }
    DateTime UpdateTime() const { return updateTime; }
    World::Coordinate FlagLocation() const { return flagLocation; }
    World::Coordinate FlagStartLocation() const { return flagStartLocation; }
    DateTime CaptureTime() const { return captureTime; }
    int32_t ConqueredAllianceID() const { return conqueredAllianceID; }
    int32_t ConqueredAllianceMasterID() const { return conqueredAllianceMasterID; }
    ReadOnlyDictionary<int32_t, int32_t> RewardedGifts() const { return rewardedGifts; }
    ReadOnlyDictionary<int32_t, std::shared_ptr<ThroneTitleState>> TitleStates() const { return titleStates; }
    const std::shared_ptr<World::MarchAppearance>& MarchAppearance() const { return marchAppearance; }
    void SetMarchAppearance(std::shared_ptr<World::MarchAppearance> value) {
        marchAppearance = std::move(value);
    }

    // The end of the current phase: the defence period once the flag is held, else the outbreak period.
    DateTime EndTime() const;
    bool WarActive() const { return startTime <= updateTime; }
    ThroneStateTrait GetState(DateTime now) const;
    ThroneStateTrait State() const;
    // Where the flag is now, on its straight way from its start to the capital.
    World::Coordinate CurrentFlagLocation() const;
    World::Coordinate GetFlagLocation(DateTime now) const;
    // The monster defending the throne in this war; null when there is none.
    std::shared_ptr<const Model::Monster> GetDefender() const;

    void StartWar();
    void Capture(const MapAlliance& alliance, std::shared_ptr<World::MarchAppearance> carrier);
    void Release(DateTime releaseTime);
    // A conqueror already listed for the current generation fails with ArgumentException, changing nothing.
    void Finish(std::shared_ptr<ThroneConqueror> conqueror, DateTime nextStartTime);

    int32_t GetRemainGiftCount(int32_t itemID);
    // 5103 for a user already given a gift, 5102 when none is left of the item.
    void RewardItem(int32_t userID, int32_t itemID);
    // This throne's own gift and title maps.
    ThronePrivilege GetPrivilege() const { return ThronePrivilege(rewardedGifts, titleStates); }

    // When a queued user is next due to be appointed: the largest time during a war or without one.
    DateTime TitleReplacementTime() const;
    void InitializeTitleApplicants();
    int32_t GetAppliedTitleID(int32_t userID);
    // The title's state, created when it has none.
    std::shared_ptr<ThroneTitleState> GetTitleState(int32_t titleID);
    // 5104 when the user already holds, is queued for or applied for a title.
    void Apply(std::shared_ptr<Model::UserAppearance> userAppearance, int32_t titleID);
    // 5109 without an application; then the title's own rules.
    void EnqueueApplicant(std::shared_ptr<Model::UserAppearance> userAppearance);
    void DequeueApplicant(std::shared_ptr<Model::UserAppearance> userAppearance);
    void RemoveApplicant(int32_t userID);
    // 5105 before the title's cool time has passed. The user leaves an earlier title; the holder it
    // displaces loses its title in the cache too.
    void Appoint(int32_t titleID, std::shared_ptr<Model::UserAppearance> userAppearance, DateTime now);
    // The dismissed holder; 0 for a title without one.
    int32_t Dismiss(int32_t titleID);
    bool TryGetTitleState(int32_t userID, std::shared_ptr<ThroneTitleState>& state) const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("location", self.location);
        v("histories", self.histories);
        v("generation", self.generation);
        v("conqueredCount", self.conqueredCount);
        v("startTime", self.startTime);
        v("capturedAllianceID", self.capturedAllianceID);
        v("capturedAllianceShortName", self.capturedAllianceShortName);
        v("updateTime", self.updateTime);
        v("flagLocation", self.flagLocation);
        v("flagStartLocation", self.flagStartLocation);
        v("captureTime", self.captureTime);
        v("conqueredAllianceID", self.conqueredAllianceID);
        v("conqueredAllianceMasterID", self.conqueredAllianceMasterID);
        v("rewardedGifts", self.rewardedGifts);
        v("titleStates", self.titleStates);
        v("MarchAppearance", self.marchAppearance);
    }

    World::Coordinate location = World::Coordinate::Invalid();
    std::shared_ptr<HistoryMap> histories;
    int32_t generation = 0;
    int32_t conqueredCount = 0;
    DateTime startTime;
    int32_t capturedAllianceID = 0;
    std::optional<std::string> capturedAllianceShortName;
    DateTime updateTime;
    World::Coordinate flagLocation;
    World::Coordinate flagStartLocation;
    DateTime captureTime;
    int32_t conqueredAllianceID = 0;
    int32_t conqueredAllianceMasterID = 0;
    std::shared_ptr<GiftMap> rewardedGifts;
    std::optional<Dictionary<int32_t, int32_t>> givenGiftCount;
    std::shared_ptr<TitleStateMap> titleStates;
    std::optional<Dictionary<int32_t, int32_t>> titleAppliedUserIds;
    std::shared_ptr<World::MarchAppearance> marchAppearance;

private:
    int32_t RequireAppliedTitle(int32_t userID);
};

} // namespace Tarnwick::Skarvo::Model::World
