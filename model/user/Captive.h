#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "data/TrackedObject.h"
#include "model/user/Hero.h"

namespace Tarnwick::Skarvo::Model {

// Another player's hero held in this player's jail, as the jailer sees it.
class Captive : public TrackedObject<Captive> {
public:
    static constexpr std::string_view TypeName = "Captive";
    // No execution before this much time has passed since the capture.
    static constexpr TimeSpan ImpossibleExecuteDuration = TimeSpan::FromTicks(TimeSpan::TicksPerHour);
    // How long a released hero walks home before it reads Normal again.
    static constexpr TimeSpan ReleasingDuration = TimeSpan::FromTicks(10 * TimeSpan::TicksPerMinute);

    // Owner user id in the upper 32 bits, hero family id in the lower: one hero of a player at most once.
    static int64_t MakeCaptiveID(int32_t userID, int32_t familyID) {
        return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(userID)) << 32 |
                                    static_cast<uint32_t>(familyID));
    }
    // The gem extraction period in seconds.
    static int32_t JewelExtractPeriod();

    // Nothing set, no hero (the codec fills the record).
    Captive() = default;
    // `extractionPeriodBoost` in thousandths shortens the wait for the first gem extraction.
    Captive(int32_t ownerUserID, int32_t iconIndex, std::optional<std::string> ownerUserName,
            std::optional<std::string> ownerAllianceName, int32_t ownerCastleLevel,
            std::shared_ptr<Model::Hero> hero, DateTime capturedTime, TimeSpan imprisonmentPeriod,
            int32_t extractionPeriodBoost);

    int64_t CaptiveID() const { return MakeCaptiveID(ownerUserID, hero ? hero->FamilyID() : 0); }
    int32_t OwnerUserID() const { return ownerUserID; }
    const std::optional<std::string>& OwnerUserName() const { return ownerUserName; }
    const std::optional<std::string>& OwnerAllianceName() const { return ownerAllianceName; }
    int32_t OwnerCastleLevel() const { return ownerCastleLevel; }
    const std::shared_ptr<Model::Hero>& Hero() const { return hero; }
    int32_t IconIndex() const { return iconIndex; }
    DateTime CapturedTime() const { return capturedTime; }
    DateTime TorturedTime() const { return torturedTime; }
    void SetTorturedTime(DateTime value) { torturedTime = value; }
    DateTime ReleaseTime() const { return releaseTime; }
    DateTime GemExtractionTime() const { return gemExtractionTime; }
    void SetGemExtractionTime(DateTime value) { gemExtractionTime = value; }

    // An installed gem to take and the waiting time over, at the game clock.
    bool CanExtractGem() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ownerUserID", self.ownerUserID);
        v("ownerUserName", self.ownerUserName);
        v("ownerAllianceName", self.ownerAllianceName);
        v("ownerCastleLevel", self.ownerCastleLevel);
        v("hero", self.hero);
        v("iconIndex", self.iconIndex);
        v("capturedTime", self.capturedTime);
        v("torturedTime", self.torturedTime);
        v("releaseTime", self.releaseTime);
        v("gemExtractionTime", self.gemExtractionTime);
    }

    int32_t ownerUserID = 0;
    std::optional<std::string> ownerUserName;
    std::optional<std::string> ownerAllianceName;
    int32_t ownerCastleLevel = 0;
    std::shared_ptr<Model::Hero> hero;
    int32_t iconIndex = 0;
    DateTime capturedTime;
    DateTime torturedTime;
    DateTime releaseTime;
    DateTime gemExtractionTime;
};

} // namespace Tarnwick::Skarvo::Model
