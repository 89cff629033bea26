/*
 * Keeps one current collector for the whole process and fills it with records while game code
 * runs. Prepare starts a collector, the hooks add to it through AddRecord, Pop takes it out, and
 * ToJson turns its records into lines. The switch decides whether records are taken, and also
 * connects the sinks through which gold and player rules report. Errors while a record is built
 * are logged and cost that record, not the game action that caused it.
 */
#include "model/trail/UserTrailCollector.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/Logger.h"
#include "core/TimeHelper.h"
#include "data/GoldTrail.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// The switch starts off, and the action number starts at 1 and is raised by each batch that ToJson
// writes.
struct State {
    std::shared_ptr<UserTrailCollector> instance;
    bool enabled = false;
    int32_t actionID = 1;
};

State& Global() {
    // Built on the first call, so code running during static initialisation can use it too.
    static State state;
    return state;
}

// Only warns; the caller replaces the collector afterwards, and its records are lost unless
// someone else still holds it.
void WarnDisposing(const std::shared_ptr<UserTrailCollector>& current) {
    if (current && !current->Empty()) {
        Logger::Warning("Disposing current log {0}.", {ToString(current->MainEventTrigger())});
    }
}

// Turns the single gold report into one of two hooks: spent true goes to UserUseCash, false to
// UserAddCash, with the four amounts passed on in the same order.
void RelayGold(bool spent, int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid) {
    if (spent) {
        UserTrailCollector::UserUseCash(free, paid, totalFree, totalPaid);
    } else {
        UserTrailCollector::UserAddCash(free, paid, totalFree, totalPaid);
    }
}

// The player rules' reports, handed to the hooks below while the switch is on.
class CollectorSink final : public UserTrailSink {
public:
    void Prepare(TrailEvent mainEventTrigger, User* user) override {
        // The class name in this and the following calls is essential: an unqualified call would
        // find the override itself and recurse without end.
        UserTrailCollector::Prepare(mainEventTrigger, user);
    }
    void UserMainQuestComplete(User& user, int32_t questID, const std::string& type) override {
        UserTrailCollector::UserMainQuestComplete(user, questID, type);
    }
    void UserIngameShopBuy(int32_t itemID, int32_t amount, int32_t price, IngameShopCurrencyTypes currency,
                           IngameShopTypes shoptype) override {
        UserTrailCollector::UserIngameShopBuy(itemID, amount, price, currency, shoptype);
    }
    void UserHappeningEvent(User& user, const std::string& type) override {
        UserTrailCollector::UserHappeningEvent(user, type);
    }
    void UserStatPointGet(User& user, int32_t currentPoint, int32_t previousPoint,
                          const std::string& cause) override {
        UserTrailCollector::UserStatPointGet(user, currentPoint, previousPoint, cause);
    }
    void UserSkillUpgrade(int32_t skillID, int32_t beforeLevel, int32_t currentLevel,
                          int32_t usedPoint) override {
        UserTrailCollector::UserSkillUpgrade(skillID, beforeLevel, currentLevel, usedPoint);
    }
    void UserItemEquip(const EquipmentItem& equip) override { UserTrailCollector::UserItemEquip(equip); }
    void UserItemDequip(const EquipmentItem& equip) override { UserTrailCollector::UserItemDequip(equip); }
    void UserItemCreate(const std::string& kind, IdCounts costItems, int32_t itemUID, int32_t createCount,
                        int32_t quality, std::shared_ptr<const EquipmentItem> equipmentItem) override {
        // The costs and the item pointer arrive by value and are moved on, which spares a copy of
        // the map and a reference count change.
        UserTrailCollector::UserItemCreate(kind, std::move(costItems), itemUID, createCount, quality,
                                           std::move(equipmentItem));
    }
    void UserLevelUp(User& user, int32_t currentLevel, int32_t previousLevel) override {
        UserTrailCollector::UserLevelUp(user, currentLevel, previousLevel);
    }
    void UserAddExp(User& user, int32_t amount) override { UserTrailCollector::UserAddExp(user, amount); }
    void UserMileageGet(int32_t amount, int32_t lastUpdateStamina) override {
        UserTrailCollector::UserMileageGet(amount, lastUpdateStamina);
    }
    void UserMileageUse(int32_t amount, int32_t lastUpdateStamina) override {
        UserTrailCollector::UserMileageUse(amount, lastUpdateStamina);
    }
    void UserCharacterCreate(const Hero& hero, const std::string& type) override {
        UserTrailCollector::UserCharacterCreate(hero, type);
    }
    void CharTitleEquip(const Hero& hero, int32_t slotID) override {
        UserTrailCollector::CharTitleEquip(hero, slotID);
    }
    void CharLevelUp(const Hero& hero, int32_t beforeLevel, int32_t getExp) override {
        UserTrailCollector::CharLevelUp(hero, beforeLevel, getExp);
    }
    void CharItemEquip(User& user, const Hero& hero, const std::string& type, int32_t slotIndex,
                       int32_t beforeRank) override {
        UserTrailCollector::CharItemEquip(user, hero, type, slotIndex, beforeRank);
    }
    void CharItemDequip(User& user, const Hero& hero, const std::string& type, int32_t slotIndex,
                        int32_t afterRank, int32_t executorID) override {
        UserTrailCollector::CharItemDequip(user, hero, type, slotIndex, afterRank, executorID);
    }
    void UserAddItem(User& user, int32_t itemID, int32_t amount) override {
        UserTrailCollector::UserAddItem(user, itemID, amount);
    }
    void UserUseItem(User& user, int32_t itemID, int32_t amount) override {
        UserTrailCollector::UserUseItem(user, itemID, amount);
    }
    void UserStackakbleItemChange(const Resource* action, const Resource& remains, bool isIncrease) override {
        // The action pointer is passed on unchecked; the hook has to deal with null.
        UserTrailCollector::UserStackakbleItemChange(action, remains, isIncrease);
    }
    void UserStackakbleItemChange(ResourceType type, int32_t amount, int32_t result) override {
        UserTrailCollector::UserStackakbleItemChange(type, amount, result);
    }
    void UserBanStatusChange(const std::string& statusBefore, const std::string& status) override {
        UserTrailCollector::UserBanStatusChange(statusBefore, status);
    }
    void UserLoginReward(User& user, int32_t consecutivelyAttendanceCount) override {
        UserTrailCollector::UserLoginReward(user, consecutivelyAttendanceCount);
    }
    void UserVIPPoinGet(User& user, int32_t exp, int32_t expMax) override {
        UserTrailCollector::UserVIPPoinGet(user, exp, expMax);
    }
    void UserVIPLevelUp(User& user, int32_t beforeLevel, const std::string& cause) override {
        UserTrailCollector::UserVIPLevelUp(user, beforeLevel, cause);
    }
    void UserVIPActivation(User& user, TimeSpan additionalTime, DateTime estimatedEndTime,
                           const std::string& cause) override {
        UserTrailCollector::UserVIPActivation(user, additionalTime, estimatedEndTime, cause);
    }
};

