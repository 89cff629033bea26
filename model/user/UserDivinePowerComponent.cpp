/*
 * Tracks how a user spends divine power points and answers the learn, equip, cool-down and ability
 * queries. The state is one added-points number and four dictionaries; spent points are not stored
 * but recounted from the learned skills and sub-skill levels, so changing those two maps is what
 * spends or refunds points. The tree's shape and thresholds come from the DivinePower tables, and
 * the counting methods descend from tree to skill to tier to sub-skill. UseSkill writes the record
 * that the cool-down and march queries read, and UseSkillChance needs that record to exist
 * already.
 */
#include "model/user/UserDivinePowerComponent.h"

#include "core/ListExtension.h"
#include "core/StandardExceptions.h"
#include "core/TimeSpan.h"
#include "data/DivinePower.h"
#include "data/MagicValue.h"
#include "data/Player.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

// Sums in 64 bits and keeps the 32-bit result the screens show; the tables keep these sums small.
int32_t Narrow(int64_t value) {
    // A value outside the 32-bit range keeps its low 32 bits and is not clamped: 2147483648 comes
    // back as -2147483648.
    return static_cast<int32_t>(value);
}

} // namespace

// The four maps must exist from the start, because the methods dereference them without a null
// check.
UserDivinePowerComponent::UserDivinePowerComponent()
    : skills(std::make_shared<SkillMap>()), subSkills(std::make_shared<SubSkillMap>()),
      equippedSkills(std::make_shared<EquipTableMap>()), usedInfos(std::make_shared<UsedInfoMap>()) {}

// Delegating first means the maps are already there when the owner is attached.
UserDivinePowerComponent::UserDivinePowerComponent(Model::User& owner) : UserDivinePowerComponent() {
    Attach(owner);
}

int32_t UserDivinePowerComponent::ResetCashPrice() {
    return MagicValue::Get("magic.InitValue.ResetDivinePower");
}

// The level is looked up on every call, so a level change reaches all point totals without an
// update here.
int32_t UserDivinePowerComponent::LordPoint() const {
    // A level without a row (a user not loaded yet) grants nothing instead of failing every screen.
    const auto row = Player::Get(GetUser().General().Level());
    return row ? row->DivinePowerPoint() : 0;
}

int32_t UserDivinePowerComponent::TotalPoint() const {
    return Narrow(static_cast<int64_t>(LordPoint()) + addedPoint);
}

// Two learned skills with sub-skills at levels 3 and 1 give 2 + 4 = 6.
int32_t UserDivinePowerComponent::TotalUsedPoint() const {
    int64_t used = skills->Count();
    for (const auto& [id, level] : *subSkills)
        used += level;
    return Narrow(used);
}

// With 10 level points, 2 added and 15 used the result is -3.
int32_t UserDivinePowerComponent::RemainPoint() const {
    return Narrow(static_cast<int64_t>(LordPoint()) + addedPoint - TotalUsedPoint());
}

// The sign is not checked, so a negative value takes points away.
void UserDivinePowerComponent::AddPoint(int32_t point) {
    addedPoint = Narrow(static_cast<int64_t>(addedPoint) + point);
}

void UserDivinePowerComponent::Reset() {
    // Reported before the maps are cleared, since TotalUsedPoint() counts their entries and would
    // give 0 afterwards.
    UserTrailSink::Report().UserStatPointGet(GetUser(), TotalUsedPoint(), LordPoint() + addedPoint,
                                             ToString(TrailEvent::User_ResetDivine));
    // Emptying both maps is the whole refund: the used total falls to 0, so RemainPoint() equals
    // TotalPoint() again.
    subSkills->Clear();
    skills->Clear();
}

// The methods here use only the key and the number of entries, so the stored date is just a filler
// value.
void UserDivinePowerComponent::LearnSkill(int32_t skillID) {
    UserTrailSink::Report().UserSkillUpgrade(skillID, 0, 1, 1);
    skills->Add(skillID, DateTime::MinValue);
}

