// The game-log hooks: each keeps its arguments for its callback and hands the collector one callback per
// record. With the switch off the collector returns at once, so a callback never runs in the client.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "core/DateTimeFormatter.h"
#include "core/ExceptionCode.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/Building.h"
#include "data/Cost.h"
#include "data/DungeonMonster.h"
#include "data/EnumText.h"
#include "data/EquipmentRecipe.h"
#include "data/HeroFamily.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/Membership.h"
#include "data/Package.h"
#include "data/Player.h"
#include "data/Prerequisite.h"
#include "data/Research.h"
#include "data/Resource.h"
#include "data/SkillCategory.h"
#include "data/SkillData.h"
#include "data/TileFamily.h"
#include "data/Troop.h"
#include "model/alliance/Alliance.h"
#include "model/common/Gem.h"
#include "model/records/LoginParameter.h"
#include "model/trail/UserTrailCollector.h"
#include "model/user/Captive.h"
#include "model/user/CityQueue.h"
#include "model/user/EquipmentItem.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/March.h"
#include "model/world/MarchExtraData.h"
#include "model/world/MarchParameter.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using P = UserParameter;
using IdCounts = UserTrailCollector::IdCounts;
// Every value written by the hooks below carries this purpose, so it is named once here to keep
// the Set calls short.
constexpr TrailPurpose All = TrailPurpose::All;

// The capitalised words are the text the log carries. GuildType uses them for the approval
// setting, while the first-kill value of UserMonsterAttackLog writes "Y" or "N" instead.
std::string Flag(bool value) {
    return value ? "True" : "False";
}

// Stage, battle and monster results share these two words. A dungeon's finish type is chosen
// separately in DungeonFinishType and has more outcomes.
std::string WinText(bool isWon) {
    return isWon ? "Win" : "Defeat";
}

