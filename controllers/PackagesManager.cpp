/*
 * Loads the shop catalogue from JSON text and decides which packages can be offered to the player
 * now. LoadShopPackages fetches the text and Load turns it into records, which the checks then
 * find by id. IsOkay runs the checks in order: the sale time comes first and stores the current
 * period in the record, and the later checks compare purchases with that period. PackageFactor
 * joins one package's display data with the answers of the shared manager.
 */
#include "controllers/PackagesManager.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "controllers/GameController.h"
#include "core/Logger.h"
#include "core/TimeHelper.h"
#include "data/Package.h"
#include "data/Reward.h"
#include "engine/Waits.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserPaymentComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {

using Json = nlohmann::json;

// Reads `digits` decimal digits at `pos` (fewer allowed when `exact` is false); none when there are none.
std::optional<int64_t> Digits(const std::string& s, std::size_t& pos, std::size_t maxDigits, bool exact) {
    std::size_t start = pos;
    int64_t value = 0;
    // The cast is needed because std::isdigit is undefined for negative char values, which
    // non-ASCII bytes can give.
    while (pos < s.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    // The position stays where reading stopped even on failure, so callers give up at once and
    // never try another form from there.
    if (pos == start || (exact && pos - start != maxDigits)) return std::nullopt;
    return value;
}

// ".fffffff": up to seven digits of a second, as ticks.
std::optional<int64_t> Fraction(const std::string& s, std::size_t& pos) {
    // A missing point is a fraction of zero, but a point with no digit after it is an error.
    if (pos >= s.size() || s[pos] != '.') return int64_t{0};
    ++pos;
    std::size_t start = pos;
    auto digits = Digits(s, pos, 7, false);
    if (!digits) return std::nullopt;
    int64_t ticks = *digits;
    // Pads to seven places: ".5" reads 5 and is multiplied by ten six times, giving 5,000,000
    // ticks, half a second. An eighth digit stays unread and makes the caller refuse the text.
    for (std::size_t n = pos - start; n < 7; ++n)
        ticks *= 10;
    return ticks;
}

} // namespace

// Reads an optional minus, then either a bare day count or optional days with a point, hours,
// minutes, seconds and a fraction. The character after the first number decides what that number
// was: "1.02:30:00" is 1 day, 2 hours and 30 minutes, while "12:30" is 12 hours and 30 minutes.
std::optional<TimeSpan> ParseTimeSpan(const std::string& text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    auto first = Digits(text, pos, 8, false);
    if (!first) return std::nullopt;
    int64_t days = 0;
    std::optional<int64_t> hours;
    if (pos < text.size() && text[pos] == '.') {
        days = *first;
        ++pos;
        hours = Digits(text, pos, 2, false);
    } else if (pos == text.size()) {
        // A bare number is a count of days.
        days = *first;
        hours = 0;
    } else {
        hours = first;
    }
    if (!hours) return std::nullopt;
    int64_t minutes = 0, seconds = 0, fraction = 0;
    if (pos < text.size()) {
        if (text[pos] != ':') return std::nullopt;
        ++pos;
        auto m = Digits(text, pos, 2, false);
        if (!m) return std::nullopt;
        minutes = *m;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            auto sec = Digits(text, pos, 2, false);
            if (!sec) return std::nullopt;
            seconds = *sec;
            auto f = Fraction(text, pos);
            if (!f) return std::nullopt;
            fraction = *f;
        }
    }
    // Leftover text fails the parse, and hours stop at 23 even without a day part, so a full day
    // must be written as "1" or "1.00:00".
    if (pos != text.size() || *hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    const int64_t ticks = days * TimeSpan::TicksPerDay + *hours * TimeSpan::TicksPerHour +
                          minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
    // The sign covers the whole sum: "-1.06:00" is minus 30 hours, not minus one day plus six
    // hours.
    return TimeSpan::FromTicks(negative ? -ticks : ticks);
}

