#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/List.h"
#include "core/ReadOnlyDictionary.h"
#include "data/DivinePowerSkillTrait.h"
#include "data/DivinePowerTrait.h"
#include "data/ModifierTrait.h"
#include "model/user/DivinePowerSkillUsedInfo.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The answer of the two learn queries.
enum class DivinePowerLearnSkillStatus : int32_t {
    Invalid = 0,
    Insufficient = 1,
    Learnable = 2,
    Enhanceable = 3,
    MaxPoint = 4,
};

// The answer of the use query.
enum class DivinePowerUseSkillState : int32_t {
    Invalid = 0,
    None = 1,
    Usable = 2,
    CoolingTime = 3,
};

// What the lord has done with the divine power trees: points granted beyond the lord level, the learned
// skills and sub-skills, the equip tables and the last use of every used skill. The changing members apply
// what the server already accepted and check no rule; the queries answer the screens before a request.
class UserDivinePowerComponent : public UserComponent<UserDivinePowerComponent> {
public:
    static constexpr std::string_view TypeName = "UserDivinePowerComponent";
    // Slots of a new equip table.
    static constexpr int32_t EquipSlotCount = 4;

    using SkillMap = Dictionary<int32_t, DateTime>;
    using SubSkillMap = Dictionary<int32_t, int32_t>;
    using EquipTable = List<int32_t>;
    using EquipTableMap = Dictionary<int32_t, std::shared_ptr<EquipTable>>;
    using UsedInfoMap = Dictionary<int32_t, std::shared_ptr<DivinePowerSkillUsedInfo>>;
    using AbilityMap = Dictionary<ModifierTrait, int32_t>;

    UserDivinePowerComponent();
    explicit UserDivinePowerComponent(Model::User& owner);

    void Setup() {}

    // The gold price of a reset, paid by the reset flow.
    static int32_t ResetCashPrice();

    ReadOnlyDictionary<int32_t, DateTime> Skills() const { return skills; }
    ReadOnlyDictionary<int32_t, int32_t> SubSkills() const { return subSkills; }
    ReadOnlyDictionary<int32_t, std::shared_ptr<EquipTable>> EquippedSkills() const { return equippedSkills; }
    ReadOnlyDictionary<int32_t, std::shared_ptr<DivinePowerSkillUsedInfo>> UsedInfos() const {
        return usedInfos;
    }

    // Points of the lord's level row (0 when the level has no row).
    int32_t LordPoint() const;
    int32_t TotalPoint() const;
    // One per learned skill plus every sub-skill level.
    int32_t TotalUsedPoint() const;
    // Not clamped: a lord who lost points may stand below 0.
    int32_t RemainPoint() const;

    void AddPoint(int32_t point);
    // Forgets every skill and sub-skill; equip tables, use records and added points stay.
    void Reset();
    void LearnSkill(int32_t skillID);
    void LearnSubSkill(int32_t subSkillID);
    void EnhanceSubSkill(int32_t subSkillID, int32_t point);
    // Learns the sub-skill when needed (one of the points) and spends the rest on it.
    void MaxLevelSubSkill(int32_t subSkillID, int32_t point);

    int32_t GetUsedPoint(DivinePowerTrait trait) const;
    int32_t GetUsedSkillPoint(int32_t skillID) const;
    int32_t GetUsedTierSkillPoint(int32_t skillTierID) const;
    int32_t GetUsedSubSkillPoint(int32_t subSkillID) const;

    // Neither query looks at the remaining points; the learn flow compares them itself.
    DivinePowerLearnSkillStatus GetLearnSkillStatus(int32_t skillID) const;
    DivinePowerLearnSkillStatus GetLearnSubSkillStatus(int32_t subSkillID) const;

    // False for a slot past the table's end; a negative slot throws the list's out-of-range error.
    bool EquipSkill(int32_t tableIndex, int32_t slotIndex, int32_t skillID);
    // The id in that slot (-1 without a table); true only when it is a skill of the table.
    bool TryGetEquippedSkillID(int32_t tableIndex, int32_t slotIndex, int32_t& skillID) const;

    // `remainTime` is the cool-down left in seconds while CoolingTime, otherwise 0.
    DivinePowerUseSkillState GetUseSkillStatus(int32_t skillID, double& remainTime) const;
    void UseSkill(int32_t skillID, int32_t activeChance, int32_t cooltimeSecond);
    // Spends one active chance (no lower bound); a skill never used throws KeyNotFoundException.
    void UseSkillChance(int32_t skillID);
    void ClearTimes();

    // The skill's own ability raised by its learned sub-skills; empty for an unknown skill.
    ReadOnlyDictionary<ModifierTrait, int32_t> GetSkillAbilities(int32_t skillID) const;
    // The abilities of the first skill of that kind while it is cooling down with chances left, else empty
    // (and `skillID` 0).
    ReadOnlyDictionary<ModifierTrait, int32_t> GetMarchSkillModifiers(DivinePowerSkillTrait skillTrait,
                                                                      int32_t& skillID) const;
    ReadOnlyDictionary<ModifierTrait, int32_t> GetMarchSkillModifiers(DivinePowerSkillTrait skillTrait) const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("addedPoint", self.addedPoint);
        v("skills", self.skills);
        v("subSkills", self.subSkills);
        v("equippedSkills", self.equippedSkills);
        v("usedInfos", self.usedInfos);
    }

    int32_t addedPoint = 0;
    std::shared_ptr<SkillMap> skills;
    std::shared_ptr<SubSkillMap> subSkills;
    std::shared_ptr<EquipTableMap> equippedSkills;
    std::shared_ptr<UsedInfoMap> usedInfos;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