CollectorSink& PlayerSink() {
    // Static, because Install receives a bare pointer that must stay valid as long as the switch
    // is on.
    static CollectorSink sink;
    return sink;
}

} // namespace

bool UserTrailCollector::Enabled() {
    return Global().enabled;
}

void UserTrailCollector::SetEnabled(bool value) {
    // Switching off keeps the current collector and the action number. Peek still returns that
    // collector, and switching on again continues with it.
    Global().enabled = value;
    // Gold sits below the model, the player rules below the game log: their reports reach the hooks
    // through these sinks while the switch is on.
    GoldTrail::SetSink(value ? &RelayGold : nullptr);
    // Both sinks must follow the switch together; leaving one connected would send reports from
    // one side only.
    UserTrailSink::Install(value ? &PlayerSink() : nullptr);
}

int32_t UserTrailCollector::ActionID() {
    // The number the next batch will carry, not that of the last one written.
    return Global().actionID;
}

// Does not look at the switch, so a collector is created even while logging is off; AddRecord then
// ignores it.
void UserTrailCollector::Prepare(TrailEvent mainEventTrigger) {
    auto& state = Global();
    WarnDisposing(state.instance);
    state.instance = std::make_shared<UserTrailCollector>(mainEventTrigger);
}

void UserTrailCollector::Prepare(TrailEvent mainEventTrigger, User* user) {
    // Must run before SetUser, which writes to the current collector; the other way round the user
    // would land in the one being replaced.
    Prepare(mainEventTrigger);
    SetUser(user);
}

void UserTrailCollector::SetUser(User* user) {
    auto& state = Global();
    // A null user is ignored here and the earlier one stays, whereas AddRecord also takes over a
    // null.
    if (!state.enabled || !user || !state.instance) return;
    state.instance->lastLoggedUser = user;
}

// Hands the collector to the caller and leaves the place empty, so hooks record nothing until the
// next Prepare or Transfer. While the switch is off it returns null and leaves the collector where
// it is.
std::shared_ptr<UserTrailCollector> UserTrailCollector::Pop() {
    auto& state = Global();
    if (!state.enabled) return nullptr;
    return std::exchange(state.instance, nullptr);
}

