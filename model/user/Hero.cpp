/*
 * Implements a player's hero: its status over time, its levels, costs, skills, gems and power.
 * Most figures are worked out on demand from rank, level, the gem map and the family row, which
 * Family looks up by id and caches. Experience flows through AddExpInternal, which raises the
 * level step by step, and SetLevel passes a new best on to the owner's hero component. The owner
 * may be null; the time boost, the best level and the gem reports are then left out.
 */
#include "model/user/Hero.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/HeroHelper.h"
#include "data/HeroLevelData.h"
#include "data/HeroRankData.h"
#include "data/HeroReviveCostData.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/SkillData.h"
#include "model/user/Captive.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr std::string_view RevivalRateKey = "magic.InitValue.RevivalHeroRSSRate";
constexpr std::string_view ExecutionBuffBaseKey = "magic.InitValue.HeroImprisonBuffTimeBase";
constexpr std::string_view ExecutionBuffIntervalKey = "magic.InitValue.HeroImprisonBuffTimeInterval";

// Element `index` of a per-rank list of the family; a hole in the tables is a data fault, not a free rank.
template <class List>
const auto& RankElement(const std::optional<List>& list, int32_t index, int32_t familyID, const char* what) {
    // The order keeps a missing list from being measured and a bad index from being read; a null
    // element counts as a hole too.
    if (!list || index < 0 || index >= static_cast<int32_t>(list->size()) ||
        !(*list)[static_cast<std::size_t>(index)]) {
        throw InvalidOperationException("Hero family " + std::to_string(familyID) + " has no " + what +
                                        " for rank " + std::to_string(index + 1) + ".");
    }
    return *(*list)[static_cast<std::size_t>(index)];
}

// Called within the delegating constructor's arguments, so a null family throws before its id or
// starting rank is read.
const HeroFamily& RequireFamily(const std::shared_ptr<const HeroFamily>& family) {
    if (!family) throw ArgumentException("A hero needs a family.");
    return *family;
}

int32_t LevelExp(int32_t level) {
    const auto row = HeroLevelData::Get(level);
    return row ? row->HeroExp() : 0;
}

} // namespace

Hero::Hero() : gems(std::make_shared<GemMap>()) {}

// The level and exp arguments are ignored: the hero starts at level 1 with 0 experience whatever
// is passed.
Hero::Hero(int32_t familyID, int32_t /*level*/, int32_t rank, int32_t /*exp*/, User* user)
    : familyID(familyID), level(1), rank(rank), exp(0), status(HeroStatus::Normal),
      gems(std::make_shared<GemMap>()), user(user) {}

Hero::Hero(std::shared_ptr<const HeroFamily> family, HeroStatus status, User* user)
    : Hero(RequireFamily(family).ID(), 1, RequireFamily(family).StartingRank(), 0, user) {
    // Moved only after the delegated constructor has read the family, and the given status
    // replaces the Normal set there.
    this->family = std::move(family);
    this->status = status;
}

std::shared_ptr<Hero> Hero::Clone() const {
    auto copy = std::make_shared<Hero>(*this);
    // The member-wise copy still points to the original's gem map, so a new map with cloned gems
    // takes its place; otherwise a gem added to one hero would appear on both. The owner pointer
    // stays the same.
    copy->gems = std::make_shared<GemMap>();
    if (!gems) return copy;
    for (const auto& [slot, gem] : *gems) {
        copy->gems->Add(slot, gem ? gem->Clone() : nullptr);
    }
    return copy;
}

void Hero::SetFamilyID(int32_t value) {
    // The cached row belongs to the old id, and Family would go on returning it.
    if (value != familyID) family.reset();
    familyID = value;
}

std::shared_ptr<const HeroFamily> Hero::Family() const {
    // A failed lookup leaves the cache null, so the next call tries again.
    if (!family) family = HeroFamily::Get(familyID);
    return family;
}

std::string Hero::Name() const {
    if (name && !name->empty()) return *name;
    const auto row = Family();
    return row ? row->Name() : std::string();
}

void Hero::SetLevel(int32_t value) {
    level = value;
    if (user != nullptr && value > user->Hero().MaxHeroLevel()) user->Hero().SetMaxHeroLevel(value);
}

// Derives the status from the clock and leaves the stored field as it is. With availableTime at
// tick 1000 and a releasing duration of 100, a captured hero reads Captured up to 1000, Released
// up to 1100 and Normal from 1101. The longer wait is tested first because it meets the second
// test as well.
HeroStatus Hero::Status() const {
    const int64_t now = TimeHelper::Now().Ticks();
    const int64_t available = availableTime.Ticks();
    switch (status) {
    case HeroStatus::Released:
        return now > available ? HeroStatus::Normal : HeroStatus::Released;
    case HeroStatus::Captured:
        // Ticks differences stay in range where adding the walk home to a far date would not.
        if (now - available > Captive::ReleasingDuration.Ticks()) return HeroStatus::Normal;
        if (now > available) return HeroStatus::Released;
        return HeroStatus::Captured;
    default:
        return status;
    }
}