// Reads a date as yyyy-MM-dd with an optional time after a 'T' or a space. Unlike in ParseTimeSpan
// the widths are fixed, so "2024-1-5" is refused.
std::optional<DateTime> ParseDateTime(const std::string& text) {
    std::size_t pos = 0;
    auto year = Digits(text, pos, 4, true);
    // The test also steps over the separator; the bounds check before it keeps the index inside
    // the text.
    if (!year || pos >= text.size() || text[pos++] != '-') return std::nullopt;
    auto month = Digits(text, pos, 2, true);
    if (!month || pos >= text.size() || text[pos++] != '-') return std::nullopt;
    auto day = Digits(text, pos, 2, true);
    // The year and month ranges are tested first, so DaysInMonth is asked only about a real month.
    // It rejects 30 February and accepts the 29th only in leap years.
    if (!day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DateTime::DaysInMonth(static_cast<int32_t>(*year), static_cast<int32_t>(*month)))
        return std::nullopt;
    int64_t hour = 0, minute = 0, second = 0, fraction = 0;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        auto h = Digits(text, pos, 2, true);
        if (!h || pos >= text.size() || text[pos++] != ':') return std::nullopt;
        auto m = Digits(text, pos, 2, true);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            auto s = Digits(text, pos, 2, true);
            if (!s) return std::nullopt;
            second = *s;
            auto f = Fraction(text, pos);
            if (!f) return std::nullopt;
            fraction = *f;
        }
    }
    // A closing 'Z' is skipped without any conversion. An offset such as "+09:00" is left over and
    // fails the next test.
    if (pos < text.size() && text[pos] == 'Z') ++pos;
    if (pos != text.size() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const DateTime date(static_cast<int32_t>(*year), static_cast<int32_t>(*month),
                        static_cast<int32_t>(*day));
    return DateTime(date.Ticks() + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond + fraction);
}

