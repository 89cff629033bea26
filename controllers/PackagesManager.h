#pragma once

// The shop package catalogue: when and to whom each cash-shop package is sold. The packages themselves
// (contents, prices, pictures) are "Package" rows; the catalogue is a JSON file downloaded at start-up
// ("/game/<distributor>/ShopPackages.json" on the content origin, "DefaultShopPackages.json" as the
// fallback) holding one ShopPackage record per package id. PackagesManager keeps the records and answers
// whether a package is on sale for the logged-in player now, which sale period runs and when it ends.
//
// The download: two attempts at the server's own file, then the default file. Every failure waits before
// the next attempt (0.5 s, doubled up to 30 s). When the default file has failed once the start-up goes
// on without a catalogue (no package is on sale) and the attempts carry on in the background until one
// succeeds. A restart keeps a loaded catalogue. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/SortedDictionary.h"
#include "core/TimeSpan.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Model {
class User;
class Package;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

// One catalogue record; the JSON keys are the field names. The last three are computed by the checks.
struct ShopPackage {
    int32_t ID = 0;
    DateTime StartDate = DateTime::MinValue;
    DateTime EndDate = DateTime::MinValue;
    std::optional<std::string> SellTime;
    std::optional<std::string> CoolTime;
    bool IsOnlyOne = false;
    int32_t MinCastleLevel = 0;
    int32_t MaxCastleLevel = 0;
    int32_t BuildingFamilyID = 0;
    int32_t MinBuildingLevel = 0;
    int32_t MaxBuildingLevel = 0;
    int32_t HeroID = 0;
    int32_t PrerequisiteID = 0;
    std::optional<std::vector<int32_t>> SimilarPackageIDs;
    int32_t Period = -1;
    DateTime PeriodEndDate = DateTime::MinValue;
    bool BoughtSimilarPackages = false;
};

// "d.hh:mm[:ss[.fffffff]]" or "hh:mm[:ss[.fffffff]]" (an optional leading '-'); none for anything else.
std::optional<TimeSpan> ParseTimeSpan(const std::string& text);
// "yyyy-mm-dd[Thh:mm[:ss[.fffffff]]][Z]" (a space may stand for the 'T'), read as UTC wall-clock time.
std::optional<DateTime> ParseDateTime(const std::string& text);

class PackagesManager {
public:
    using Catalogue = SortedDictionary<int32_t, std::shared_ptr<ShopPackage>>;
    // One download of a URL: fills `body` on success, `error` otherwise.
    struct Download {
        std::optional<std::string> body;
        std::string error;
    };
    using Fetch = std::function<Motor::Routine(std::string url, Download& result)>;
    // Runs a routine on a scene object that lives as long as the process (the background retries).
    using StartRoutine = std::function<void(Motor::Routine)>;

    static PackagesManager& Instance();

    // The catalogue, or null before a download succeeded.
    const Catalogue* ShopPackages() const { return shopPackages.get(); }
    // Reads a catalogue text: the first JSON array anywhere in the document, as records; unknown keys are
    // ignored. False (and nothing changed) for a document without an array, an unreadable one, a record of
    // the wrong form or a repeated id.
    bool Load(const std::string& text);
    void Clear() { shopPackages.reset(); }

    // The start-up step: the downloads as described above. `serverUrl` and `defaultUrl` are the two
    // files; `background` runs the later attempts once the start-up has gone on.
    Motor::Routine LoadShopPackages(std::string serverUrl, std::string defaultUrl, Fetch fetch,
                                    StartRoutine background);
    // The wait after the n-th failure in a row (1-based).
    static float RetryDelay(int32_t failures);
    // True while background attempts run.
    bool Retrying() const { return retrying; }

    // The sale checks, for the logged-in player (none logged in: nothing is on sale).
    bool IsOkay(int32_t id);
    bool IsOnlyOne(int32_t id) const;
    bool AlreadyBoughtSimlarPackages(int32_t id) const;
    DateTime GetPeriodEndDate(int32_t id) const;
    bool CheckSellTime(int32_t id);
    bool CheckOnlyOne(int32_t id);
    bool CheckCastleLevel(int32_t id) const;
    bool CheckBuildingLevel(int32_t id) const;
    bool CheckHero(int32_t id) const;
    bool CheckPrerequisite(int32_t id);
    bool CheckSimilarPackages(int32_t id);
    // The running sale period of the package at `t`: -1 outside the window, in the pause or when the
    // record's times do not read; `reset` also sets the record's PeriodEndDate.
    int32_t GetSellTimePeriod(int32_t id, DateTime t, bool reset);
    // The first package (ascending id) whose prerequisite is `id`; 0 when none.
    int32_t GetPackageIDatPrerequiste(int32_t id) const;

    // The player the checks read and the clock they compare with; the hub's player and the synchronised
    // UTC now unless a test sets them.
    std::function<Model::User*()> CurrentUser;
    std::function<DateTime()> Now;

private:
    PackagesManager();
    ShopPackage* Find(int32_t id) const;
    Model::User* User() const;
    DateTime LastPurchase(int32_t id) const;
    Motor::Routine Background(std::string defaultUrl, Fetch fetch, int32_t failures);

    std::unique_ptr<Catalogue> shopPackages;
    bool retrying = false;
};

// The read-only view of one package that the payment controller and the shop screens use: its row, its
// catalogue record and the player's purchases.
class PackageFactor {
public:
    explicit PackageFactor(int32_t id);

    const std::shared_ptr<const Model::Package>& Data() const { return data; }
    int32_t ID() const { return id; }
    bool Valid() const { return data != nullptr; }
    std::string Name() const;
    std::string Desc() const;
    std::string ProductID() const;
    int32_t AdvantageRate() const;
    int32_t Order() const;
    int32_t PaidGold() const;
    int32_t FreeGold() const;
    bool EnableButtonEffect() const;
    bool HasIcon() const;
    // The HUD icon name ("" for none) and the package image name.
    std::string IconName() const;
    std::string PackageImage() const;
    int32_t BonusFreeGold() const;
    bool IsSpecial() const;
    bool Purchased() const;
    bool IsOnlyOne() const;
    bool IsOkay() const;
    bool AlreadyBoughtSimilarPackages() const;
    DateTime EndTime() const;

private:
    int32_t id = 0;
    std::shared_ptr<const Model::Package> data;
};

} // namespace Tarnwick::Skarvo::Client::Controller