// Level 1 is also the first point spent, which keeps the level equal to the points in the
// sub-skill.
void UserDivinePowerComponent::LearnSubSkill(int32_t subSkillID) {
    UserTrailSink::Report().UserSkillUpgrade(subSkillID, 0, 1, 1);
    subSkills->Add(subSkillID, 1);
}

// The sub-skill must be learned already, because the indexer throws for a missing key;
// MaxLevelSubSkill learns it first for that reason.
void UserDivinePowerComponent::EnhanceSubSkill(int32_t subSkillID, int32_t point) {
    int32_t& level = (*subSkills)[subSkillID];
    // Copied because `level` is a reference into the map and is overwritten next, while the report
    // needs both values.
    const int32_t before = level;
    level = Narrow(static_cast<int64_t>(level) + point);
    UserTrailSink::Report().UserSkillUpgrade(subSkillID, before, level, point);
}

// With 5 points on an unlearned sub-skill, learning takes one and the other 4 raise it from 1 to
// 5. On a learned one all 5 go on top of its level.
void UserDivinePowerComponent::MaxLevelSubSkill(int32_t subSkillID, int32_t point) {
    if (!subSkills->ContainsKey(subSkillID)) {
        LearnSubSkill(subSkillID);
        --point;
    }
    EnhanceSubSkill(subSkillID, point);
}

// A tree with one learned skill whose sub-skills stand at 3 and 2 counts 1 + 3 + 2 = 6. An unknown
// tree counts 0.
int32_t UserDivinePowerComponent::GetUsedPoint(DivinePowerTrait trait) const {
    const auto power = DivinePower::Get(trait);
    if (!power || !power->Skills()) return 0;
    int64_t used = 0;
    for (const auto& skill : *power->Skills())
        if (skill) used += GetUsedSkillPoint(skill->ID());
    return Narrow(used);
}

int32_t UserDivinePowerComponent::GetUsedSkillPoint(int32_t skillID) const {
    // Levels below an unlearned skill are not counted, unlike in TotalUsedPoint(), which adds up
    // every stored level.
    if (!skills->ContainsKey(skillID)) return 0;
    const auto skill = DivinePower::GetSkill(skillID);
    // A learned skill without a table row still counts its own point, as it does in
    // TotalUsedPoint().
    if (!skill) return 1;
    int64_t used = 1;
    if (skill->Tiers()) {
        for (const auto& tier : *skill->Tiers())
            if (tier) used += GetUsedTierSkillPoint(tier->ID());
    }
    return Narrow(used);
}

int32_t UserDivinePowerComponent::GetUsedTierSkillPoint(int32_t skillTierID) const {
    const auto tier = DivinePower::GetSkillTier(skillTierID);
    if (!tier || !tier->SubSkills()) return 0;
    int64_t used = 0;
    for (const auto& subSkill : *tier->SubSkills())
        if (subSkill) used += GetUsedSubSkillPoint(subSkill->ID());
    return Narrow(used);
}

// The level is the points spent: learning sets 1 and enhancing adds its points. An unlearned
// sub-skill counts 0.
int32_t UserDivinePowerComponent::GetUsedSubSkillPoint(int32_t subSkillID) const {
    const int32_t* level = subSkills->TryGet(subSkillID);
    return level ? *level : 0;
}

DivinePowerLearnSkillStatus UserDivinePowerComponent::GetLearnSkillStatus(int32_t skillID) const {
    const auto skill = DivinePower::GetSkill(skillID);
    if (!skill) return DivinePowerLearnSkillStatus::Invalid;
    // A skill has no levels of its own, so once learned it is already full.
    if (skills->ContainsKey(skillID)) return DivinePowerLearnSkillStatus::MaxPoint;
    std::shared_ptr<const DivinePowerSkill> preSkill;
    // Without a preceding skill there is no threshold to meet.
    if (!DivinePower::TryGetPreSkill(skillID, preSkill) || !preSkill)
        return DivinePowerLearnSkillStatus::Learnable;
    // The points inside the preceding skill, its own included, must reach the threshold. For a
    // threshold of 5, a learned skill with sub-skill levels totalling 4 is just enough; an
    // unlearned one counts 0.
    return GetUsedSkillPoint(preSkill->ID()) < skill->PreOrderDivinePowerCount()
               ? DivinePowerLearnSkillStatus::Insufficient
               : DivinePowerLearnSkillStatus::Learnable;
}