namespace {

// Searches depth first, so the records may sit under any wrapper objects. Object members come in
// key order, not file order, so with two arrays the one under the smaller key is found. The result
// points into the document and lives only as long as it does.
const Json* FirstArray(const Json& node) {
    if (node.is_array()) return &node;
    if (node.is_object())
        for (const auto& [key, value] : node.items())
            if (const Json* found = FirstArray(value)) return found;
    return nullptr;
}

// A record from one array element; false for a value of the wrong type.
bool ReadRecord(const Json& element, ShopPackage& record) {
    if (!element.is_object()) return false;
    // This reader and the three below share one rule: a missing or null key leaves the field's
    // default and succeeds, while a value of the wrong type fails the record. Here 3.0 fails for
    // not being an integer, and 3000000000 for not fitting the field.
    const auto integer = [&](const char* key, int32_t& out) {
        auto it = element.find(key);
        if (it == element.end() || it->is_null()) return true;
        if (!it->is_number_integer()) return false;
        const auto v = it->get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(v);
        return true;
    };
    const auto boolean = [&](const char* key, bool& out) {
        auto it = element.find(key);
        if (it == element.end() || it->is_null()) return true;
        if (!it->is_boolean()) return false;
        out = it->get<bool>();
        return true;
    };
    // SellTime and CoolTime are kept as text and parsed only in GetSellTimePeriod. An unreadable
    // span therefore does not fail the load, but its package is never in a sale period.
    const auto text = [&](const char* key, std::optional<std::string>& out) {
        auto it = element.find(key);
        if (it == element.end() || it->is_null()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    const auto date = [&](const char* key, DateTime& out) {
        auto it = element.find(key);
        if (it == element.end() || it->is_null()) return true;
        if (!it->is_string()) return false;
        auto parsed = ParseDateTime(it->get<std::string>());
        if (!parsed) return false;
        out = *parsed;
        return true;
    };
    // Stops at the first bad field and leaves the record half filled, so the caller must discard
    // it on false.
    bool ok = integer("ID", record.ID) && date("StartDate", record.StartDate) &&
              date("EndDate", record.EndDate) && text("SellTime", record.SellTime) &&
              text("CoolTime", record.CoolTime) && boolean("IsOnlyOne", record.IsOnlyOne) &&
              integer("MinCastleLevel", record.MinCastleLevel) &&
              integer("MaxCastleLevel", record.MaxCastleLevel) &&
              integer("BuildingFamilyID", record.BuildingFamilyID) &&
              integer("MinBuildingLevel", record.MinBuildingLevel) &&
              integer("MaxBuildingLevel", record.MaxBuildingLevel) && integer("HeroID", record.HeroID) &&
              integer("PrerequisiteID", record.PrerequisiteID);
    if (!ok) return false;
    if (auto it = element.find("SimilarPackageIDs"); it != element.end() && !it->is_null()) {
        if (!it->is_array()) return false;
        std::vector<int32_t> ids;
        for (const auto& id : *it) {
            if (!id.is_number_integer()) return false;
            ids.push_back(static_cast<int32_t>(id.get<int64_t>()));
        }
        record.SimilarPackageIDs = std::move(ids);
    }
    // Computed state: whatever the file says is replaced by the first check.
    record.Period = -1;
    record.PeriodEndDate = DateTime::MinValue;
    record.BoughtSimilarPackages = false;
    return true;
}

} // namespace

PackagesManager::PackagesManager() = default;

PackagesManager& PackagesManager::Instance() {
    static PackagesManager manager;
    return manager;
}

// All or nothing: the new catalogue is built aside and takes the old one's place only when every
// element was read. On false the earlier catalogue stays in use. An empty array counts as loaded
// and ends the retries.
bool PackagesManager::Load(const std::string& text) {
    // With these arguments bad JSON gives a discarded value instead of throwing.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return false;
    const Json* array = FirstArray(document);
    if (array == nullptr) return false;
    auto catalogue = std::make_unique<Catalogue>();
    for (const auto& element : *array) {
        auto record = std::make_shared<ShopPackage>();
        if (!ReadRecord(element, *record)) return false;
        if (catalogue->ContainsKey(record->ID)) {
            Logger::Warning("Shop catalogue: package {0} is listed twice", {std::to_string(record->ID)});
            return false;
        }
        catalogue->Add(record->ID, record);
    }
    // The old records are released here unless someone else shares them, so a pointer from Find
    // must not be kept across a load.
    shopPackages = std::move(catalogue);
    return true;
}

// The wait in seconds doubles with each failure: 0.5 after the first, 1 after the second, 2 after
// the third, and 30 from the seventh on. The loop ends once the cap is reached, so a large count
// costs nothing.
float PackagesManager::RetryDelay(int32_t failures) {
    float delay = 0.5f;
    for (int32_t i = 1; i < failures && delay < 30.0f; ++i)
        delay *= 2;
    return std::min(delay, 30.0f);
}

// Tries the server address twice and the default address once, waiting 0.5 and then 1 second in
// between. The arguments are taken by value because the routine is suspended and resumed after its
// caller has moved on. With a catalogue already present it fetches nothing.
Motor::Routine PackagesManager::LoadShopPackages(std::string serverUrl, std::string defaultUrl, Fetch fetch,
                                                 StartRoutine background) {
    int32_t attempt = 0;
    while (!shopPackages) {
        ++attempt;
        const bool useDefault = attempt > 2;
        Download result;
        co_await fetch(useDefault ? defaultUrl : serverUrl, result);
        if (result.body && Load(*result.body)) break;
        if (!result.body)
            Logger::Info("Shop catalogue: {0}", {result.error});
        else
            Logger::Info("Shop catalogue: {0} is unreadable", {useDefault ? defaultUrl : serverUrl});
        if (useDefault) {
            // The title goes on with nothing on sale; the default file is asked for again in the background.
            Logger::Warning("Shop catalogue: none loaded, no package is on sale until one is");
            // The flag allows one background loop at a time, and that loop clears it when it ends.
            // It starts with the 3 failures so far, so its first wait is 2 seconds.
            if (background && !retrying) {
                retrying = true;
                background(Background(defaultUrl, fetch, attempt));
            }
            co_return;
        }
        co_await Motor::WaitForSecondsRealtime(RetryDelay(attempt));
    }
}

// Waits before it fetches, since the default file has just failed. It goes on until a catalogue is
// present, whether from its own fetch or from another Load.
Motor::Routine PackagesManager::Background(std::string defaultUrl, Fetch fetch, int32_t failures) {
    while (!shopPackages) {
        co_await Motor::WaitForSecondsRealtime(RetryDelay(failures));
        Download result;
        co_await fetch(defaultUrl, result);
        if (result.body && Load(*result.body)) break;
        ++failures;
    }
    retrying = false;
    Logger::Info("Shop catalogue: loaded");
}

// Null before the first load and for an unknown id, so callers must test it. The record can be
// changed even through this const method, and the checks do write their results into it.
ShopPackage* PackagesManager::Find(int32_t id) const {
    if (!shopPackages) return nullptr;
    const auto* found = shopPackages->TryGet(id);
    return found != nullptr ? found->get() : nullptr;
}

// A set CurrentUser source decides alone: when it returns null, the hub's player is not tried.
Model::User* PackagesManager::User() const {
    if (CurrentUser) return CurrentUser();
    if (!GameController::Verify()) return nullptr;
    return GameController::Instance()->CurrentUser().get();
}

DateTime PackagesManager::LastPurchase(int32_t id) const {
    Model::User* user = User();
    if (user == nullptr) return DateTime::MinValue;
    // Kept in a local because the pointer found below refers into it.
    const auto packages = user->Payment().Packages();
    const DateTime* found = packages.TryGet(id);
    // A package never bought gives the earliest date, which lies before any later StartDate and so
    // falls into no sale period.
    return found != nullptr ? *found : DateTime::MinValue;
}

int32_t PackagesManager::GetSellTimePeriod(int32_t id, DateTime t, bool reset) {
    ShopPackage* record = Find(id);
    if (record == nullptr || !record->SellTime || !record->CoolTime) return -1;
    const auto sell = ParseTimeSpan(*record->SellTime);
    const auto cool = ParseTimeSpan(*record->CoolTime);
    if (!sell || !cool) return -1;
    const int64_t S = record->StartDate.Ticks();
    const int64_t T = t.Ticks();
    // Both ends of the range count as inside.
    if (T < S || T > record->EndDate.Ticks()) return -1;
    const int64_t cycle = sell->Ticks() + cool->Ticks();
    // A cycle of zero would divide by zero below.
    if (cycle <= 0 || sell->Ticks() < 0) return -1;
    const int64_t elapsed = T - S;
    // The last moment of the selling span still belongs to the sale.
    if (elapsed % cycle > sell->Ticks()) return -1;
    const int64_t period64 = elapsed / cycle;
    if (period64 > std::numeric_limits<int32_t>::max()) return -1;
    const auto period = static_cast<int32_t>(period64);
    // Only a check of the current time asks for this; purchase dates pass false so that they don't
    // overwrite the end date. In the example above the end is 1 January plus 3 and 7 days, the
    // 11th. A result of -1 leaves the previous end date in place.
    if (reset) {
        const int64_t end = S + sell->Ticks() + period64 * cycle;
        record->PeriodEndDate = DateTime(std::min<int64_t>(end, DateTime::MaxTicks));
    }
    return period;
}

// Renews Period on each call, whereas the checks below compute it only while it is -1. Run this
// first, or they may compare with a period that has passed.
bool PackagesManager::CheckSellTime(int32_t id) {
    ShopPackage* record = Find(id);
    if (record == nullptr) return false;
    record->Period = GetSellTimePeriod(id, Now ? Now() : TimeHelper::Now(), true);
    return record->Period != -1;
}

bool PackagesManager::CheckOnlyOne(int32_t id) {
    ShopPackage* record = Find(id);
    if (record == nullptr) return false;
    if (!record->IsOnlyOne) return true;
    if (record->Period == -1) record->Period = GetSellTimePeriod(id, Now ? Now() : TimeHelper::Now(), false);
    const int32_t bought = GetSellTimePeriod(id, LastPurchase(id), false);
    // Refuses only a purchase made in the current period: a package bought in period 0 can be
    // bought again in period 1.
    return bought == -1 || bought != record->Period;
}

bool PackagesManager::CheckCastleLevel(int32_t id) const {
    ShopPackage* record = Find(id);
    Model::User* user = User();
    if (record == nullptr || user == nullptr) return false;
    const int32_t level = user->City().CastleLevel();
    // Both limits are inclusive.
    return record->MinCastleLevel <= level && level <= record->MaxCastleLevel;
}

bool PackagesManager::CheckBuildingLevel(int32_t id) const {
    ShopPackage* record = Find(id);
    if (record == nullptr) return false;
    // A family id below 1 means no building is required, and the check then passes without a
    // player.
    if (record->BuildingFamilyID < 1) return true;
    Model::User* user = User();
    if (user == nullptr) return false;
    const int32_t level = user->City().GetCurrentLevel(record->BuildingFamilyID);
    return record->MinBuildingLevel <= level && level <= record->MaxBuildingLevel;
}

bool PackagesManager::CheckHero(int32_t id) const {
    ShopPackage* record = Find(id);
    if (record == nullptr) return false;
    // As with buildings, an id below 1 sets no condition.
    if (record->HeroID < 1) return true;
    Model::User* user = User();
    return user != nullptr && user->Hero().Heroes().ContainsKey(record->HeroID);
}

bool PackagesManager::CheckPrerequisite(int32_t id) {
    ShopPackage* record = Find(id);
    if (record == nullptr) return false;
    if (record->PrerequisiteID < 1) return true;
    if (record->Period == -1) record->Period = GetSellTimePeriod(id, Now ? Now() : TimeHelper::Now(), false);
    // The prerequisite's purchase is placed on this package's own timetable, so it must have been
    // bought during the current period; one bought a period earlier no longer counts.
    const int32_t bought = GetSellTimePeriod(id, LastPurchase(record->PrerequisiteID), false);
    // The test for -1 matters when this package is off sale too: two values of -1 would otherwise
    // pass as equal.
    return bought != -1 && bought == record->Period;
}

// Never refuses a known package. Its work is to set the flag that AlreadyBoughtSimlarPackages
// reports.
bool PackagesManager::CheckSimilarPackages(int32_t id) {
    ShopPackage* record = Find(id);
    if (record == nullptr) return false;
    if (record->Period == -1) record->Period = GetSellTimePeriod(id, Now ? Now() : TimeHelper::Now(), false);
    // Cleared first so that a purchase from an earlier period does not linger.
    record->BoughtSimilarPackages = false;
    if (record->SimilarPackageIDs)
        for (int32_t similar : *record->SimilarPackageIDs) {
            const int32_t bought = GetSellTimePeriod(similar, LastPurchase(similar), false);
            if (bought != -1 && bought == record->Period) {
                record->BoughtSimilarPackages = true;
                break;
            }
        }
    return true;
}

bool PackagesManager::IsOkay(int32_t id) {
    if (!shopPackages || User() == nullptr) return false;
    // The order matters: CheckSellTime must set Period before the others read it. The chain stops
    // at the first refusal, so the similar-package flag is renewed only when everything before it
    // passes.
    return CheckSellTime(id) && CheckOnlyOne(id) && CheckCastleLevel(id) && CheckBuildingLevel(id) &&
           CheckHero(id) && CheckPrerequisite(id) && CheckSimilarPackages(id);
}

bool PackagesManager::IsOnlyOne(int32_t id) const {
    const ShopPackage* record = Find(id);
    return record != nullptr && record->IsOnlyOne;
}

// Returns what the last CheckSimilarPackages stored and checks nothing itself, so call IsOkay
// first for a current answer.
bool PackagesManager::AlreadyBoughtSimlarPackages(int32_t id) const {
    const ShopPackage* record = Find(id);
    return record != nullptr && record->BoughtSimilarPackages;
}

// The end date stored by the last successful sale-time check, or the earliest date when there has
// been none.
DateTime PackagesManager::GetPeriodEndDate(int32_t id) const {
    const ShopPackage* record = Find(id);
    return record != nullptr ? record->PeriodEndDate : DateTime::MinValue;
}

// Looks the link up backwards, from a prerequisite to the package that needs it. When several need
// it the first in catalogue order is returned, and 0 means none.
int32_t PackagesManager::GetPackageIDatPrerequiste(int32_t id) const {
    if (!shopPackages) return 0;
    for (const auto& [packageID, record] : *shopPackages)
        if (record && record->PrerequisiteID == id) return packageID;
    return 0;
}

// ---- PackageFactor ----

PackageFactor::PackageFactor(int32_t id) : id(id), data(Model::Package::Get(id)) {}

// This and the following getters fall back to an empty text, 0 or false when there is no package
// data, so a view can show an unknown id without testing it.
std::string PackageFactor::Name() const {
    return data ? data->Name() : std::string();
}
std::string PackageFactor::Desc() const {
    return data ? data->Desc() : std::string();
}
std::string PackageFactor::ProductID() const {
    return data ? data->ProductID() : std::string();
}
int32_t PackageFactor::AdvantageRate() const {
    return data ? data->AdvantageRate() : 0;
}
int32_t PackageFactor::Order() const {
    return data ? data->Order() : 0;
}
int32_t PackageFactor::PaidGold() const {
    return data ? data->Gold().Paid() : 0;
}
int32_t PackageFactor::FreeGold() const {
    return data ? data->Gold().Free() : 0;
}
bool PackageFactor::EnableButtonEffect() const {
    return data && data->EnableButtonEffect();
}
bool PackageFactor::HasIcon() const {
    return data && data->HUDIcon() && !data->HUDIcon()->empty();
}
std::string PackageFactor::IconName() const {
    // HasIcon has already proved that the data and the icon name exist, which makes the
    // dereference valid.
    return HasIcon() ? *data->HUDIcon() : std::string();
}
std::string PackageFactor::PackageImage() const {
    return data ? data->PackageImage() : std::string();
}
int32_t PackageFactor::BonusFreeGold() const {
    return data && data->BonusReward() ? data->BonusReward()->Gold() : 0;
}
// Special means the package brings free gold or a reward on top of the paid gold.
bool PackageFactor::IsSpecial() const {
    return data && (data->Gold().Free() > 0 || data->Reward() != nullptr);
}
// Picks the player by the same rule as PackagesManager::User. The question is only whether this
// package was purchased; the sale period plays no part, unlike in IsOkay.
bool PackageFactor::Purchased() const {
    Model::User* user =
        PackagesManager::Instance().CurrentUser
            ? PackagesManager::Instance().CurrentUser()
            : (GameController::Verify() ? GameController::Instance()->CurrentUser().get() : nullptr);
    return user != nullptr && user->Payment().PurchasedPackage(id);
}
bool PackageFactor::IsOnlyOne() const {
    return PackagesManager::Instance().IsOnlyOne(id);
}
// Needs both the package data and a catalogue record that passes the checks. Each call runs them
// again and renews the stored state that AlreadyBoughtSimilarPackages and EndTime read.
bool PackageFactor::IsOkay() const {
    return data && PackagesManager::Instance().IsOkay(id);
}
bool PackageFactor::AlreadyBoughtSimilarPackages() const {
    return PackagesManager::Instance().AlreadyBoughtSimlarPackages(id);
}
DateTime PackageFactor::EndTime() const {
    return PackagesManager::Instance().GetPeriodEndDate(id);
}

} // namespace Tarnwick::Skarvo::Client::Controller