// Makes a collector current, such as one taken out earlier with Pop, so that later hooks continue
// its list. Passing null just clears the place.
void UserTrailCollector::Transfer(std::shared_ptr<UserTrailCollector> collector) {
    auto& state = Global();
    if (!state.enabled) return;
    WarnDisposing(state.instance);
    state.instance = std::move(collector);
}

std::shared_ptr<UserTrailCollector> UserTrailCollector::Peek() {
    // Shares the collector without removing it and regardless of the switch, so null here means
    // that none is present.
    return Global().instance;
}

bool UserTrailCollector::Collecting() {
    const auto& state = Global();
    return state.enabled && state.instance;
}

User* UserTrailCollector::LastUser() {
    const auto& current = Global().instance;
    return current ? current->lastLoggedUser : nullptr;
}

// Builds one record in two steps: the callback fills in the event's own parameters, then the
// common ones are added from the last logged user. Since the record joins the list only at the
// end, records made by hooks that the callback itself triggers come before it.
void UserTrailCollector::AddRecord(User* user, TrailEvent trailEvent, bool writeCause,
                                   const Callback& callback) {
    auto& state = Global();
    if (!state.enabled || !state.instance) return;
    // The callback may run game code; keep the collector it writes to alive even if it is replaced.
    const auto collector = state.instance;
    // Set before the callback, so a SetUser or a nested hook inside it can still change whose
    // level, castle and alliance are written. It stays changed even if this record is dropped.
    collector->lastLoggedUser = user;
    std::shared_ptr<UserTrail> record;
    std::optional<int32_t> allianceID;
    try {
        record = std::make_shared<UserTrail>(user, trailEvent);
        if (!callback) throw std::invalid_argument("The game-log hook has no callback");
        callback(*record);
        // Written after the callback, so the main trigger replaces any Cause the callback stored.
        if (writeCause) record->SetCause(collector->mainEventTrigger, TrailPurpose::All);
        if (collector->lastLoggedUser) allianceID = collector->lastLoggedUser->Alliance().AllianceID();
    } catch (const std::exception& ex) {
        Logger::Exception(ex);
        // A record whose callback failed is dropped entirely, since its parameters may be
        // incomplete.
        return;
    } catch (...) {
        Logger::Error("A game-log callback failed");
        return;
    }
    try {
        const User* last = collector->lastLoggedUser;
        // Reached with null when the hook had no user and nothing set one during the callback; the
        // record is then logged as an error and dropped.
        if (!last) throw std::invalid_argument("The game-log record has no user");
        // These replace values the callback stored under the same names. A player without an
        // alliance gets "0" rather than a missing parameter.
        record->SetCommonParameter(last->General().Level(), last->City().CastleLevel(),
                                   allianceID.value_or(0), TrailPurpose::All);
        // Last step on purpose: anything that throws earlier leaves the list without a
        // half-finished record.
        collector->logs.push_back(std::move(record));
    } catch (const std::exception& ex) {
        Logger::Exception(ex);
    } catch (...) {
        Logger::Error("A game-log record could not be completed");
    }
}

std::vector<std::string> UserTrailCollector::ToJson(TrailPurpose purpose, int64_t& sessionCounter,
                                                    const std::string& serverIP,
                                                    const std::string& serverName,
                                                    const std::string& serviceID) const {
    std::vector<std::string> lines;
    lines.reserve(logs.size());
    // The action number is read once, so all lines of this batch share it.
    UserTrail::Header header{serverName, serverIP, Global().actionID, serviceID, TimeHelper::UtcNow()};
    for (const auto& record : logs) {
        // Refreshed per record, so the date is the time of writing, not the time of the event.
        header.createDate = TimeHelper::UtcNow();
        // The collector's last user stands in for records that carry none.
        lines.push_back(record->ToRecordJson(purpose, sessionCounter, header, lastLoggedUser));
    }
    // Raised once per call, even with no records. With action 1, session counter 10 and three
    // records, the lines carry sessions 10, 11 and 12, all with action 1; the next batch gets
    // action 2 and starts at session 13.
    ++Global().actionID;
    return lines;
}

// Writes id and count pairs as compact text: 5 to 2 followed by 7 to 1 gives {"5" : 2,"7" : 1}.
// Null and an empty map both give {}. The pairs follow the map's own iteration order.
std::string UserTrailCollector::ToJson(const IdCounts* map) {
    std::string text = "{";
    if (map) {
        bool first = true;
        for (const auto& [key, value] : *map) {
            if (!first) text += ',';
            first = false;
            text += '"';
            text += std::to_string(key);
            text += "\" : ";
            text += std::to_string(value);
        }
    }
    text += '}';
    return text;
}

} // namespace Tarnwick::Skarvo::Model