int32_t Hero::MaxLevel() {
    return HeroLevelData::MaxLevel();
}

int32_t Hero::MaxExp() {
    return HeroLevelData::MaxExp();
}

int32_t Hero::NextLevelExp() const {
    // At the top level this is that level's own threshold, since the lookup goes no further.
    return LevelExp(std::min(MaxLevel(), level + 1));
}

int32_t Hero::GetAccumulationExp() const {
    return LevelExp(level);
}

int32_t Hero::GetLevelToRankUp() const {
    if (rank >= MaxHeroRank) return -1;
    const auto row = Family();
    if (!row) throw InvalidOperationException("Unknown hero family " + std::to_string(familyID) + ".");
    // The list counts from 0, so the current rank is the index of the next one: rank 3 reads
    // element 3, the row of rank 4.
    return RankElement(row->RankData(), rank, familyID, "rank data").RequiredLevel();
}

bool Hero::CanBeNominated() const {
    const auto current = Status();
    return current == HeroStatus::Normal || current == HeroStatus::Marching;
}

int32_t Hero::Leadership() const {
    const auto row = Family();
    return row ? row->CalculateLeadership(rank, level) : 0;
}

int32_t Hero::NextRankLeadership() const {
    const auto row = Family();
    return row ? row->CalculateLeadership(NextRank(), level) : 0;
}

int64_t Hero::BattlePower() const {
    const auto row = Family();
    if (!row) return 0;
    int64_t skills = 0;
    for (const int32_t skillID : row->Skills()) {
        if (!IsSkillOpened(skillID)) continue;
        const auto skill = SkillData::Get(skillID);
        if (!skill) continue;
        // Each opened skill adds the hero's level plus the gem ability of its category. At rank 2
        // and level 10, one opened skill with a gem ability of 5 gives 2 x (100 + 10 x 15) = 500.
        skills += int64_t{level} + GetGemAbility(skill->Category());
    }
    const auto squared = static_cast<int64_t>(static_cast<double>(level) * static_cast<double>(level));
    return int64_t{rank} * (squared + 10 * skills);
}

std::shared_ptr<Cost> Hero::GetRankUpCost(int32_t targetRank) const {
    const auto row = Family();
    if (!row) throw InvalidOperationException("Unknown hero family " + std::to_string(familyID) + ".");
    const auto& cost = RankElement(row->RankData(), targetRank - 1, familyID, "rank data").Cost();
    // A row without a cost yields an empty Cost, so callers need no null check for that case.
    if (!cost) return std::make_shared<Cost>();
    return cost->AsReduced(GetTimeBoost());
}

int32_t Hero::GetTimeBoost() const {
    return user != nullptr ? user->Status().Item(ModifierTrait::SpeedupHeroRate) : 0;
}

std::shared_ptr<Cost> Hero::GetReviveCost() const {
    const auto row = Family();
    if (!row) throw InvalidOperationException("Unknown hero family " + std::to_string(familyID) + ".");
    const auto& cost = RankElement(row->ReviveData(), rank - 1, familyID, "revive data").Cost();
    if (!cost) return std::make_shared<Cost>();
    // The rate is in thousandths and grows by 20 per level: a base of 500 at level 10 gives 700,
    // which is 700/1000 of the table's cost.
    const int64_t rate = int64_t{MagicValue::Get(RevivalRateKey)} + 20 * int64_t{level};
    return cost->MulDivCeilForItems(MathHelper::ClampToInt32(rate), 1000);
}

int32_t Hero::GetExecutionBuffTime() const {
    const double interval = MagicValue::Get(ExecutionBuffIntervalKey);
    // Each rank above the first adds a fifth of the interval, and the fraction is dropped before
    // the base is added. An interval of 7 at rank 2 gives 8.4, cut to 8; with a base of 100 the
    // result is 108.
    const double scaled = interval * (1.0 + 0.2 * (rank - 1));
    const double seconds = MagicValue::Get(ExecutionBuffBaseKey) + std::trunc(scaled);
    // Converting a double outside the int32 range is undefined, hence the clamp before the cast.
    return static_cast<int32_t>(std::clamp(seconds, -2147483648.0, 2147483647.0));
}

bool Hero::IsSkillOpened(int32_t skillID) const {
    return HeroHelper::IsSkillOpened(familyID, rank, skillID);
}

int32_t Hero::GetGemAbility(SkillCategory category) const {
    return gems ? HeroHelper::GetGemAbility(*gems, category) : 0;
}

int32_t Hero::GetSkillAbility(SkillCategory category, const SkillUpgrade& skillUpgrade) const {
    return HeroHelper::GetSkillAbility(GetGemAbility(category), skillUpgrade, level);
}

