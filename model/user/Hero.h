#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/Cost.h"
#include "data/HeroFamily.h"
#include "data/ModifierTrait.h"
#include "data/SkillCategory.h"
#include "data/SkillUpgrade.h"
#include "data/TrackedObject.h"
#include "model/common/Gem.h"

namespace Tarnwick::Skarvo::Model {

class User;

enum class HeroStatus : int32_t {
    Invalid = 0,
    Normal = 1,
    Marching = 2,
    Captured = 3,
    Released = 4,
    Dead = 5
};

// One hero of a player (or, inside a captive, one held prisoner): the family from the tables plus what
// changes in play. The stored status is what the server sent; Status() reads it at the game clock, so a
// captured hero comes home by time alone.
class Hero : public TrackedObject<Hero> {
public:
    static constexpr std::string_view TypeName = "Hero";
    static constexpr int32_t MaxGemSlot = 5;
    static constexpr int32_t MaxHeroRank = 5;
    static constexpr int32_t MaxSkillSlot = 5;
    static constexpr int32_t MaxNominationHero = 6;
    using GemMap = SortedDictionary<int32_t, std::shared_ptr<Gem>>;

    // Nothing set but an empty gem map (the codec fills the rest).
    Hero();
    // A hero of the family at level 1 with no experience: `level` and `exp` are ignored on purpose, a new
    // hero always starts from the bottom. A null user makes a hero for display only.
    Hero(int32_t familyID, int32_t level, int32_t rank, int32_t exp, User* user);
    // The summon path: the family's starting rank, then the given status.
    Hero(std::shared_ptr<const HeroFamily> family, HeroStatus status, User* user);
    Hero(const Hero&) = default;
    Hero& operator=(const Hero&) = default;
    virtual ~Hero() = default;

    // A copy whose gems are copies too; family row and owner are shared.
    virtual std::shared_ptr<Hero> Clone() const;

    void Setup(User& owner) { user = &owner; }
    User* GetUser() const { return user; }

    int32_t FamilyID() const { return familyID; }
    void SetFamilyID(int32_t value);
    // Looked up on first use and kept.
    std::shared_ptr<const HeroFamily> Family() const;
    // The own name, or the family's when the own one is empty.
    std::string Name() const;
    void SetName(std::optional<std::string> value) { name = std::move(value); }
    int32_t Level() const { return level; }
    // Also raises the owner's highest hero level.
    void SetLevel(int32_t value);
    int32_t Rank() const { return rank; }
    void SetRank(int32_t value) { rank = value; }
    int32_t Exp() const { return exp; }
    void SetExp(int32_t value) { exp = value; }
    // The effective status at TimeHelper::Now(); the stored one is never rewritten by reading.
    HeroStatus Status() const;
    HeroStatus StoredStatus() const { return status; }
    void SetStatus(HeroStatus value) { status = value; }
    DateTime AvailableTime() const { return availableTime; }
    void SetAvailableTime(DateTime value) { availableTime = value; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<Gem>> Gems() const {
        return std::shared_ptr<const GemMap>(gems);
    }

    static int32_t MaxLevel();
    static int32_t MaxExp();
    bool CanExpUp() const { return level != MaxLevel(); }
    int32_t NextLevelExp() const;
    int32_t GetAccumulationExp() const;
    int32_t NextRank() const { return rank + 1 < MaxHeroRank ? rank + 1 : MaxHeroRank; }
    // -1 at the top rank.
    int32_t GetLevelToRankUp() const;
    // True at the top rank too: the caller checks the rank itself.
    bool CanRankUp() const { return level >= GetLevelToRankUp(); }
    bool CanMarch() const { return Status() == HeroStatus::Normal; }
    bool CanBeNominated() const;
    int32_t Leadership() const;
    int32_t NextRankLeadership() const;
    // 64-bit: gem abilities can make the skill sum large.
    int64_t BattlePower() const;

    // The family's rank row `rank` - 1 with its time reduced by the hero speed-up.
    std::shared_ptr<Cost> GetRankUpCost(int32_t targetRank) const;
    std::shared_ptr<Cost> GetRankUpCost() const { return GetRankUpCost(NextRank()); }
    int32_t GetTimeBoost() const;
    std::shared_ptr<Cost> GetReviveCost() const;
    // Seconds of the city buff that executing this hero grants.
    int32_t GetExecutionBuffTime() const;

    bool IsSkillOpened(int32_t skillID) const;
    int32_t GetGemAbility(SkillCategory category) const;
    int32_t GetSkillAbility(SkillCategory category, const SkillUpgrade& skillUpgrade) const;
    // Over the opened skills, the first upgrade of each with that trait.
    int32_t GetSkillAbility(SkillCategory category, ModifierTrait modifierTrait) const;

    void AddExp(User& target, int32_t amount);
    // False (and nothing changes) for an item that is not hero experience or a hero at the top level.
    bool AddExp(User& target, int32_t itemID, int32_t count);
    void RankUp();
    void Revive();
    void AddGem(int32_t gemID, int32_t slotIndex);
    void StrengthenGem(int32_t slotIndex);
    void RemoveGem(int32_t slotIndex);
    void RestoreGem(int32_t slotIndex);

    // The codec's fields; the family row and the owner are not on the wire.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("familyID", self.familyID);
        v("name", self.name);
        v("level", self.level);
        v("rank", self.rank);
        v("exp", self.exp);
        v("status", self.status);
        v("availableTime", self.availableTime);
        v("gems", self.gems);
    }

    int32_t familyID = 0;
    mutable std::shared_ptr<const HeroFamily> family;
    std::optional<std::string> name;
    int32_t level = 0;
    int32_t rank = 0;
    int32_t exp = 0;
    HeroStatus status = HeroStatus::Invalid;
    DateTime availableTime;
    std::shared_ptr<GemMap> gems;
    User* user = nullptr;

private:
    void AddExpInternal(User& target, int64_t amount);
    Gem& GemAt(int32_t slotIndex) const;
};

} // namespace Tarnwick::Skarvo::Model