// General text of a single-precision number: at most seven significant digits, no trailing zeros.
std::string SingleText(float value) {
    char buffer[32];
    // %G switches to exponent form once the number needs more than seven digits before the point:
    // 4.99f gives "4.99", 1000000 stays "1000000", and 10000000 becomes "1E+07". The longest
    // result is far shorter than the 32-byte buffer. The value is widened to double because printf
    // takes no float.
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

// Keeps the low 32 bits of a 64-bit value. Callers add or multiply in 64 bits first, since
// overflowing a signed int32 is undefined in C++, and then fold the result back. Example:
// 2147483647 + 1 becomes -2147483648, and 4294967301 becomes 5.
int32_t Wrap(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// Turns a missing row or object into an exception. Inside a callback that costs the one record,
// and the game rule goes on. The returned reference does not keep the object alive, so callers
// store a looked-up pointer in a local before they hold on to the reference, or use the result
// within the same expression.
template <class T> const T& Require(const std::shared_ptr<T>& value, const char* what) {
    if (!value) throw std::invalid_argument(std::string("The game-log record has no ") + what);
    return *value;
}

// Writes one entry per ability under EquipmentStat, keyed by the trait's name. The equip, dequip,
// create and upgrade hooks share it, so an item's stats look the same in each of those records.
void WriteAbilities(UserTrail& log, const EquipmentItem& item) {
    for (const auto& [trait, value] : item.GetAbilities())
        log.Set(P::EquipmentStat, ToString(trait), value, All);
}

// The key is the slot number and the value is the gem's item id, so the entry tells both where a
// gem sits and which one it is.
void WriteGems(UserTrail& log, const Hero& hero) {
    // A slot the server sent without its gem holds nothing to log.
    for (const auto& [slot, gem] : hero.Gems())
        if (gem) log.Set(P::GemInfo, std::to_string(slot), gem->ItemID(), All);
}

// Finds the gem in a slot, or throws when the slot is absent or holds a null gem, which drops the
// record. The map is a local copy that ends with this call, while the reference points at the gem
// itself, so the gem has to stay owned elsewhere, as by the hero.
const Gem& GemAt(const Hero& hero, int32_t slotIndex) {
    const auto gems = hero.Gems();
    const auto* gem = gems.TryGet(slotIndex);
    if (!gem || !*gem) throw std::out_of_range("The hero holds no gem in slot " + std::to_string(slotIndex));
    return **gem;
}

// An unknown kind throws instead of counting as zero, so a record is lost rather than written with
// a power total that is too low.
int32_t TroopPower(int32_t troopID) {
    const auto row = Troop::Get(troopID);
    if (!row) throw std::invalid_argument("Unknown troop " + std::to_string(troopID));
    return static_cast<int32_t>(row->Power());
}

// M(k): the troops of a kind on all the player's marches now.
int32_t MarchingCount(const User& user, int32_t troopID) {
    int32_t total = 0;
    // Looks at every march for one kind, so WriteStock walks all marches again for each kind at
    // home. Null marches and marches without the kind add nothing. Example: two marches with 100
    // and 50 of the kind give 150.
    for (const auto& [id, march] : user.World().Marches()) {
        if (!march) continue;
        if (const auto* count = march->Troops().TryGet(troopID))
            total = Wrap(static_cast<int64_t>(total) + *count);
    }
    return total;
}

// The stock written after a loss or a wound: kinds at home only, each with its marching count added.
void WriteStock(UserTrail& log, const User& user) {
    // Power is rebuilt from the troop rows, not read from the army. Example: 200 at home and 50
    // marching at a power of 3 each write a total of 250 and add 750. A kind that is only on
    // marches appears in neither the totals nor the power, which differs from UserTroopGain.
    int32_t power = 0;
    for (const auto& [troopID, home] : user.Army().Troops()) {
        const int32_t total = Wrap(static_cast<int64_t>(home) + MarchingCount(user, troopID));
        log.Set(P::TroopTotal, std::to_string(troopID), total, All);
        power = Wrap(static_cast<int64_t>(power) + Wrap(static_cast<int64_t>(TroopPower(troopID)) * total));
    }
    log.Set(P::TroopPower, power, All);
    log.Set(P::UserLevel, user.General().Level(), All);
}

// Writes the client's details for both account creation and connection. An absent OS type becomes
// a single blank while the other absent texts become empty, so the keys are present in either
// case.
void WriteLoginParameter(UserTrail& log, const LoginParameter& parameter) {
    log.Set(P::Country, parameter.CountryCode().value_or(std::string()), All);
    log.Set(P::OsType, parameter.OSType().value_or(" "), All);
    log.Set(P::OsVersion, parameter.OSVersion().value_or(std::string()), All);
    log.Set(P::Market, ToString(parameter.Market()), All);
    log.Set(P::Language, parameter.Language().value_or(std::string()), All);
}

void WriteCashShopBuy(UserTrail& log, const std::string& currency, const std::string& market,
                      const std::string& orderID, float price, const std::string& productID, int32_t id) {
    log.Set(P::Receipt_key, orderID, All);
    // The purchase token (Receipt) stays out of the log: it is a credential of the store.
    log.Set(P::Market, market, All);
    log.Set(P::Currency_type, currency, All);
    log.Set(P::Item, productID, All);
    log.Set(P::ItemUID, id, All);
    log.Set(P::PurchasePrice, SingleText(price), All);
}

// Writes up to two records, free currency first and then paid, each with its own event and
// parameter pair. An amount of zero or below gives no record, and its total is then not logged
// either. Example: free 30, paid 0, totals 70 and 500 write one record with 30 and 70. Both
// records ask for the cause.
void LogCash(TrailEvent freeEvent, TrailEvent paidEvent, P freeAmount, P freeTotal, P paidAmount, P paidTotal,
             int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid) {
    if (free > 0) {
        UserTrailCollector::AddLog(freeEvent, true, [=](UserTrail& log) {
            log.Set(freeAmount, free, All);
            log.Set(freeTotal, totalFree, All);
        });
    }
    if (paid > 0) {
        UserTrailCollector::AddLog(paidEvent, true, [=](UserTrail& log) {
            log.Set(paidAmount, paid, All);
            log.Set(paidTotal, totalPaid, All);
        });
    }
}

// Level before and after a building or research change.
void Levels(UnitAdjustLogSet& set, int32_t level, bool backwards) {
    // The level below, held at zero or more. The upper bound is raised to at least 0 because
    // std::clamp is undefined when its upper bound is under its lower one. Example: level 5 gives
    // 4, level 1 gives 0 and level 0 gives 0. Forwards the set reads 4 to 5, backwards (a cancel)
    // it reads 5 to 4.
    const int32_t lower = std::clamp(level - 1, 0, std::max(level, 0));
    set.UnitLevel = backwards ? level : lower;
    set.UnitInfo = backwards ? lower : level;
}

// The hero-queue variant of a hero id: revive, rank-up or summon.
void RenewHeroAdjustLogSet(const User& user, UnitAdjustLogSet& set, int32_t heroID,
                           std::string& unitTypeStr) {
    // The id may belong to a family row or not. With a row, the family's own id is used for the
    // lookup among the player's heroes; without one, the id given is used as it stands, so an
    // unknown id ends up as a summon unless the player owns a hero under it.
    const auto family = HeroFamily::Get(heroID);
    const int32_t familyID = family ? family->ID() : heroID;
    const auto heroes = user.Hero().Heroes();
    const auto* owned = heroes.TryGet(familyID);
    const std::string unitName = ToString(UnitAdjustUnitTypes::HeroQueue);
    // This test has to come before the plain "owned" one, because a dead hero is also owned and
    // would otherwise be logged as a rank-up. A revive leaves the rank as it is, so before and
    // after are equal.
    if (owned && *owned && (*owned)->Status() == HeroStatus::Dead) {
        unitTypeStr = unitName + "-Revive";
        set.UnitLevel = set.UnitInfo = (*owned)->Rank();
    } else if (owned && *owned) {
        unitTypeStr = unitName + "-RankUp";
        set.UnitLevel = (*owned)->Rank();
        // The next rank is capped at Hero::MaxLevel(), so a hero already at the cap is logged with
        // the same value before and after.
        set.UnitInfo = std::clamp((*owned)->Rank() + 1, 0, Hero::MaxLevel());
    } else {
        // No hero under the family id, or a null entry, means the hero is being summoned, logged
        // as going from 0 to 1.
        unitTypeStr = unitName + "-Summon";
        set.UnitLevel = 0;
        set.UnitInfo = 1;
    }
    // The two ids differ on purpose of use: UnitUID gets the family id and replaces what the
    // caller had put there, while the target unit keeps the id that was passed in.
    set.UnitUID = familyID;
    set.TargetUnit.emplace_back(std::to_string(heroID), 1);
}

// A march's setting out or return: the march's troops, the troops left in the city and the player's level.
template <class Troops>
void SetTroopsMarched(UserTrail& log, const char* type, int64_t marchID, const Troops& troops, User& player) {
    // The template lets a march's troops and a march order's troops share this code. The idle
    // troops are read from the player when the callback runs, so the figures depend on whether the
    // caller has already moved the troops out of the city or back into it.
    log.Set(P::Type, type, All);
    log.Set(P::MarchId, marchID, All);
    for (const auto& [id, count] : troops)
        log.Set(P::TroopInfo, std::to_string(id), count, All);
    for (const auto& [id, count] : player.Army().Troops())
        log.Set(P::IdleTroopInfo, std::to_string(id), count, All);
    log.Set(P::UserLevel, player.General().Level(), All);
}

} // namespace

std::string ToString(IngameShopTypes value) {
    // The check runs at compile time, so a member list that fails it stops the build. It needs a
    // constant, which is why it passes a default-made value while the return line passes the real
    // one. The three functions below follow the same pattern.
    static_assert(HasDistinctMembers(EnumMembers(IngameShopTypes{})));
    return Detail::EnumToString<IngameShopTypes>(EnumMembers(value), value);
}

std::string ToString(IngameShopCurrencyTypes value) {
    static_assert(HasDistinctMembers(EnumMembers(IngameShopCurrencyTypes{})));
    return Detail::EnumToString<IngameShopCurrencyTypes>(EnumMembers(value), value);
}

std::string ToString(UnitAdjustUnitTypes value) {
    static_assert(HasDistinctMembers(EnumMembers(UnitAdjustUnitTypes{})));
    return Detail::EnumToString<UnitAdjustUnitTypes>(EnumMembers(value), value);
}

std::string ToString(UnitAdjustActionTypes value) {
    static_assert(HasDistinctMembers(EnumMembers(UnitAdjustActionTypes{})));
    return Detail::EnumToString<UnitAdjustActionTypes>(EnumMembers(value), value);
}

// Starting point for UnitAdjust only: player level, queue target and remaining time by the
// player's own clock. The level fields are left for the caller to fill, and several queue kinds
// overwrite UnitUID afterwards. The instant completion has no queue and builds its set by hand.
UnitAdjustLogSet UnitAdjustLogSet::CreateCommon(const User& user, const CityQueue& cityQueue) {
    UnitAdjustLogSet set;
    set.UserLevel = user.General().Level();
    set.UnitUID = cityQueue.TargetID();
    set.DelayTime = cityQueue.GetRemainTime(user.Time());
    return set;
}

// ---- Player ----

void UserTrailCollector::UserMainQuestComplete(User& user, int32_t questID, const std::string& type) {
    // Capturing by value copies the text behind the reference parameter, so the callback owns its
    // string and does not depend on the caller's. The same holds for the string parameters of the
    // other hooks.
    AddLog(&user, TrailEvent::User_QuestComplete, [=](UserTrail& log) {
        log.Set(P::Quest, questID, All);
        log.Set(P::QuestType, type, All);
    });
}

void UserTrailCollector::UserIngameShopBuy(int32_t itemID, int32_t amount, int32_t price,
                                           IngameShopCurrencyTypes currency, IngameShopTypes shoptype) {
    // This form names no player, so the record is filed under the collector's last logged user. A
    // player has to be known to the collector before this hook is called, which applies to all
    // hooks here that do not pass a user to AddLog.
    AddLog(TrailEvent::User_IngameShopBuy, [=](UserTrail& log) {
        log.Set(P::Item, itemID, All);
        log.Set(P::Quantity, amount, All);
        log.Set(P::PurchaseCurrency, ToString(currency), All);
        log.Set(P::PurchasePrice, price, All);
        log.Set(P::ShopId, ToString(shoptype), All);
    });
}

void UserTrailCollector::UserHappeningEvent(User& user, const std::string& type) {
    AddLog(&user, TrailEvent::User_HappeningEvent, [=](UserTrail& log) { log.Set(P::Type, type, All); });
}

void UserTrailCollector::UserStatPointGet(User& user, int32_t currentPoint, int32_t previousPoint,
                                          const std::string& cause) {
    AddLog(&user, TrailEvent::User_StatPointGet, [=](UserTrail& log) {
        log.Set(P::Cause, cause, All);
        log.Set(P::StatPointGet, currentPoint, All);
        log.Set(P::StatPoint, previousPoint, All);
    });
}

void UserTrailCollector::UserSkillUpgrade(int32_t skillID, int32_t beforeLevel, int32_t currentLevel,
                                          int32_t usedPoint) {
    AddLog(TrailEvent::User_SkillUpgrade, [=](UserTrail& log) {
        log.Set(P::Skill, skillID, All);
        log.Set(P::ChangeBefore, beforeLevel, All);
        log.Set(P::Change, currentLevel, All);
        log.Set(P::PointsUse, usedPoint, All);
    });
}

void UserTrailCollector::UserItemEquip(const EquipmentItem& equip) {
    // A value capture of the reference would copy the whole item, so the callback holds its
    // address instead. The item must stay alive until the callback has run, and its values are
    // those it has at that time. The hero, march, tile, alliance and player pointers below work
    // the same way.
    const EquipmentItem* equipPtr = &equip;
    AddLog(TrailEvent::User_ItemEquip, [=](UserTrail& log) {
        const auto& item = *equipPtr;
        log.Set(P::Item, item.Recipe(), All);
        log.Set(P::ItemUID, item.ID(), All);
        log.Set(P::EquipmentQuality, item.Quality(), All);
        WriteAbilities(log, item);
    });
}

void UserTrailCollector::UserItemDequip(const EquipmentItem& equip) {
    const EquipmentItem* equipPtr = &equip;
    AddLog(TrailEvent::User_ItemDequip, [=](UserTrail& log) {
        const auto& item = *equipPtr;
        log.Set(P::Item, item.Recipe(), All);
        log.Set(P::ItemUID, item.ID(), All);
        log.Set(P::EquipmentQuality, item.Quality(), All);
        WriteAbilities(log, item);
    });
}

void UserTrailCollector::UserItemCreate(const std::string& kind, IdCounts costItems, int32_t itemUID,
                                        int32_t createCount, int32_t quality,
                                        std::shared_ptr<const EquipmentItem> equipmentItem) {
    // The cost list and the shared pointer are captured by value, so this callback keeps the
    // created item alive by itself, unlike the equip hooks.
    AddLog(TrailEvent::User_ItemCreate, [=](UserTrail& log) {
        log.Set(P::Kind, kind, All);
        log.Set(P::ItemGet, std::to_string(itemUID), createCount, All);
        for (const auto& [id, count] : costItems)
            log.Set(P::Cost, std::to_string(id), count, All);
        // Quality and stats belong to equipment only. For another kind, or when no item was handed
        // over, both are left out of the record and the rest is still written.
        if (kind == "Equipment" && equipmentItem) {
            log.Set(P::EquipmentQuality, quality, All);
            WriteAbilities(log, *equipmentItem);
        }
    });
}

void UserTrailCollector::UserItemUpgrade(const EquipmentItem& item, int32_t beforeQuality,
                                         int32_t necessaryZuvirurir, std::vector<int32_t> materials) {
    const EquipmentItem* itemPtr = &item;
    AddLog(TrailEvent::User_ItemUpgrade, [=](UserTrail& log) {
        const auto& upgraded = *itemPtr;
        // The item's recipe row supplies the logged item id and the creating cost. If the row is
        // missing the whole record is dropped, because nothing has been written that would make
        // sense alone.
        const auto recipe = EquipmentRecipe::Get(upgraded.Recipe());
        const auto& row = Require(recipe, "equipment recipe");
        log.Set(P::Item, row.ID(), All);
        log.Set(P::ItemUID, upgraded.ID(), All);
        log.Set(P::ChangeBefore, beforeQuality, All);
        // The new quality is read from the item while the old one is an argument, so this hook
        // belongs after the item has been upgraded. Called earlier, it would log the same quality
        // twice.
        log.Set(P::Change, upgraded.Quality(), All);
        log.Set(P::Cost, "Zuvirurir", necessaryZuvirurir, All);
        // A recipe may have no creating cost; then the CostEquipment entries are simply absent and
        // the record goes on.
        if (row.CreatingCost()) {
            for (const auto& [id, count] : row.CreatingCost()->Items()) {
                log.Set(P::CostEquipment, std::to_string(id), count, All);
            }
        }
        WriteAbilities(log, upgraded);
        // Each material is its own entry of 1 under Cost, beside the "Zuvirurir" entry. Example:
        // materials 12 and 15 write "12" with 1 and "15" with 1. The list is not grouped, so an id
        // that occurs twice is set twice with 1, not once with 2.
        for (const int32_t material : materials)
            log.Set(P::Cost, std::to_string(material), 1, All);
    });
}

void UserTrailCollector::UserSkillUse(int32_t skillID,
                                      std::vector<std::pair<ModifierTrait, int32_t>> skillAbilities) {
    AddLog(TrailEvent::User_SkillUse, [=](UserTrail& log) {
        log.Set(P::Skill, skillID, All);
        for (const auto& [trait, value] : skillAbilities)
            log.Set(P::SkillStat, ToString(trait), value, All);
    });
}

// The arguments come with the current level first and the previous one second, the reverse of
// CharLevelUp and UserSkillUpgrade style hooks that take the old value first. Both are int32_t, so
// the compiler will not notice a swap.
void UserTrailCollector::UserLevelUp(User& user, int32_t currentLevel, int32_t previousLevel) {
    AddLog(&user, TrailEvent::User_Levelup, [=](UserTrail& log) {
        log.Set(P::Type, "LordXP", All);
        log.Set(P::Before, previousLevel, All);
        log.Set(P::After, currentLevel, All);
    });
}

void UserTrailCollector::UserAddExp(User& user, int32_t amount) {
    User* player = &user;
    AddLog(player, TrailEvent::User_ExpGet, true, [=](UserTrail& log) {
        log.Set(P::ExpGet, amount, All);
        // Exp is the player's figure when the callback runs, while ExpGet is the amount handed in.
        // The hook therefore belongs after the experience has been added if the two are to fit
        // together.
        log.Set(P::Exp, player->General().Exp(), All);
        // The maximum is the LordXP that the row of the next level demands: a player at level 10
        // is measured against row 11. Where there is no next row, or it has no prerequisite,
        // Require throws and no record is written.
        const auto next = Player::Get(player->General().Level() + 1);
        const auto& row = Require(next, "player level row for the next level");
        log.Set(P::ExpMax, Require(row.Prerequisite(), "prerequisite").LordXP(), All);
    });
}

void UserTrailCollector::UserMileageGet(int32_t amount, int32_t lastUpdateStamina) {
    AddLog(TrailEvent::User_MileageGet, true, [=](UserTrail& log) {
        log.Set(P::MileageGet, amount, All);
        log.Set(P::Mileage, lastUpdateStamina, All);
    });
}

void UserTrailCollector::UserMileageUse(int32_t amount, int32_t lastUpdateStamina) {
    // The stamina left is taken from the argument and not from a player, since this hook has none.
    // The third argument asks the collector to write the cause as well.
    AddLog(TrailEvent::User_MileageUse, true, [=](UserTrail& log) {
        log.Set(P::MileageUse, amount, All);
        log.Set(P::Mileage, lastUpdateStamina, All);
    });
}

// ---- Heroes ----

void UserTrailCollector::UserCharacterCreate(const Hero& hero, const std::string& type) {
    const Hero* heroPtr = &hero;
    AddLog(TrailEvent::User_CharacterCreate, [=](UserTrail& log) {
        const auto& h = *heroPtr;
        log.Set(P::CharacterName, h.Name(), All);
        // The hero's rank is logged as Class, apart from CharacterLevel, which takes the level.
        // The gems follow at the end, one entry per filled slot.
        log.Set(P::Class, h.Rank(), All);
        log.Set(P::CharacterLevel, h.Level(), All);
        log.Set(P::Type, type, All);
        WriteGems(log, h);
    });
}

void UserTrailCollector::CharTitleEquip(const Hero& hero, int32_t slotID) {
    const Hero* heroPtr = &hero;
    AddLog(TrailEvent::Char_TitleEquip, [=](UserTrail& log) {
        const auto& h = *heroPtr;
        log.Set(P::Title, "Council", All);
        log.Set(P::CharacterName, h.Name(), All);
        log.Set(P::CharacterLevel, h.Level(), All);
        log.Set(P::Class, h.Rank(), All);
        log.Set(P::SlotId, slotID, All);
        const auto family = HeroFamily::Get(h.FamilyID());
        // Logs the hero's opened council skills, keyed by trait name with the skill id as value.
        // Skills still closed and skills of other categories are passed over, and so is an id
        // without a skill row. A missing family row is treated differently: it throws and drops
        // the record.
        for (const int32_t skillID : Require(family, "hero family").Skills()) {
            if (!h.IsSkillOpened(skillID)) continue;
            const auto skill = SkillData::Get(skillID);
            if (skill && skill->Category() == SkillCategory::Council) {
                log.Set(P::Change, ToString(skill->Trait()), skillID, All);
            }
        }
    });
}

void UserTrailCollector::CharLevelUp(const Hero& hero, int32_t beforeLevel, int32_t getExp) {
    const Hero* heroPtr = &hero;
    AddLog(TrailEvent::Char_LevelUp, true, [=](UserTrail& log) {
        const auto& h = *heroPtr;
        log.Set(P::CharacterName, h.Name(), All);
        log.Set(P::CharacterLevel, h.Level(), All);
        log.Set(P::HeroId, h.FamilyID(), All);
        // The hero already has the new level when this is logged, so the old one has to be passed
        // in. Exp and ExpMax likewise describe the hero after the change.
        log.Set(P::CharacterLevelBefore, beforeLevel, All);
        log.Set(P::ExpGet, getExp, All);
        log.Set(P::Exp, h.Exp(), All);
        log.Set(P::ExpMax, h.NextLevelExp(), All);
    });
}

void UserTrailCollector::CharItemEquip(User& user, const Hero& hero, const std::string& type,
                                       int32_t slotIndex, int32_t beforeRank) {
    const Hero* heroPtr = &hero;
    AddLog(&user, TrailEvent::Char_ItemEquip, [=](UserTrail& log) {
        const auto& h = *heroPtr;
        // The gem is looked up in the slot when the callback runs, so it must already be seated;
        // an empty slot throws and drops the record. The rank the slot had before cannot be read
        // any more and comes in as beforeRank.
        log.Set(P::Item, GemAt(h, slotIndex).ItemID(), All);
        // In this record and in CharItemDequip, CharacterName carries the family id and
        // CharacterLevel the rank, whereas CharDead and CharLevelUp write the hero's name and
        // level. Whoever reads these keys has to look at the event first.
        log.Set(P::CharacterName, h.FamilyID(), All);
        log.Set(P::CharacterLevel, h.Rank(), All);
        log.Set(P::Type, type, All);
        log.Set(P::GemType, ToString(GemAt(h, slotIndex).GetGemType()), All);
        log.Set(P::SkillLevelBefore, beforeRank, All);
        log.Set(P::SkillLevelAfter, GemAt(h, slotIndex).Rank(), All);
    });
}

void UserTrailCollector::CharItemDequip(User& user, const Hero& hero, const std::string& type,
                                        int32_t slotIndex, int32_t afterRank, int32_t executorID) {
    const Hero* heroPtr = &hero;
    AddLog(&user, TrailEvent::Char_ItemDequip, [=](UserTrail& log) {
        const auto& h = *heroPtr;
        // The mirror image of CharItemEquip: the gem must still be in its slot, because its id,
        // type and old rank are read from it. Call this before taking the gem out, and pass the
        // rank that will apply afterwards.
        log.Set(P::Item, GemAt(h, slotIndex).ItemID(), All);
        log.Set(P::CharacterName, h.FamilyID(), All);
        log.Set(P::CharacterLevel, h.Rank(), All);
        log.Set(P::Type, type, All);
        log.Set(P::GemType, ToString(GemAt(h, slotIndex).GetGemType()), All);
        log.Set(P::SkillLevelBefore, GemAt(h, slotIndex).Rank(), All);
        log.Set(P::SkillLevelAfter, afterRank, All);
        // The executor is optional. Zero or a negative id leaves the key out, so its absence means
        // that no other player was named.
        if (executorID > 0) log.Set(P::Executor, executorID, All);
    });
}

void UserTrailCollector::CharDead(const Hero& hero, int32_t excutorUserId) {
    const Hero* heroPtr = &hero;
    AddLog(TrailEvent::Char_Dead, [=](UserTrail& log) {
        const auto& h = *heroPtr;
        log.Set(P::CharacterName, h.Name(), All);
        log.Set(P::Class, h.Rank(), All);
        log.Set(P::CharacterLevel, h.Level(), All);
        WriteGems(log, h);
        log.Set(P::HeroOwner, excutorUserId, All);
    });
}

void UserTrailCollector::PrisonerReleased(User& user, const std::string& type, const Captive& captive,
                                          int32_t ownerID) {
    const Captive* captivePtr = &captive;
    User* player = &user;
    AddLog(player, TrailEvent::PrisonerReleased, [=](UserTrail& log) {
        const auto& hero = Require(captivePtr->Hero(), "captive hero");
        log.Set(P::Type, type, All);
        log.Set(P::HeroInfo, "HeroId", hero.FamilyID(), All);
        log.Set(P::HeroInfo, "HeroRank", hero.Rank(), All);
        const auto family = HeroFamily::Get(hero.FamilyID());
        int32_t n = 0;
        // Skills are numbered by their place among the non-zero ids, and a closed skill still
        // takes a number with level 0. Example: ids 101, 0, 102 with only 101 open, hero level 10
        // and a gem ability of 2 give Skill_1_lv 12 and Skill_2_lv 0. Skipping closed skills would
        // shift the numbers.
        for (const int32_t skillID : Require(family, "hero family").Skills()) {
            if (skillID == 0) continue;
            ++n;
            int32_t level = 0;
            if (hero.IsSkillOpened(skillID)) {
                // The skill row is needed only for its category, which picks the gem bonus, so it
                // is fetched for opened skills alone. A missing row there drops the record.
                const auto skill = SkillData::Get(skillID);
                level = hero.Level() + hero.GetGemAbility(Require(skill, "skill row").Category());
            }
            log.Set(P::HeroInfo, "Skill_" + std::to_string(n) + "_lv", level, All);
        }
        log.Set(P::OwnerId, ownerID, All);
        log.Set(P::UserName, player->General().Name().value_or(std::string()), All);
    });
}

// ---- Items and resources ----

void UserTrailCollector::UserAddItem(User& user, int32_t itemID, int32_t amount) {
    User* player = &user;
    AddLog(player, TrailEvent::User_ItemGet, true, [=](UserTrail& log) {
        const std::string key = std::to_string(itemID);
        log.Set(P::ItemGet, key, amount, All);
        // The remaining count is read from the inventory as it is, so the items must have been
        // added before. For items that are not in the inventory yet there is UserAddVirtualItem.
        log.Set(P::ItemRemains, key, player->Inventory().GetItemCount(itemID), All);
    });
}

// Writes the whole list as a single text under one key, not one entry per item, and leaves the
// remaining counts out. An empty list still gives a record, with {} as its value.
void UserTrailCollector::UserAddItem(User& user, IdCounts items) {
    AddLog(&user, TrailEvent::User_ItemGet, true,
           [=](UserTrail& log) { log.Set(P::ItemGet, ToJson(&items), All); });
}

void UserTrailCollector::UserAddVirtualItem(User& user, int32_t itemID, int32_t amount) {
    User* player = &user;
    AddLog(player, TrailEvent::User_ItemGet, true, [=](UserTrail& log) {
        const std::string key = std::to_string(itemID);
        log.Set(P::ItemGet, key, amount, All);
        // Here the inventory does not hold the items yet, so the amount is added by hand. Example:
        // with 5 held and 3 granted this writes 8, where UserAddItem would write 5. Using this
        // hook after the items were added would count them twice.
        log.Set(P::ItemRemains, key,
                Wrap(static_cast<int64_t>(player->Inventory().GetItemCount(itemID)) + amount), All);
    });
}

void UserTrailCollector::UserUseItem(User& user, int32_t itemID, int32_t amount) {
    User* player = &user;
    AddLog(player, TrailEvent::User_ItemUse, true, [=](UserTrail& log) {
        const std::string key = std::to_string(itemID);
        // A use may be passed as 3 or as -3; both are written as 3. The amount is widened first
        // because the absolute value of the lowest int32_t does not fit in 32 bits; Wrap brings
        // that single value back as the same negative number.
        log.Set(P::ItemUse, key, Wrap(std::llabs(static_cast<int64_t>(amount))), All);
        log.Set(P::ItemRemains, key, player->Inventory().GetItemCount(itemID), All);
        // The item's trait comes from its data row. Without a row the exception drops the whole
        // record, including the two values already set above.
        log.Set(P::TargetType, ToString(Require(Item::Get(itemID), "item row").ModifierTrait()), All);
    });
}

void UserTrailCollector::UserStackakbleItemChange(const Resource* action, const Resource& remains,
                                                  bool isIncrease) {
    // Checked before anything is handed to the collector, so a change of nothing leaves no record
    // at all.
    if (!action || action->IsEmpty()) return;
    // Both resources are copied here, so the record shows the amounts of this moment even if the
    // caller goes on changing its own objects.
    const Resource change = *action;
    const Resource after = remains;
    AddLog(TrailEvent::User_StackakbleItemChange, true, [=](UserTrail& log) {
        const P parameter = isIncrease ? P::ResourceGet : P::ResourceUse;
        const std::pair<const char*, int32_t> amounts[] = {
            {"Food", change.food}, {"Wood", change.wood}, {"Iron", change.iron}, {"Mana", change.mana}};
        // This array must keep the order food, wood, iron, mana of the one above, because the
        // second loop pairs the two by index. A new resource needs an entry in both arrays and a
        // higher loop bound.
        const int32_t totals[] = {after.food, after.wood, after.iron, after.mana};
        for (const auto& [key, amount] : amounts) {
            if (amount != 0) log.Set(parameter, key, amount, All);
        }
        // A second loop keeps all changes ahead of all remaining totals, and only kinds that
        // changed are listed. Example: using 50 food and 20 iron writes ResourceUse for Food 50
        // and Iron 20, then ResourceRemains for Food and Iron. The sign is kept as given;
        // isIncrease alone picks the key.
        for (int i = 0; i < 4; ++i) {
            if (amounts[i].second != 0) log.Set(P::ResourceRemains, amounts[i].first, totals[i], All);
        }
    });
}

void UserTrailCollector::UserStackakbleItemChange(ResourceType type, int32_t amount, int32_t result) {
    if (amount == 0) return;
    AddLog(TrailEvent::User_StackakbleItemChange, true, [=](UserTrail& log) {
        const std::string key = ToString(type);
        // Here the sign decides the direction, unlike in the overload above. Zero has already
        // returned, so "below 1" means negative: -30 is written as ResourceUse 30, and 30 as
        // ResourceGet 30. The result argument is the stock afterwards.
        log.Set(amount < 1 ? P::ResourceUse : P::ResourceGet, key,
                Wrap(std::llabs(static_cast<int64_t>(amount))), All);
        log.Set(P::ResourceRemains, key, result, All);
    });
}

void UserTrailCollector::UserBanStatusChange(const std::string& statusBefore, const std::string& status) {
    AddLog(TrailEvent::User_BanStatusChange, [=](UserTrail& log) {
        log.Set(P::BanStatusBefore, statusBefore, All);
        log.Set(P::BanStatus, status, All);
    });
}

// ---- VIP and currencies ----

void UserTrailCollector::UserLoginReward(User& user, int32_t consecutivelyAttendanceCount) {
    AddLog(&user, TrailEvent::User_LoginReward,
           [=](UserTrail& log) { log.Set(P::ConsecutiveLogin, consecutivelyAttendanceCount, All); });
}

void UserTrailCollector::UserVIPPoinGet(User& user, int32_t exp, int32_t expMax) {
    User* player = &user;
    AddLog(player, TrailEvent::User_VIPPointGet, true, [=](UserTrail& log) {
        log.Set(P::CurrentVIPLevel, player->Vip().Level(), All);
        log.Set(P::VIPPointGet, exp, All);
        // VIPPoint is the total the player holds when the callback runs, VIPPointGet just the
        // gain. The maximum is an argument, so the caller has to supply the one that fits the
        // current level.
        log.Set(P::VIPPoint, player->Vip().Exp(), All);
        log.Set(P::VIPPointMax, expMax, All);
    });
}

void UserTrailCollector::UserVIPLevelUp(User& user, int32_t beforeLevel, const std::string& cause) {
    User* player = &user;
    AddLog(player, TrailEvent::User_VIPLevelUp, [=](UserTrail& log) {
        log.Set(P::Cause, cause, All);
        log.Set(P::BeforeVIPLevel, beforeLevel, All);
        // The new level is read from the player, so the level-up must have taken place; only the
        // old level is passed in.
        log.Set(P::CurrentVIPLevel, player->Vip().Level(), All);
    });
}

void UserTrailCollector::UserVIPActivation(User& user, TimeSpan additionalTime, DateTime estimatedEndTime,
                                           const std::string& cause) {
    User* player = &user;
    // The record goes to the last logged user; the player argument serves here only to read the
    // VIP level.
    AddLog(TrailEvent::User_VIPActivation, [=](UserTrail& log) {
        log.Set(P::Cause, cause, All);
        // The time is written as one text of days and hours with two blanks between them, for
        // example "Day:1  Hour:2" when Days() is 1 and Hours() is 2. Smaller units are not
        // written.
        log.Set(P::AdditionalTime,
                "Day:" + std::to_string(additionalTime.Days()) +
                    "  Hour:" + std::to_string(additionalTime.Hours()),
                All);
        std::string end;
        DateTimeFormatter::AppendDate(end, estimatedEndTime, "yyyy'/'MM'/'dd'/'hh':'mm':'ss.fff");
        log.Set(P::EstimatedEndTime, end, All);
        log.Set(P::VIPLevel, player->Vip().Level(), All);
    });
}

void UserTrailCollector::UserAddCash(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid) {
    // The order of the arguments matters: events as free then paid, then the amount and total keys
    // of the free currency, then those of the paid one. The keys share one type, so a swap would
    // compile and file amounts under the wrong currency.
    LogCash(TrailEvent::User_CashMoneyGet, TrailEvent::User_CashPrimiumMoneyGet, P::CashMoneyGet,
            P::CashMoney, P::PrimiumCashGet, P::PrimiumCashMoney, free, paid, totalFree, totalPaid);
}

void UserTrailCollector::UserUseCash(int32_t free, int32_t paid, int32_t totalFree, int32_t totalPaid) {
    // Amounts spent must be passed as positive numbers, since LogCash skips anything that is not
    // above zero.
    LogCash(TrailEvent::User_CashMoneyUse, TrailEvent::User_CashPrimiumMoneyUse, P::CashMoneyUse,
            P::CashMoney, P::PrimiumCashUse, P::PrimiumCashMoney, free, paid, totalFree, totalPaid);
}

void UserTrailCollector::UserNameChange(const std::string& oldName, const std::string& newName) {
    AddLog(TrailEvent::User_NameChange, [=](UserTrail& log) {
        log.Set(P::NameBefore, oldName, All);
        log.Set(P::Name, newName, All);
    });
}

void UserTrailCollector::UserProfileChange(int32_t beforeIcon, int32_t newIcon) {
    AddLog(TrailEvent::User_ProfileChange, [=](UserTrail& log) {
        log.Set(P::ProfileBefore, beforeIcon, All);
        log.Set(P::Profile, newIcon, All);
    });
}

void UserTrailCollector::UserCashShopEnter(int32_t paidGold, int32_t freeGold) {
    AddLog(TrailEvent::User_CashShopEnter, [=](UserTrail& log) {
        log.Set(P::UserPrimiumCash, paidGold, All);
        log.Set(P::UserFreeCash, freeGold, All);
    });
}

void UserTrailCollector::UserCashShopBuy(std::shared_ptr<const Package> package, const std::string& currency,
                                         const std::string& /*token*/, const std::string& market,
                                         const std::string& orderID, float price) {
    AddLog(TrailEvent::User_CashShopBuy, [=](UserTrail& log) {
        // The shared pointer is captured, so the package row lives as long as the callback does. A
        // null package drops the record. The membership overload below works alike and uses the
        // same event, so the two kinds differ in the log by product and row id.
        const auto& row = Require(package, "package");
        WriteCashShopBuy(log, currency, market, orderID, price, row.ProductID(), row.ID());
    });
}

void UserTrailCollector::UserCashShopBuy(std::shared_ptr<const Membership> membership,
                                         const std::string& currency, const std::string& /*token*/,
                                         const std::string& market, const std::string& orderID, float price) {
    AddLog(TrailEvent::User_CashShopBuy, [=](UserTrail& log) {
        const auto& row = Require(membership, "membership");
        WriteCashShopBuy(log, currency, market, orderID, price, row.ProductID(), row.ID());
    });
}

// ---- Mail, account, commerce, events ----

void UserTrailCollector::UserMailRead(int64_t mailID, const std::string& mailType, IdCounts items) {
    AddLog(TrailEvent::User_MailRead, [=](UserTrail& log) {
        // The 64-bit mail id is folded to its low 32 bits, here and in UserMailDestroy: ids up to
        // 2147483647 are logged unchanged, while 4294967301 would appear as 5.
        log.Set(P::MailId, Wrap(mailID), All);
        log.Set(P::MailType, mailType, All);
        for (const auto& [id, count] : items)
            log.Set(P::ItemGet, std::to_string(id), count, All);
    });
}

void UserTrailCollector::UserMailDestroy(int64_t mailID, User& receiver) {
    User* player = &receiver;
    // The receiver supplies the name and level in the record, but the record itself is filed under
    // the last logged user, who need not be the same player.
    AddLog(TrailEvent::User_MailDestroy, [=](UserTrail& log) {
        log.Set(P::MailId, Wrap(mailID), All);
        log.Set(P::UserName, player->General().Name().value_or(std::string()), All);
        log.Set(P::UserLevel, player->General().Level(), All);
    });
}

void UserTrailCollector::UserCreate(User& user, const LoginParameter& loginParameter) {
    // A copy is kept because the login data belongs to the caller. UserAccessConnect does the
    // same, so neither callback depends on the lifetime of the request.
    const LoginParameter parameter = loginParameter;
    AddLog(&user, TrailEvent::User_Create, [=](UserTrail& log) { WriteLoginParameter(log, parameter); });
}

void UserTrailCollector::UserAccessConnect(User& user, const LoginParameter& loginParameter,
                                           const std::string& ip) {
    const LoginParameter parameter = loginParameter;
    User* player = &user;
    AddLog(player, TrailEvent::User_AccessConnect, [=](UserTrail& log) {
        log.Set(P::ClientIPAddr, ip, All);
        WriteLoginParameter(log, parameter);
        // The balances are read when the callback runs. The disconnect record writes the same two
        // keys and the address, so the two ends of a session can be compared.
        log.Set(P::UserPrimiumCash, player->Inventory().GetPaidGold(), All);
        log.Set(P::UserFreeCash, player->Inventory().GetFreeGold(), All);
    });
}

void UserTrailCollector::UserAccessDisconnect(User& user, const std::string& ip) {
    User* player = &user;
    AddLog(player, TrailEvent::User_AccessDisconnect, [=](UserTrail& log) {
        log.Set(P::ClientIPAddr, ip, All);
        log.Set(P::UserPrimiumCash, player->Inventory().GetPaidGold(), All);
        log.Set(P::UserFreeCash, player->Inventory().GetFreeGold(), All);
    });
}

void UserTrailCollector::UserMiniGameResult(User& user, int32_t betChipCnt, HandRankTrait gameResult,
                                            int32_t heldCardCnt) {
    User* player = &user;
    AddLog(TrailEvent::MiniGameResult, [=](UserTrail& log) {
        log.Set(P::BetChipCnt, betChipCnt, All);
        // The chips are read from the inventory at the time of logging, so the bet or win has to
        // be booked first if the figure is to include it.
        log.Set(P::ChipRemains, player->Inventory().GetSubCurrency(ItemCurrencyTrait::Chip), All);
        log.Set(P::GameResult, ToString(gameResult), All);
        log.Set(P::HeldCardCnt, heldCardCnt, All);
    });
}

// The amount is accepted but has no name and is not logged, here and in UserWinAuction. The item
// id goes under Component, and the delay is text that the caller has already formatted.
void UserTrailCollector::UserBidAuction(int32_t auctionID, int32_t itemID, int32_t /*amount*/,
                                        int32_t bidPrice, int32_t lastestHighestBid,
                                        const std::string& delayTime) {
    AddLog(TrailEvent::User_BidAuction, [=](UserTrail& log) {
        log.Set(P::AuctionItemId, auctionID, All);
        log.Set(P::Component, itemID, All);
        log.Set(P::BidPrice, bidPrice, All);
        log.Set(P::LatestHighestBid, lastestHighestBid, All);
        log.Set(P::DelayTime, delayTime, All);
    });
}

void UserTrailCollector::UserWinAuction(int32_t auctionID, int32_t itemID, int32_t /*amount*/,
                                        int32_t finalPrice) {
    AddLog(TrailEvent::User_WinAuction, [=](UserTrail& log) {
        log.Set(P::AuctionItemId, auctionID, All);
        log.Set(P::Component, itemID, All);
        log.Set(P::FinalPrice, finalPrice, All);
    });
}

void UserTrailCollector::UserRewardMembership(User& user, std::vector<int32_t> ids) {
    AddLog(&user, TrailEvent::User_RewardMembership, [=](UserTrail& log) {
        int32_t position = 0;
        // The key is the position counted from 1, not the id. Example: ids 40 and 41 write "1"
        // with 40 and "2" with 41. An id that occurs twice therefore keeps an entry for each
        // place.
        for (const int32_t id : ids)
            log.Set(P::MembershipID, std::to_string(++position), id, All);
    });
}

void UserTrailCollector::UserCompetitionReward(User& user, int32_t statusID, int32_t competitionID,
                                               int32_t competitionRanking, int32_t competitionPoint) {
    AddLog(&user, TrailEvent::User_CompetitionReward, [=](UserTrail& log) {
        // The competition, phase and event rewards share these keys: EventSerNo takes the status
        // id, and EventID takes the competition or, in UserEventReward, the mission. The event
        // name tells which of the two an EventID refers to.
        log.Set(P::EventSerNo, statusID, All);
        log.Set(P::EventID, competitionID, All);
        log.Set(P::MainRanking, competitionRanking, All);
        log.Set(P::TotalPoints, competitionPoint, All);
    });
}

void UserTrailCollector::UserPhaseReward(User& user, int32_t statusID, int32_t competitionID, int32_t phaseID,
                                         int32_t competitionRanking, int32_t subRanking,
                                         int32_t competitionPoint, int32_t phasePoint) {
    AddLog(&user, TrailEvent::User_PhaseReward, [=](UserTrail& log) {
        log.Set(P::EventSerNo, statusID, All);
        log.Set(P::EventID, competitionID, All);
        log.Set(P::EventSubID, phaseID, All);
        log.Set(P::MainRanking, competitionRanking, All);
        log.Set(P::SubRanking, subRanking, All);
        log.Set(P::TotalPoints, competitionPoint, All);
        log.Set(P::PhasePoint, phasePoint, All);
    });
}

void UserTrailCollector::UserPhaseProgressReward(User& user, int32_t statusID, int32_t competitionID,
                                                 int32_t phaseID, int32_t competitionPoint,
                                                 int32_t phasePoint) {
    // Progress rewards come with no ranking, so MainRanking and SubRanking are missing here, while
    // the points are logged as in UserPhaseReward.
    AddLog(&user, TrailEvent::User_PhaseProgressReward, [=](UserTrail& log) {
        log.Set(P::EventSerNo, statusID, All);
        log.Set(P::EventID, competitionID, All);
        log.Set(P::EventSubID, phaseID, All);
        log.Set(P::TotalPoints, competitionPoint, All);
        log.Set(P::PhasePoint, phasePoint, All);
    });
}

void UserTrailCollector::UserEventReward(User& user, const std::string& goalTrait, int32_t statusID,
                                         int32_t missionID, int32_t point) {
    AddLog(&user, TrailEvent::User_EventReward, [=](UserTrail& log) {
        log.Set(P::EventSerNo, statusID, All);
        log.Set(P::EventID, missionID, All);
        log.Set(P::EventType, goalTrait, All);
        log.Set(P::ProgressStatus, point, All);
    });
}

void UserTrailCollector::UserAllianceGiftReceived(User& user, int32_t gachaID) {
    User* player = &user;
    // The kind follows from the gacha id: the support gift's id is logged as "Help", any other as
    // "IAP". A new sort of gift would fall under "IAP" until it gets its own case. Castle level,
    // player level and alliance are read from the player when the callback runs.
    AddLog(player, TrailEvent::User_AllianceGiftRecived, [=](UserTrail& log) {
        log.Set(P::Type,
                gachaID == UserComponents::UserAllianceComponent::SupportGiftGachaID() ? "Help" : "IAP", All);
        log.Set(P::GiftId, gachaID, All);
        log.Set(P::UserCastleLevel, player->City().CastleLevel(), All);
        log.Set(P::UserLevel, player->General().Level(), All);
        log.Set(P::AllianceId, player->Alliance().AllianceID(), All);
    });
}

void UserTrailCollector::UserServerMove(int32_t servernamegoal) {
    AddLog(TrailEvent::User_ServerMove,
           [=](UserTrail& log) { log.Set(P::ServerNameGoal, servernamegoal, All); });
}

// ---- World, battles, troops ----

void UserTrailCollector::UserFieldMove(User& user, int32_t prevX, int32_t prevY, ModifierTrait trait) {
    User* player = &user;
    AddLog(player, TrailEvent::User_FieldMove, [=](UserTrail& log) {
        std::string type;
        // The teleport trait is translated to the log's wording. None stands for the random
        // teleport, and a trait that is not listed leaves the type empty but still writes the key.
        if (trait == ModifierTrait::None)
            type = "RandomTeleport";
        else if (trait == ModifierTrait::TeleportTarget)
            type = "TargetTeleport";
        else if (trait == ModifierTrait::TeleportTerriroty)
            type = "TerritoryTeleport";
        log.Set(P::Type, type, All);
        log.Set(P::PosXYZ, "X", prevX, All);
        log.Set(P::PosXYZ, "Y", prevY, All);
        const auto city = player->World().CityLocation();
        log.Set(P::PosXYZBefore, "X", city.X, All);
        log.Set(P::PosXYZBefore, "Y", city.Y, All);
    });
}

void UserTrailCollector::UserStageEnd(int32_t hellgateID, bool isWon, int32_t userLevel, int64_t rallyHostID,
                                      int32_t rallyMemberCount, World::Coordinate location, int64_t marchID) {
    // All values are plain copies, including the player's level, so this callback needs no live
    // march or player. A caller may log a stage end after the march itself is gone.
    // UserDungeonStart is built the same way.
    AddLog(TrailEvent::User_StageEnd, [=](UserTrail& log) {
        log.Set(P::StageId, hellgateID, All);
        log.Set(P::Result, WinText(isWon), All);
        log.Set(P::UserLevel, userLevel, All);
        log.Set(P::PartyId, rallyHostID, All);
        log.Set(P::PlayerCnt, rallyMemberCount, All);
        log.Set(P::PosXYZ, location.ToString(), All);
        log.Set(P::MarchId, marchID, All);
    });
}

void UserTrailCollector::UserDungeonStart(int32_t dungeonID, int32_t playerCount, int32_t userLevel,
                                          World::Coordinate location, int64_t marchID) {
    AddLog(TrailEvent::User_DungeonStart, [=](UserTrail& log) {
        log.Set(P::DungeonId, dungeonID, All);
        log.Set(P::PlayerCnt, playerCount, All);
        log.Set(P::PosXYZ, location.ToString(), All);
        log.Set(P::UserLevel, userLevel, All);
        log.Set(P::MarchId, marchID, All);
    });
}

namespace {

// Holds the fields that a battle's start and end have in common, so the two records can be matched
// by battle id and keep the same layout. A field added here appears in both.
void WriteBattleStart(UserTrail& log, int64_t battleID, World::Coordinate location, int64_t marchID,
                      const std::string& userPosition, int32_t userLevel, int32_t hp,
                      const std::string& targetType, int32_t targetID, int64_t opponentAllianceID) {
    log.Set(P::BattleID, battleID, All);
    log.Set(P::TargetType, targetType, All);
    log.Set(P::TargetId, targetID, All);
    log.Set(P::TargetAllianceID, opponentAllianceID, All);
    log.Set(P::UserPosition, userPosition, All);
    log.Set(P::HP, hp, All);
    log.Set(P::UserLevel, userLevel, All);
    log.Set(P::PosXYZ, location.ToString(), All);
    log.Set(P::MarchId, marchID, All);
}

} // namespace

void UserTrailCollector::UserBattleStartLog(int64_t battleID, World::Coordinate location, int64_t marchID,
                                            const std::string& userPosition, int32_t userLevel, int32_t hp,
                                            const std::string& targetType, int32_t targetID,
                                            int64_t opponentAllianceID) {
    // Takes finished values and files the record under the last logged user. The overload with a
    // tile works out these values and then ends up here.
    AddLog(TrailEvent::User_BattleStart, [=](UserTrail& log) {
        WriteBattleStart(log, battleID, location, marchID, userPosition, userLevel, hp, targetType, targetID,
                         opponentAllianceID);
    });
}

void UserTrailCollector::UserBattleEndLog(int64_t battleID, World::Coordinate location, int64_t marchID,
                                          const std::string& userPosition, int32_t userLevel, int32_t hp,
                                          const std::string& targetType, int32_t targetID,
                                          int64_t opponentAllianceID, bool isWon, int32_t attakerCount,
                                          int32_t defenderCount) {
    AddLog(TrailEvent::User_BattleEnd, [=](UserTrail& log) {
        WriteBattleStart(log, battleID, location, marchID, userPosition, userLevel, hp, targetType, targetID,
                         opponentAllianceID);
        // Only the end record has the outcome and the number of participants per side, after the
        // fields shared with the start.
        log.Set(P::BattleResult, WinText(isWon), All);
        log.Set(P::Participants, "Attaker", attakerCount, All);
        log.Set(P::Participants, "Defender", defenderCount, All);
    });
}

void UserTrailCollector::UserMonsterAttackLog(int32_t monsterID, int32_t monsterLevel, int32_t userLevel,
                                              World::Coordinate location, bool isWon, int64_t marchID,
                                              bool firstKill) {
    AddLog(TrailEvent::User_MonsterAttack, [=](UserTrail& log) {
        log.Set(P::Monster, monsterID, All);
        log.Set(P::MonsterLevel, monsterLevel, All);
        log.Set(P::UserLevel, userLevel, All);
        log.Set(P::PosXYZ, location.ToString(), All);
        log.Set(P::Result, WinText(isWon), All);
        log.Set(P::MarchId, marchID, All);
        // This flag uses "Y" and "N", not the words of Flag, so the helper cannot replace it
        // without changing the log's values.
        log.Set(P::FirstKill, firstKill ? "Y" : "N", All);
    });
}

void UserTrailCollector::UserMarchEnd(int64_t marchID) {
    AddLog(TrailEvent::MarchEnd, [=](UserTrail& log) { log.Set(P::MarchId, marchID, All); });
}

void UserTrailCollector::UserTroopsMarchReturn(int64_t marchID, const World::March& march, User& user) {
    // The troops are read from the march when the callback runs, so the march must still exist and
    // must not have been emptied by then.
    const World::March* marching = &march;
    User* player = &user;
    AddLog(TrailEvent::User_TroopMarched,
           [=](UserTrail& log) { SetTroopsMarched(log, "Retruned", marchID, marching->Troops(), *player); });
}

// ---- Dungeons, rally rooms, tile battles and marches ----

namespace {

// How a dungeon march ended, from its latest encounter.
std::string DungeonFinishType(const World::March& march) {
    const auto& extra = march.ExtraData();
    // A march that met nothing counts as withdrawn. The check also protects the steps below, which
    // need at least one encounter.
    if (!extra || extra->EncounterLogs().Count() == 0) return "Withdraw";
    std::shared_ptr<World::DungeonEncounterLog> latest;
    // The entry that comes last in the iteration wins, so the result relies on the encounter log
    // being ordered by its time key.
    for (const auto& [time, log] : extra->EncounterLogs())
        latest = log;
    // An encounter without a monster is taken as a fight against a player, and a null entry is
    // treated alike. This must be settled before the monster branch asks for a winner.
    if (!latest || !latest->HasEncounteredMonster()) return "PvPdefeated";
    if (latest->Won()) {
        const auto monster = latest->Monster();
        // A win over a boss counts as the hunt's success. A win over any other monster, or over
        // one whose row cannot be found, means that the time ran out while the march was ahead.
        return monster && monster->Trait() == DungeonMonsterTrait::Boss ? "HuntDungeonBoss"
                                                                        : "ExplorationTimeEnd";
    }
    const auto& rival = latest->EncounteredUserName();
    // A lost encounter with a monster is "Defeat" unless it also names another player; with a
    // non-empty name it becomes "PvPdefeated".
    return !rival || rival->empty() ? "Defeat" : "PvPdefeated";
}

// "AllianceFlag" or "AllianceCapital" for a territory marker, the trait's name for any other tile.
std::string TargetTypeText(const World::Tile& tile) {
    if (tile.Trait() != TileTrait::TerritoryMarker) return ToString(tile.Trait());
    // A marker tile without its territory data throws here, which is fine inside the MarchInfo
    // callback. GetBattleValues runs outside a callback and falls back to the trait's name
    // instead, so the exception cannot reach the game rule.
    const auto& marker = Require(tile.Territory(), "territory marker");
    return AllianceBuilding::GetFamilyID(marker.BuildingID()) == AllianceBuilding::FlagFamilyID()
               ? "AllianceFlag"
               : "AllianceCapital";
}

// Throws when the march has no rally, so room hooks must be called while the march still has one.
// It is used inside callbacks only, where the failure costs the record and nothing more.
const World::WarRally& RallyOf(const World::March& march) {
    return Require(march.Rally(), "rally");
}

// The room's duration: from the march's last update to its original end.
std::string RoomTypeText(const World::March& march) {
    return (march.OriginalEndTime() - march.UpdateTime()).ToString();
}

// Common start of the four room records. The room is identified by the host's march id. The march
// passed as timed supplies the duration only, and it is not the same in each case: a join uses the
// host's march, a leave the leaving one.
void WriteRoomHead(UserTrail& log, const World::WarRally& rally, const std::string& mode,
                   const World::March& timed) {
    log.Set(P::RoomId, rally.HostMarchID(), All);
    log.Set(P::Mode, mode, All);
    log.Set(P::RoomType, RoomTypeText(timed), All);
    log.Set(P::Quota, rally.MaxParticipantCount(), All);
    log.Set(P::HostId, rally.HostUserID(), All);
}

// What a tile battle record needs, worked out once from the live tile, player and march. The start
// and end hooks pass it on as plain values, so their callbacks hold no pointer to the tile.
struct BattleValues {
    std::string userPosition;
    // The player's current HP, or the marker's durability when the fight is over a marker of the
    // player's own alliance.
    int32_t hp = 0;
    std::string targetType;
    // The user id of a city's owner; 0 for a city without a settler and for the other kinds of
    // tile.
    int32_t targetID = 0;
    World::Coordinate location;
    // Stays 0 when the player fights without a march, as a defender may.
    int64_t marchID = 0;
    int32_t userLevel = 0;
};

BattleValues GetBattleValues(const World::March* march, const World::Tile& target, const User& user,
                             bool isAttack) {
    BattleValues values;
    values.userPosition = isAttack ? "Attacker" : "Defender";
    values.hp = user.General().CurrentHP();
    values.targetType = ToString(target.Trait());
    if (target.Trait() == TileTrait::TerritoryMarker && target.Territory()) {
        const auto& marker = *target.Territory();
        values.targetType =
            AllianceBuilding::GetFamilyID(marker.BuildingID()) == AllianceBuilding::FlagFamilyID()
                ? "AllianceFlag"
                : "AllianceCapital";
        // For a marker of the player's own alliance, the structure's durability replaces the
        // player's HP. For someone else's marker the player's HP stays.
        if (marker.AllianceID() == user.Alliance().AllianceID()) values.hp = marker.Durability();
    } else if (target.Trait() == TileTrait::UserCity) {
        const auto settler = target.Settler();
        values.targetID = settler ? settler->UserID() : 0;
        // The owner of the city gets a position of their own, replacing "Attacker" or "Defender".
        // Example: user 7 defending the city of settler 7 is logged as "CastleOwner", while a
        // helper in the same city stays "Defender".
        if (values.targetID == user.ID()) values.userPosition = "CastleOwner";
    }
    values.location = target.Coordinate();
    values.marchID = march ? march->ID() : 0;
    values.userLevel = user.General().Level();
    return values;
}

// The alliance values every guild record shares.
std::string GuildType(const Alliance& alliance) {
    // The guild type is the approval setting as text: "True" when joining needs approval, "False"
    // when it does not.
    return Flag(alliance.General().RequireApproval());
}

// Throws when the alliance has no master, so a guild record that needs one is dropped.
// UserAddGuild avoids the call for a newly created guild.
int32_t MasterID(const Alliance& alliance) {
    return Require(alliance.Member().Master(), "master").UserID();
}

std::string Text(const std::optional<std::string>& value) {
    return value.value_or(std::string());
}

} // namespace

void UserTrailCollector::UserDungeonEnd(int32_t dungeonID, int32_t playerCount, int32_t userLevel,
                                        World::Coordinate location, const World::March* march,
                                        TimeSpan elapsed) {
    // Has to come first, because the finish type is read from the march right here and not in the
    // callback.
    if (!march) return;
    UserDungeonEnd(dungeonID, playerCount, userLevel, location, march, DungeonFinishType(*march), elapsed);
}

void UserTrailCollector::UserDungeonEnd(int32_t dungeonID, int32_t playerCount, int32_t userLevel,
                                        World::Coordinate location, const World::March* march,
                                        const std::string& finishType, TimeSpan elapsed) {
    AddLog(TrailEvent::User_DungeonEnd, [=](UserTrail& log) {
        // The overload above filters a null march, but this one can be called directly. Throwing
        // inside the callback drops the record before anything is read from the march.
        if (!march) throw std::invalid_argument("The game-log record has no march");
        log.Set(P::DungeonId, dungeonID, All);
        log.Set(P::FinishType, finishType, All);
        const auto& extra = Require(march->ExtraData(), "encounter log");
        int32_t kills = 0;
        int32_t battles = 0;
        // An encounter without a monster counts as a battle, and a monster that was beaten counts
        // as a kill. A lost monster fight counts as neither. Example: two monsters beaten, one
        // lost to and one encounter without a monster give 2 kills and 1 battle.
        for (const auto& [time, encounter] : extra.EncounterLogs()) {
            if (!encounter) continue;
            if (!encounter->HasEncounteredMonster())
                ++battles;
            else if (encounter->Won())
                ++kills;
        }
        log.Set(P::Record, "KillMonsters", kills, All);
        log.Set(P::Record, "BattleCount", battles, All);
        log.Set(P::ElapsedTime, elapsed.Ticks() / TimeSpan::TicksPerSecond, All);
        log.Set(P::PlayerCnt, playerCount, All);
        log.Set(P::UserLevel, userLevel, All);
        log.Set(P::PosXYZ, location.ToString(), All);
        log.Set(P::MarchId, march->ID(), All);
    });
}

void UserTrailCollector::UserRoomCreate(const World::Tile& target, const World::March& march) {
    const World::Tile* tile = &target;
    const World::March* host = &march;
    AddLog(TrailEvent::User_RoomCreate, [=](UserTrail& log) {
        const auto& rally = RallyOf(*host);
        // Mode is the target tile's trait here and in UserRoomDestroy, but the march's trait in
        // the join and leave records, which have no tile to ask.
        WriteRoomHead(log, rally, ToString(tile->Trait()), *host);
        log.Set(P::RallyCapacity, rally.TotalTroopCount(), All);
        log.Set(P::TargetPosXYZ, tile->Coordinate().ToString(), All);
        log.Set(P::TargetId, rally.TargetTileID(), All);
        log.Set(P::PosXYZ, rally.Origin().ToString(), All);
    });
}

void UserTrailCollector::UserRoomDestroy(const World::Tile& target, const World::March& march) {
    const World::Tile* tile = &target;
    const World::March* host = &march;
    AddLog(TrailEvent::User_RoomDestroy, [=](UserTrail& log) {
        const auto& rally = RallyOf(*host);
        WriteRoomHead(log, rally, ToString(tile->Trait()), *host);
        // Lists the members at the time the room closes, each keyed by user id. The participants
        // must still be in the rally when this runs; null entries are skipped.
        for (const auto& [userID, participant] : rally.Participants())
            if (participant) log.Set(P::Participants, std::to_string(userID), participant->UserID(), All);
        log.Set(P::TargetPosXYZ, tile->Coordinate().ToString(), All);
        log.Set(P::TargetId, rally.TargetTileID(), All);
        log.Set(P::PosXYZ, rally.Origin().ToString(), All);
    });
}

void UserTrailCollector::UserRoomJoin(User& user, const World::March& march, const World::March& hostMarch) {
    User* player = &user;
    const World::March* joining = &march;
    const World::March* host = &hostMarch;
    AddLog(TrailEvent::User_RoomJoin, [=](UserTrail& log) {
        // The rally is taken from the joining march, so that march must already be linked to it.
        // Mode and duration come from the host's march, since they describe the room and not the
        // newcomer.
        const auto& rally = RallyOf(*joining);
        WriteRoomHead(log, rally, World::ToString(host->Trait()), *host);
        log.Set(P::UserName, Text(player->General().Name()), All);
        log.Set(P::TargetPosXYZ, rally.Destination().ToString(), All);
        log.Set(P::TargetId, rally.TargetTileID(), All);
        log.Set(P::PosXYZ, rally.Origin().ToString(), All);
    });
}

void UserTrailCollector::UserRoomLeave(User& user, const World::March& march, int32_t expellerId) {
    const World::March* leaving = &march;
    AddLog(&user, TrailEvent::User_RoomLeave, [=](UserTrail& log) {
        const auto& rally = RallyOf(*leaving);
        WriteRoomHead(log, rally, World::ToString(leaving->Trait()), *leaving);
        // An id of 0 means nobody expelled the player, and the key is then left out.
        // UserGuildLeave differs: it writes the expeller even when it is 0.
        if (expellerId != 0) log.Set(P::ExpellerId, expellerId, All);
        log.Set(P::TargetPosXYZ, rally.Destination().ToString(), All);
        log.Set(P::TargetId, rally.TargetTileID(), All);
        log.Set(P::PosXYZ, rally.Origin().ToString(), All);
    });
}

void UserTrailCollector::UserBattleStartLog(int64_t battleID, const World::March* march,
                                            const World::Tile* target, User* user, bool isAttack,
                                            int64_t opponentAllianceID) {
    // Tested before the tile and the player are dereferenced below. A null march is allowed and is
    // logged with march id 0.
    if (!target || !user) return;
    // The values are taken now, not when the callback runs, so later changes to the tile or the
    // player do not alter this record. The end hook takes them afresh, so HP may differ between
    // the two records.
    const auto values = GetBattleValues(march, *target, *user, isAttack);
    UserBattleStartLog(battleID, values.location, values.marchID, values.userPosition, values.userLevel,
                       values.hp, values.targetType, values.targetID, opponentAllianceID);
}

void UserTrailCollector::UserBattleEndLog(int64_t battleID, const World::March* march,
                                          const World::Tile* target, User* user, bool isAttack,
                                          int64_t opponentAllianceID, bool isWon, int32_t attakerCount,
                                          int32_t defenderCount) {
    if (!target || !user) return;
    const auto values = GetBattleValues(march, *target, *user, isAttack);
    UserBattleEndLog(battleID, values.location, values.marchID, values.userPosition, values.userLevel,
                     values.hp, values.targetType, values.targetID, opponentAllianceID, isWon, attakerCount,
                     defenderCount);
}

// The player argument is not used; the record is filed under the last logged user. The march and
// the tile are held by address and must outlive the callback.
void UserTrailCollector::MarchInfo(User& /*user*/, const World::March& march, const World::Tile& targetTile) {
    const World::March* marching = &march;
    const World::Tile* tile = &targetTile;
    AddLog(TrailEvent::MarchInfo, [=](UserTrail& log) { MarchInfo(log, *marching, *tile); });
}

void UserTrailCollector::MarchInfo(UserTrail& log, const World::March& march, const World::Tile& targetTile) {
    // The level comes from the owner's appearance stored with the march, not from a live player,
    // so it works for any march that has one. Without it the record is dropped.
    log.Set(P::UserLevel, Require(march.UserAppearance(), "march owner").LordLevel(), All);
    log.Set(P::MarchId, march.ID(), All);
    log.Set(P::RallyId, march.RallyHostMarchID(), All);
    // This order fixes the meaning of the numbered keys: Skill_1 is hunting, Skill_2 council,
    // Skill_3 tactics and Skill_4 battle. Reordering would change the meaning of logged data.
    // PrisonerReleased uses the same key names but numbers them by the family's skill list.
    static constexpr SkillCategory Categories[] = {SkillCategory::Hunting, SkillCategory::Council,
                                                   SkillCategory::Tactics, SkillCategory::Battle};
    for (const auto& hero : march.Heroes()) {
        const auto& appearance = Require(hero, "hero");
        log.Set(P::HeroInfo, "HeroId", appearance.familyID, All);
        log.Set(P::HeroInfo, "HeroRank", appearance.rank, All);
        int32_t n = 1;
        for (const SkillCategory category : Categories) {
            const auto& levels = appearance.SkillLevels();
            // Missing level data or a missing category is written as 0, so each hero has all four
            // keys. Example: a hero with only tactics at 3 gives 0, 0, 3, 0.
            const int32_t* level = levels ? levels->TryGet(category) : nullptr;
            log.Set(P::HeroInfo, "Skill_" + std::to_string(n++) + "_lv", level ? *level : 0, All);
        }
    }
    log.Set(P::TroopAmount, march.TotalTroopCount(), All);
    for (const auto& [id, count] : march.Troops())
        log.Set(P::TroopInfo, std::to_string(id), count, All);
    log.Set(P::Power, Wrap(march.Power()), All);
    log.Set(P::MarchPurpose, World::ToString(march.Trait()), All);
    log.Set(P::MarchStatus, World::ToString(march.Status()), All);
    log.Set(P::StartPosXYZ, march.Origin().ToString(), All);
    log.Set(P::EndPosXYZ, march.Destination().ToString(), All);
    log.Set(P::TargetType, TargetTypeText(targetTile), All);
    log.Set(P::TargetId, targetTile.FamilyID(), All);
    std::string targetUser;
    // Only a city has a player to name. For other tiles, and for a city without a settler, the key
    // is still written with empty text.
    if (targetTile.Trait() == TileTrait::UserCity) {
        const auto settler = targetTile.Settler();
        targetUser = settler ? Text(settler->Name()) : std::string();
    }
    log.Set(P::TargetUser, targetUser, All);
    log.Set(P::DelayTime, TimeHelper::ElapsedSeconds(march.UpdateTime(), march.EndTime()), All);
}

void UserTrailCollector::UserTroopsMarchStart(int64_t marchID, const World::MarchParameter& parameter,
                                              User& user) {
    // The troops come from the march order, because they are logged as what was sent. The order is
    // held by address and must stay alive until the callback has run.
    const World::MarchParameter* order = &parameter;
    User* player = &user;
    AddLog(TrailEvent::User_TroopMarched,
           [=](UserTrail& log) { SetTroopsMarched(log, "Marching", marchID, order->Troops(), *player); });
}

// ---- Alliances ----

void UserTrailCollector::UserAddGuild(User& user, const Alliance& alliance, TrailEvent trail) {
    User* player = &user;
    const Alliance* guild = &alliance;
    AddLog(player, trail, [=](UserTrail& log) {
        // Runs first so that the record is filed with the new alliance. It happens in the callback
        // alone: while the switch is off this hook leaves the player's alliance id unchanged, so
        // the join logic must not rely on it. If a later value throws, the record is lost but the
        // id stays set.
        player->Alliance().SetAllianceID(guild->ID());
        log.Set(P::GuildType, GuildType(*guild), All);
        log.Set(P::Quota, guild->Member().MaxMemberCount(), All);
        // The player who creates a guild is its master, so the member list is not asked. For other
        // events the master is looked up, and the record is dropped if there is none.
        log.Set(P::MasterId, trail == TrailEvent::User_GuildCreate ? player->ID() : MasterID(*guild), All);
        log.Set(P::GuildAbbreviation, Text(guild->General().ShortName()), All);
        log.Set(P::GuildName, Text(guild->General().Name()), All);
        log.Set(P::GuildDesc, Text(guild->General().Notice()), All);
        log.Set(P::JoiningCondition, "RequiredCastleLevel", guild->General().RequiredCastleLevel(), All);
        log.Set(P::JoiningCondition, "RequiredPower", guild->General().RequiredPower(), All);
    });
}

void UserTrailCollector::UserJoinGuild(const Alliance& alliance, User& joinUser, int32_t approverID,
                                       TrailEvent trail) {
    const Alliance* guild = &alliance;
    // Filed under the player who joins, not the approver, whose id is a value of its own. Unlike
    // UserAddGuild this leaves the player's alliance id alone.
    AddLog(&joinUser, trail, [=](UserTrail& log) {
        log.Set(P::GuildId, guild->ID(), All);
        log.Set(P::GuildType, GuildType(*guild), All);
        log.Set(P::Quota, guild->Member().MaxMemberCount(), All);
        log.Set(P::MasterId, MasterID(*guild), All);
        log.Set(P::GuildAbbreviation, Text(guild->General().ShortName()), All);
        log.Set(P::ApproverId, approverID, All);
        log.Set(P::GuildName, Text(guild->General().Name()), All);
        log.Set(P::GuildDesc, Text(guild->General().Notice()), All);
    });
}

void UserTrailCollector::UserInviteGuild(const Alliance& alliance, int32_t inviterId, int32_t invitedId,
                                         TrailEvent trail) {
    const Alliance* guild = &alliance;
    // Neither side of the invitation is given as a player, so the record goes to the last logged
    // user and both ids are written as values.
    AddLog(trail, [=](UserTrail& log) {
        log.Set(P::GuildId, guild->ID(), All);
        log.Set(P::GuildType, GuildType(*guild), All);
        log.Set(P::Quota, guild->Member().MaxMemberCount(), All);
        log.Set(P::MasterId, MasterID(*guild), All);
        log.Set(P::InviterId, inviterId, All);
        log.Set(P::GuildAbbreviation, Text(guild->General().ShortName()), All);
        log.Set(P::GuildName, Text(guild->General().Name()), All);
        log.Set(P::GuildDesc, Text(guild->General().Notice()), All);
        log.Set(P::InvitedId, invitedId, All);
    });
}

void UserTrailCollector::UserGuildLeave(const Alliance& alliance, int32_t expellerId) {
    const Alliance* guild = &alliance;
    AddLog(TrailEvent::User_GuildLeave, [=](UserTrail& log) {
        log.Set(P::GuildId, guild->ID(), All);
        log.Set(P::GuildType, GuildType(*guild), All);
        log.Set(P::MasterId, MasterID(*guild), All);
        log.Set(P::GuildAbbreviation, Text(guild->General().ShortName()), All);
        log.Set(P::ExpellerId, expellerId, All);
        log.Set(P::GuildName, Text(guild->General().Name()), All);
        log.Set(P::GuildDesc, Text(guild->General().Notice()), All);
    });
}

void UserTrailCollector::UserWoundedTroop(const std::string& couse, IdCounts woundedTroops, User& user) {
    User* player = &user;
    AddLog(TrailEvent::User_TroopWoundered, [=](UserTrail& log) {
        log.Set(P::Cause, couse, All);
        // The argument lists those wounded just now, while the loop after it writes the player's
        // full count of wounded per kind. The army must already include the new ones for the two
        // to agree.
        for (const auto& [id, count] : woundedTroops)
            log.Set(P::WoundedTroop, std::to_string(id), count, All);
        for (const auto& [id, count] : player->Army().WoundedTroops()) {
            log.Set(P::WoundedTroopTotal, std::to_string(id), count, All);
        }
        WriteStock(log, *player);
    });
}

void UserTrailCollector::UserTroopLost(const std::string& couse, int32_t troopId, int32_t count, User& user) {
    // Wraps the single kind in a list of one, so both overloads write the same record.
    UserTroopLost(couse, IdCounts{{troopId, count}}, user);
}

void UserTrailCollector::UserTroopLost(const std::string& couse, IdCounts lostTroops, User& user) {
    User* player = &user;
    AddLog(TrailEvent::User_TroopLost, [=](UserTrail& log) {
        log.Set(P::Cause, couse, All);
        for (const auto& [id, count] : lostTroops)
            log.Set(P::TroopLost, std::to_string(id), count, All);
        WriteStock(log, *player);
    });
}

void UserTrailCollector::UserTroopGain(User& user, TrailEvent causeEvent, IdCounts gainedTroops,
                                       Callback setLogAdditional) {
    User* player = &user;
    AddLog(TrailEvent::User_TroopGain, [=](UserTrail& log) {
        // The caller names the cause, so AddLog is called without asking for one of its own.
        log.SetCause(causeEvent, All);
        for (const auto& [id, count] : gainedTroops)
            log.Set(P::TroopGain, std::to_string(id), count, All);
        // Home army first (ascending id), then kinds met only on marches, appended as they come.
        Dictionary<int32_t, int32_t> combined;
        for (const auto& [id, count] : player->Army().Troops())
            combined.Add(id, count);
        // Power is the army's own figure plus that of each march, not a sum over troop rows as in
        // WriteStock. An unknown troop kind therefore does not cost this record.
        int32_t power = Wrap(player->Army().Power());
        for (const auto& [marchID, march] : player->World().Marches()) {
            if (!march) continue;
            for (const auto& [id, count] : march->Troops()) {
                const int32_t* old = combined.TryGet(id);
                // Adds to the home count or starts the kind at 0. Example: home 100 of kind 1, a
                // march with 50 of kind 1 and 30 of kind 2 give totals of 150 and 30.
                combined.Set(id, Wrap(static_cast<int64_t>(old ? *old : 0) + count));
            }
            power = Wrap(static_cast<int64_t>(power) + march->Power());
        }
        for (const auto& [id, count] : combined)
            log.Set(P::TroopTotal, std::to_string(id), count, All);
        log.Set(P::TroopPower, power, All);
        log.Set(P::UserLevel, player->General().Level(), All);
        // The extra step is optional and runs after the record's own values are in place. Its
        // exceptions are caught here because one that left this callback would drop the whole
        // record; this way the troop gain is kept.
        if (setLogAdditional) {
            try {
                setLogAdditional(log);
            } catch (const std::exception& ex) {
                Logger::Exception(ex);
            }
        }
    });
}

void UserTrailCollector::WriteUnitAdjustLog(const std::string& unitTypeStr, UnitAdjustActionTypes actionType,
                                            UnitAdjustLogSet logSet) {
    // The set is captured by value, so the record no longer depends on the queue it was built
    // from. The unit type is passed as text because the hero queue adds a suffix to the enum's
    // name.
    AddLog(TrailEvent::UnitAdjust, [=](UserTrail& log) {
        log.Set(P::UserLevel, logSet.UserLevel, All);
        log.Set(P::UnitType, unitTypeStr, All);
        log.Set(P::AdjustType, ToString(actionType), All);
        log.Set(P::UnitUID, logSet.UnitUID, All);
        log.Set(P::UnitLevel, logSet.UnitLevel, All);
        log.Set(P::UnitInfo, logSet.UnitInfo, All);
        log.Set(P::DelayTime, logSet.DelayTime, All);
        for (const auto& [key, value] : logSet.TargetUnit)
            log.Set(P::TargetUnit, key, value, All);
    });
}

void UserTrailCollector::UnitAdjust(User& user, UnitAdjustUnitTypes unitType,
                                    UnitAdjustActionTypes actionType, const CityQueue& cityQueue,
                                    std::optional<int32_t> unitUID) {
    std::string unitTypeStr = ToString(unitType);
    UnitAdjustLogSet set = UnitAdjustLogSet::CreateCommon(user, cityQueue);
    const bool cancel = actionType == UnitAdjustActionTypes::Cancel;
    switch (unitType) {
    case UnitAdjustUnitTypes::Building: {
        // The queue holds the id under which the city knows the building, and the city maps it to
        // a building row. If either step fails, the exception leaves this method directly, since
        // no callback surrounds it.
        const int32_t* buildingID = user.City().Buildings().TryGet(cityQueue.TargetID());
        const auto row = buildingID ? Building::Get(*buildingID) : nullptr;
        if (!row) throw SkarvoException(ExceptionCode::CityInvalidBuildingData);
        // A demolition ends at level 0 whatever the action, so Levels is not used: a building at
        // level 5 is logged as 5 to 0.
        if (cityQueue.isdemolition) {
            set.UnitLevel = row->Level();
            set.UnitInfo = 0;
        } else {
            Levels(set, row->Level(), cancel);
        }
        set.TargetUnit.emplace_back(std::to_string(row->ID()), 1);
        break;
    }
    case UnitAdjustUnitTypes::Research: {
        const auto row = user.Research().CheckStudy(cityQueue.TargetID());
        // Replaces the queue target with the family id, so that all levels of one research share a
        // UnitUID; the exact row goes into the target unit. The row is used without a check, so
        // CheckStudy has to throw for a missing one.
        set.UnitUID = row->FamilyID();
        Levels(set, row->Level(), cancel);
        set.TargetUnit.emplace_back(std::to_string(row->ID()), 1);
        break;
    }
    case UnitAdjustUnitTypes::HeroQueue:
        RenewHeroAdjustLogSet(user, set, cityQueue.TargetID(), unitTypeStr);
        break;
    case UnitAdjustUnitTypes::Forging:
        // The queue's target is what is being forged and goes into the target unit. The finished
        // item's id is known only to the caller, and 0 is written when none is given.
        set.UnitUID = unitUID.value_or(0);
        set.UnitLevel = set.UnitInfo = 0;
        set.TargetUnit.emplace_back(std::to_string(cityQueue.TargetID()), 1);
        break;
    case UnitAdjustUnitTypes::TrainTroops:
        set.TargetUnit.emplace_back(std::to_string(cityQueue.TargetID()), cityQueue.Count());
        // Troops are gained only when the finished training is activated, so other actions write
        // no gain. The gain record comes before the UnitAdjust record.
        if (actionType == UnitAdjustActionTypes::Activation) {
            UserTroopGain(user, TrailEvent::UnitAdjust, {{cityQueue.TargetID(), cityQueue.Count()}});
        }
        // Troops have no unit id or level, so the queue target set by CreateCommon is cleared
        // here; the kind and count are in the target unit.
        set.UnitUID = set.UnitLevel = set.UnitInfo = 0;
        break;
    case UnitAdjustUnitTypes::HealTroops: {
        IdCounts treated;
        // The troops come from the player's treatment list and not from the queue, so the list
        // must still be filled when this hook is called. It is gathered twice: with text keys for
        // this record and with number ids for UserTroopGain.
        for (const auto& [id, count] : user.Treatment().Troops()) {
            set.TargetUnit.emplace_back(std::to_string(id), count);
            treated.emplace_back(id, count);
        }
        if (actionType == UnitAdjustActionTypes::Activation)
            UserTroopGain(user, TrailEvent::UnitAdjust, treated);
        set.UnitUID = set.UnitLevel = set.UnitInfo = 0;
        break;
    }
    // A unit type without a case is not logged at all.
    default:
        return;
    }
    WriteUnitAdjustLog(unitTypeStr, actionType, std::move(set));
}

// The meaning of the two ids depends on the type. For buildings, research and heroes targetID
// names the target; for training, unitUID is the troop kind and targetID the number of troops. No
// queue is involved, so the delay keeps its default.
void UserTrailCollector::UnitAdjustInstantComplete(User& user, UnitAdjustUnitTypes unitType, int32_t unitUID,
                                                   int32_t targetID, IdCounts targetUnit) {
    UnitAdjustLogSet set;
    set.UserLevel = user.General().Level();
    set.UnitUID = unitUID;
    std::string unitTypeStr = ToString(unitType);
    switch (unitType) {
    case UnitAdjustUnitTypes::Building: {
        const auto row = Building::Get(targetID);
        if (!row) throw SkarvoException(ExceptionCode::CityInvalidBuildingData);
        // The row is the level just reached and an instant completion cannot be a cancel, so the
        // direction is fixed: a row of level 5 is logged as 4 to 5.
        Levels(set, row->Level(), false);
        set.TargetUnit.emplace_back(std::to_string(targetID), 1);
        break;
    }
    case UnitAdjustUnitTypes::Research: {
        const auto row = Research::Get(targetID);
        if (!row) throw SkarvoException(ExceptionCode::ResearchInvalidID);
        set.UnitUID = row->FamilyID();
        Levels(set, row->Level(), false);
        set.TargetUnit.emplace_back(std::to_string(targetID), 1);
        break;
    }
    case UnitAdjustUnitTypes::HeroQueue:
        RenewHeroAdjustLogSet(user, set, targetID, unitTypeStr);
        break;
    // Only the unit id from the caller is logged; targetID is not used and the target unit stays
    // empty.
    case UnitAdjustUnitTypes::Forging:
        break;
    case UnitAdjustUnitTypes::TrainTroops:
        set.TargetUnit.emplace_back(std::to_string(unitUID), targetID);
        // An instant completion hands the troops over at once, so the gain is logged without
        // testing the action. Example: unitUID 12 and targetID 500 log a gain of 500 troops of
        // kind 12.
        UserTroopGain(user, TrailEvent::UnitAdjust, {{unitUID, targetID}});
        set.UnitUID = set.UnitLevel = set.UnitInfo = 0;
        break;
    case UnitAdjustUnitTypes::HealTroops:
        // The healed troops come from the caller here, not from the treatment list. With the
        // default empty list both records are still written, just without any kinds.
        for (const auto& [id, count] : targetUnit)
            set.TargetUnit.emplace_back(std::to_string(id), count);
        UserTroopGain(user, TrailEvent::UnitAdjust, targetUnit);
        set.UnitUID = set.UnitLevel = set.UnitInfo = 0;
        break;
    default:
        return;
    }
    WriteUnitAdjustLog(unitTypeStr, UnitAdjustActionTypes::InstantComplete, std::move(set));
}

} // namespace Tarnwick::Skarvo::Model