int32_t Hero::GetSkillAbility(SkillCategory category, ModifierTrait modifierTrait) const {
    const auto row = Family();
    if (!row) return 0;
    // Adds up the first upgrade with the trait from each opened skill. The category selects the
    // gem ability that goes into each term; it does not filter the skills.
    int64_t sum = 0;
    for (const int32_t skillID : row->Skills()) {
        if (!IsSkillOpened(skillID)) continue;
        const auto skill = SkillData::Get(skillID);
        if (!skill || !skill->SkillUpgrade()) continue;
        const auto& upgrades = *skill->SkillUpgrade();
        const auto first = std::find_if(upgrades.begin(), upgrades.end(), [&](const auto& upgrade) {
            return upgrade && upgrade->ModifierTrait() == modifierTrait;
        });
        if (first != upgrades.end()) sum += GetSkillAbility(category, **first);
    }
    return MathHelper::ClampToInt32(sum);
}

void Hero::AddExp(User& target, int32_t amount) {
    AddExpInternal(target, amount);
}

bool Hero::AddExp(User& target, int32_t itemID, int32_t count) {
    const auto item = Item::Get(itemID);
    // The item must be of the hero experience kind and the hero below the top level; a false
    // answer leaves the hero unchanged.
    if (!item || item->ModifierTrait() != ModifierTrait::AddHeroXPValue) return false;
    if (level >= MaxLevel()) return false;
    AddExpInternal(target, int64_t{count} * item->ModifierValue());
    return true;
}

void Hero::AddExpInternal(User& target, int64_t amount) {
    const int32_t levelBefore = level;
    // The sum is made in 64 bits and capped at MaxExp, so a large batch of items cannot overflow.
    exp = MathHelper::ClampToInt32(std::min(int64_t{exp} + amount, int64_t{MaxExp()}));
    const int32_t maxLevel = MaxLevel();
    // Experience is a running total that a level-up does not reduce. With thresholds of 100 for
    // level 2 and 300 for level 3, a level 1 hero going from 50 to 350 passes through the loop
    // twice. Going one level at a time gives each level its own statistic and report.
    while (level < maxLevel && exp >= NextLevelExp()) {
        SetLevel(level + 1);
        // SetLevel has already run, so the statistic's number is offset by the level just reached.
        target.Statistics().Increase(static_cast<int32_t>(GameStatistics::HeroLevelUp) + level, 1);
        UserTrailSink::Report().CharLevelUp(*this, levelBefore, MathHelper::ClampToInt32(amount));
    }
}

void Hero::RankUp() {
    // Neither cost, level nor MaxHeroRank is looked at, so the caller must have settled them.
    ++rank;
    UserTrailSink::Report().UserCharacterCreate(*this, "RankUp");
}

void Hero::Revive() {
    if (Status() == HeroStatus::Dead) status = HeroStatus::Normal;
    UserTrailSink::Report().UserCharacterCreate(*this, "Revival");
}

void Hero::AddGem(int32_t gemID, int32_t slotIndex) {
    // Both checks come before any change, so a refused gem leaves the map as it was.
    if (slotIndex < 0 || slotIndex >= MaxGemSlot) throw ArgumentOutOfRangeException("Invalid gem slot");
    if (gems->ContainsKey(slotIndex)) throw ArgumentException("The gem slot is not empty");
    gems->Add(slotIndex, std::make_shared<Gem>(gemID, GemState::Installed));
    if (user) UserTrailSink::Report().CharItemEquip(*user, *this, "GemEquip", slotIndex, 0);
}

void Hero::StrengthenGem(int32_t slotIndex) {
    auto& gem = GemAt(slotIndex);
    // Read before strengthening because the report carries the earlier rank.
    const int32_t rankBefore = gem.Rank();
    gem.Strengthen();
    if (user) UserTrailSink::Report().CharItemEquip(*user, *this, "GemEnhance", slotIndex, rankBefore);
}

void Hero::RemoveGem(int32_t slotIndex) {
    // Reported while the gem is still in its slot; an empty slot sends no report.
    if (user && gems->ContainsKey(slotIndex)) {
        UserTrailSink::Report().CharItemDequip(*user, *this, "GemDelete", slotIndex, 0, 0);
    }
    gems->Remove(slotIndex);
}

void Hero::RestoreGem(int32_t slotIndex) {
    GemAt(slotIndex).state = GemState::Installed;
}

// Throws for an absent slot and for a null entry alike. The reference points into the map's gem,
// so changes made through it reach the hero, and it must not be kept past the gem's removal.
Gem& Hero::GemAt(int32_t slotIndex) const {
    const auto* gem = gems->TryGet(slotIndex);
    if (gem == nullptr || !*gem) throw ArgumentException("No gem in slot " + std::to_string(slotIndex));
    return **gem;
}

} // namespace Tarnwick::Skarvo::Model