DivinePowerLearnSkillStatus UserDivinePowerComponent::GetLearnSubSkillStatus(int32_t subSkillID) const {
    const auto subSkill = DivinePower::GetSubSkill(subSkillID);
    if (!subSkill) return DivinePowerLearnSkillStatus::Invalid;
    // A learned sub-skill is judged by its level alone; the tier threshold is not looked at again.
    // With a maximum of 3, level 2 is Enhanceable and level 3 is MaxPoint.
    if (const int32_t* level = subSkills->TryGet(subSkillID)) {
        return *level < subSkill->MaxPoint() ? DivinePowerLearnSkillStatus::Enhanceable
                                             : DivinePowerLearnSkillStatus::MaxPoint;
    }
    const auto tier = DivinePower::GetSubSkillToSkillTier(subSkillID);
    std::shared_ptr<const DivinePowerSkill> skill;
    // The sub-skill needs both a tier and an owning skill; with a row but no place in a tree it is
    // Invalid.
    if (!DivinePower::ExistSubSkillToSkillTier(subSkillID) || !tier ||
        !DivinePower::TryGetSkill(subSkillID, skill) || !skill)
        return DivinePowerLearnSkillStatus::Invalid;
    if (!skills->ContainsKey(skill->ID())) return DivinePowerLearnSkillStatus::Insufficient;
    std::shared_ptr<const DivinePowerSkillTier> preTier;
    if (!DivinePower::TryGetPreSkillTier(subSkillID, preTier) || !preTier)
        return DivinePowerLearnSkillStatus::Learnable;
    // The points are counted in the preceding tier, but the threshold comes from the sub-skill's
    // own tier.
    return GetUsedTierSkillPoint(preTier->ID()) < tier->PreTierDivinePowerCount()
               ? DivinePowerLearnSkillStatus::Insufficient
               : DivinePowerLearnSkillStatus::Learnable;
}

bool UserDivinePowerComponent::EquipSkill(int32_t tableIndex, int32_t slotIndex, int32_t skillID) {
    std::shared_ptr<EquipTable> table;
    equippedSkills->TryGetValue(tableIndex, table);
    // A table the server sent without slots counts as not made yet.
    const bool created = !table;
    if (created) {
        table = std::make_shared<EquipTable>();
        ListExtension::EnsureSize(*table, EquipSlotCount);
    }
    if (slotIndex >= table->Count()) {
        // The new table is kept although the slot is refused: slot 4 returns false but leaves a
        // table of four slots behind.
        if (created) equippedSkills->Set(tableIndex, table);
        return false;
    }
    // A negative slot throws here, before a new table is stored.
    table->Set(slotIndex, skillID);
    // An existing table is shared with the map, so the write above already changed it; only a new
    // one has to be stored.
    if (created) equippedSkills->Set(tableIndex, table);
    return true;
}

bool UserDivinePowerComponent::TryGetEquippedSkillID(int32_t tableIndex, int32_t slotIndex,
                                                     int32_t& skillID) const {
    skillID = -1;
    const std::shared_ptr<EquipTable>* stored = equippedSkills->TryGet(tableIndex);
    if (!stored || !*stored) return false;
    skillID = (**stored)[slotIndex];
    // `skillID` keeps what the slot held even when this is false, so callers must check the result
    // before using it.
    return DivinePower::ExistSkill(skillID);
}

DivinePowerUseSkillState UserDivinePowerComponent::GetUseSkillStatus(int32_t skillID,
                                                                     double& remainTime) const {
    remainTime = 0;
    if (!DivinePower::ExistSkill(skillID)) return DivinePowerUseSkillState::Invalid;
    if (!skills->ContainsKey(skillID)) return DivinePowerUseSkillState::None;
    const std::shared_ptr<DivinePowerSkillUsedInfo>* info = usedInfos->TryGet(skillID);
    // Learned but without a use record means no cool-down was started.
    if (!info || !*info) return DivinePowerUseSkillState::Usable;
    const double remain = ((*info)->EndTime() - GetUser().Now()).TotalSeconds();
    // Exactly 0 seconds left already counts as Usable.
    if (remain > 0) {
        remainTime = remain;
        return DivinePowerUseSkillState::CoolingTime;
    }
    return DivinePowerUseSkillState::Usable;
}

void UserDivinePowerComponent::UseSkill(int32_t skillID, int32_t activeChance, int32_t cooltimeSecond) {
    // The end time first: a cool-down beyond the calendar throws before anything is stored.
    const DateTime endTime = GetUser().Now().AddSeconds(cooltimeSecond);
    std::shared_ptr<DivinePowerSkillUsedInfo>* stored = usedInfos->TryGet(skillID);
    if (!stored || !*stored) {
        usedInfos->Set(skillID, std::make_shared<DivinePowerSkillUsedInfo>());
        // Fetched again because the earlier pointer was null or led to an empty entry; it must
        // lead to the new record.
        stored = usedInfos->TryGet(skillID);
    }
    (*stored)->SetActiveChance(activeChance);
    (*stored)->SetEndTime(endTime);
}

// GetMarchSkillModifiers asks for more than 0 chances, so 0 and below both count as spent.
void UserDivinePowerComponent::UseSkillChance(int32_t skillID) {
    const auto& info = (*usedInfos)[skillID];
    if (!info) throw NullReferenceException();
    info->SetActiveChance(Narrow(static_cast<int64_t>(info->ActiveChance()) - 1));
}

// Chances go together with the end times, so this also ends any running march modifiers.
void UserDivinePowerComponent::ClearTimes() {
    usedInfos->Clear();
}

// With an own interval of 10, a sub-skill of the same trait with interval 2 at level 3 raises the
// entry to 16; with another trait it gets its own entry of 6. The skill itself need not be
// learned.
ReadOnlyDictionary<ModifierTrait, int32_t>
UserDivinePowerComponent::GetSkillAbilities(int32_t skillID) const {
    auto abilities = std::make_shared<AbilityMap>();
    const auto skill = DivinePower::GetSkill(skillID);
    if (!skill) return abilities;
    abilities->Add(skill->ModifierTrait(), skill->ModifierInterval());
    const auto owned = DivinePower::GetSubSkillList(skillID);
    for (const auto& [subSkillID, level] : *subSkills) {
        for (const auto& subSkill : owned) {
            if (!subSkill || subSkill->ID() != subSkillID) continue;
            const int64_t gain = static_cast<int64_t>(subSkill->ModifierInterval()) * level;
            // Points at the value inside the map, so writing through it updates the result.
            int32_t* entry = abilities->TryGet(subSkill->ModifierTrait());
            if (entry)
                *entry = Narrow(*entry + gain);
            else
                abilities->Add(subSkill->ModifierTrait(), Narrow(gain));
            break;
        }
    }
    return abilities;
}

ReadOnlyDictionary<ModifierTrait, int32_t>
UserDivinePowerComponent::GetMarchSkillModifiers(DivinePowerSkillTrait skillTrait, int32_t& skillID) const {
    skillID = 0;
    const auto skill = DivinePower::GetSkill(skillTrait);
    if (!skill) return std::make_shared<AbilityMap>();
    const std::shared_ptr<DivinePowerSkillUsedInfo>* info = usedInfos->TryGet(skill->ID());
    if (!info || !*info) return std::make_shared<AbilityMap>();
    double remainTime = 0;
    // The returned state is not needed: `remainTime` stays 0 unless the skill is learned and
    // cooling down. After Reset() a remaining use record therefore gives no modifiers.
    GetUseSkillStatus(skill->ID(), remainTime);
    if (remainTime > 0 && (*info)->ActiveChance() > 0) {
        skillID = skill->ID();
        return GetSkillAbilities(skill->ID());
    }
    return std::make_shared<AbilityMap>();
}

ReadOnlyDictionary<ModifierTrait, int32_t>
UserDivinePowerComponent::GetMarchSkillModifiers(DivinePowerSkillTrait skillTrait) const {
    int32_t skillID = 0;
    return GetMarchSkillModifiers(skillTrait, skillID);
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
